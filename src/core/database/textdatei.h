#pragma once

#include "core/common/fehler.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelin::textdatei {

/// Reads the whole file as bytes into `inhalt`.
[[nodiscard]] Dateiergebnis lesen(const std::filesystem::path &datei, std::string &inhalt);

/// The lines of a text: a line ends at an LF or at a CR, except that CRs followed by nothing but an LF belong to
/// that LF's line end. So CR LF, LF alone, CR alone (as older Mac spreadsheets save text) and CR CR LF each end
/// one line, and a file with any of them, or with a mix, reads as its CR LF twin. A line end at the end of the
/// text starts no further line.
std::vector<std::string_view> zeilen(std::string_view inhalt);

/// The one rule for control characters inside the texts of the data files, shared by their readers and the
/// feed database writer: every control character (below the blank, and DEL) other than TAB and LF, which
/// separate fields and lines, stands as a blank. A CR ends a line when a file is read, so only the writer meets
/// one in a text, and writes it as a blank; every file a reader accepts can be written and read back to the same
/// tables.
std::string dateitext(std::string_view text);

/// A text as a field of the feed database can hold it, from what an editor took in (typed or pasted): a line
/// break at its end (CR LF, LF or CR, also several), which a cell copied from a spreadsheet brings along, is
/// dropped, and every other TAB, CR or LF becomes one blank. Nothing else changes; blanks stay.
std::string einzeilig(std::string_view text);

/// Replaces `datei` by `inhalt` without ever leaving a half-written file: writes a temporary file of a unique
/// name beside it, flushes it to the disk, renames it over the old one and flushes the folder. A symbolic link
/// is followed and its target replaced; the old file's permission bits are kept; a write-protected file is not
/// replaced. On failure the old file is untouched, the temporary one is removed, and the error gives the
/// system's reason.
[[nodiscard]] Dateiergebnis sicherSchreiben(const std::filesystem::path &datei, std::string_view inhalt);

/// Appends `inhalt` to `datei`, creating it when it does not exist. An append that fails half-way (a full disk)
/// is taken back, so the file ends as it was; the error gives the system's reason.
[[nodiscard]] Dateiergebnis anhaengen(const std::filesystem::path &datei, std::string_view inhalt);

/// The text without leading and trailing blanks (space characters only, as the data files are trimmed).
std::string_view ohneBlanks(std::string_view text);

} // namespace tarvelin::textdatei
