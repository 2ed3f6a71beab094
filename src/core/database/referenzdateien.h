#pragma once

#include "core/common/fehler.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tarvelin {

struct Module1;

inline constexpr const char *Fischartdateiname = "Species.tab";
inline constexpr const char *Fischmehldateiname = "Fishmeal.tab";
/// The fish-meal type selected when the list is filled: the third.
inline constexpr int StandardFischmehlsorte = 2;

/// Reads the two species with their lipid and protein targets into `Fischartname` (entries 1 and 2) and
/// `Fischartziel`. The window fills its species list from those names and selects species 0. On failure
/// nothing in `m` changes.
[[nodiscard]] Dateiergebnis lade_Fischarten(Module1 &m, const std::filesystem::path &datei);

/// Reads the fish-meal types (protein, lipid; 3 to 11 of them) into `Fischmehlwerte` and sets
/// `AnzahlFischmehlsorten`. The window fills its fish-meal list with `fischmehlEintraege` and selects
/// `StandardFischmehlsorte`. On failure nothing in `m` changes.
[[nodiscard]] Dateiergebnis lade_Fischmehlsorten(Module1 &m, const std::filesystem::path &datei);

/// The entries of the fish-meal list in type order, for example "70 % protein, 12% lipid".
std::vector<std::string> fischmehlEintraege(const Module1 &m, char trenner);

} // namespace tarvelin
