#pragma once

#include "core/common/fehler.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace tarvelin {

struct Module1;

/// File names of the data folder.
inline constexpr const char *Futtermitteldateiname = "feedstuff.tab";
inline constexpr const char *Originaldateiname = "feedstuff1.tab";

/// The name of a residue value kind: 0 "STMR", 1 "STMR-P", any other code (a file may hold one) "".
std::string artName(int code);

/// Reads a feed database file into the substance names and the record tables of `m` and sets
/// `AnzahlFuttermittel`. Records 1..N and the rows of the substances read are overwritten; entries above
/// them keep what they held. On failure nothing in `m` changes and the error names the file and the line.
/// The window then shows `m.Schadstoffnamen`, selects entry 0 and enables "Del" when there is more than one.
[[nodiscard]] Dateiergebnis lade_Futtermitteldatei(Module1 &m, const std::filesystem::path &datei);

/// Writes the substance names and records 1..AnzahlFuttermittel of `m` to `datei`, numbers in the general
/// format with `trenner` as the decimal separator. The old file is replaced only once the new one is complete;
/// on failure it stays as it was. Changes no table and no flag.
[[nodiscard]] Dateiergebnis schreibe_Futtermitteldatei(const Module1 &m, const std::filesystem::path &datei,
                                                       char trenner);

/// Sorts the record lines of `datei` (as just written from `m`) by category, by character codes, and rewrites
/// it safely; every field trimmed and followed by a TAB. The tables in memory keep their order.
[[nodiscard]] Dateiergebnis sortiere_Futtermitteldatei(const Module1 &m, const std::filesystem::path &datei);

/// "&restore original data base", its file side: copies `feedstuff1.tab` over `feedstuff.tab` in
/// `m.Datenpfad` and reads it into `m` as at start-up; empties both component lists. The pristine file is read
/// first, so a damaged one replaces nothing: on failure the files and `m` stay as they were.
/// `DatenbankGeaendert` is left as it was.
[[nodiscard]] Dateiergebnis stelle_Originaldatenbank_her(Module1 &m);

} // namespace tarvelin
