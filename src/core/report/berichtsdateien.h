#pragma once

#include "core/common/fehler.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace tarvelin {

/// Appends `text` and CR LF to the file, creating it when it does not exist. Text is UTF-8 inside the
/// program and Windows-1252 in the file. On failure the error names the file; nothing else happens.
[[nodiscard]] Dateiergebnis txt_AppendLine(const std::filesystem::path &pfad, std::string_view text);

/// Replaces the file's content with `text` and CR LF, creating the file when needed.
[[nodiscard]] Dateiergebnis txt_WriteAll(const std::filesystem::path &pfad, std::string_view text);

/// The whole content of the file as UTF-8 text; the empty text when there is no such ordinary file. A file
/// that exists but cannot be read also gives the empty text, and `fehler` (when given) names it.
std::string txt_ReadAll(const std::filesystem::path &pfad, Dateiergebnis *fehler = nullptr);

} // namespace tarvelin
