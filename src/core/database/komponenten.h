#pragma once

#include <string>
#include <vector>

namespace tarvelin {

struct Module1;
struct Listeneintraege;

/// The smaller of two numbers: `a` on a tie (b only when b < a).
inline int Minimum(int a, int b) {
    return b < a ? b : a;
}

/// Rebuilds the list of available components for substance `j` (1 for the first; 0 or less when none is
/// selected) and the mirror of its entries' values, and empties the chosen list. A record takes part when its
/// residue of that substance is greater than 0; the entries keep the record order. Mirror rows other than
/// lipid, protein and the substance's own keep what they held.
void Futterliste_aktualisieren(Module1 &m, int j);

/// "--->": appends the available entries at the positions `ausgewaehlt` (0-based, in list order) to the chosen
/// list, each text at most once. Returns how many were appended.
int Rein(const Listeneintraege &verfuegbar, Listeneintraege &gewaehlt, const std::vector<int> &ausgewaehlt);

/// "<---": removes the chosen entry at position `p` (0-based) and returns the position that becomes current,
/// `Minimum(p, count - 1)` of the shortened list, -1 when it is empty. A `p` outside the list removes nothing
/// and returns -1.
int raus(Listeneintraege &gewaehlt, int p);

/// The tooltip of available entry `k` (1 for the first) for the substance row `s` of `WerteListe` and species
/// `sp` (0 carp, 1 trout), numbers in the general format with `trenner` as the decimal separator.
std::string komponentenTooltip(const Module1 &m, int k, int s, int sp, char trenner);

} // namespace tarvelin
