#pragma once

#include "core/common/fehler.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace tarvelin {

/// A rich-text document that shows `text` (UTF-8, lines ended by CR LF) in a monospaced font: "\", "{" and
/// "}" escaped, each line end a paragraph, tabs as \tab, characters beyond ASCII as \'hh (Windows-1252) or,
/// where the code page lacks them, as \uN?.
std::string rtfDokument(std::string_view text);

/// Writes `rtfDokument(text)` to the file, replacing it; the error names the file.
[[nodiscard]] Dateiergebnis rtfSchreiben(const std::filesystem::path &pfad, std::string_view text);

} // namespace tarvelin
