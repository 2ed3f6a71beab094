#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tarvelin {

/// A data file that could not be read or written: which file, which line (0 where none applies), and why.
struct Dateifehler {
    std::filesystem::path datei;
    int zeile = 0;
    std::string grund;

    /// The message for the user, for example
    /// "The file /x/Input/Species.tab, line 3: the protein targets are missing."
    std::string text() const;
};

/// Empty on success.
using Dateiergebnis = std::optional<Dateifehler>;

} // namespace tarvelin
