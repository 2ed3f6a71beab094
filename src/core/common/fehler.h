#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarvelin {

/// A data file that could not be read or written: which file, which line (0 where none applies), and why.
struct Dateifehler {
    std::filesystem::path datei;
    int zeile = 0;
    std::string grund;
    /// The feed database writer refused a text of the tables that the file could not hold; the user can
    /// correct that text and save again.
    bool textAbgelehnt = false;

    /// The message for the user, for example
    /// "The file /x/Input/Species.tab, line 3: the protein targets are missing."
    std::string text() const;
};

/// Empty on success.
using Dateiergebnis = std::optional<Dateifehler>;

/// A word or name of a file as a message quotes it: at most `QuoteZeichen` characters, then "…" where it goes
/// on, so that a message box stays readable whatever the file holds. `text` is UTF-8 and is cut between
/// characters.
inline constexpr std::size_t QuoteZeichen = 60;
std::string zitat(std::string_view text);

/// What a message says of a number text whose magnitude rounds past the largest double, `text` quoted:
/// "\"1e400\" lies beyond the range of numbers the program can hold (at most 1.7976931348623157E+308 in
/// magnitude)."
std::string ausserhalbDesZahlbereichs(std::string_view text);

} // namespace tarvelin
