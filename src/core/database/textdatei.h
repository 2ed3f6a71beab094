#pragma once

#include "core/common/fehler.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelin::textdatei {

/// Reads the whole file as bytes into `inhalt`.
[[nodiscard]] Dateiergebnis lesen(const std::filesystem::path &datei, std::string &inhalt);

/// The lines of a text: each ends at LF, a CR before the LF is dropped (files with LF-only lines read too).
/// A line end at the end of the text starts no further line.
std::vector<std::string_view> zeilen(std::string_view inhalt);

/// Replaces `datei` by `inhalt` without ever leaving a half-written file: writes a temporary file in the
/// same folder, checks that every byte reached it, then renames it over the old one. On failure the old file
/// is untouched and the temporary one is removed.
[[nodiscard]] Dateiergebnis sicherSchreiben(const std::filesystem::path &datei, std::string_view inhalt);

/// The text without leading and trailing blanks (space characters only, as the data files are trimmed).
std::string_view ohneBlanks(std::string_view text);

} // namespace tarvelin::textdatei
