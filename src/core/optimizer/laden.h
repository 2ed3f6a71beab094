#pragma once

namespace tarvelin {

struct Module1;

/// The main-window selections and boxes one run is built from. The boxes keep the check-box values
/// (0 unticked, 1 ticked, 2 greyed): fish meal, starch and oil take part only at 1, and MRBD is off only at 0.
struct Laufoptionen {
    int Schadstoffindex = 0; ///< selected index of the substance list; its mirror row is Schadstoffindex + 3
    int Fischart = 0;        ///< 0 common carp, 1 rainbow trout
    int Fischmehlsorte = 2;  ///< selected index of the fish-meal list
    int Check1 = 1;          ///< fish meal (PC)
    int Check2 = 1;          ///< MRBD: the species maxima bound the chosen components
    int Check4 = 1;          ///< starch (CC)
    int Check5 = 1;          ///< oil (F)
};

/// Builds `m.Modell` from the chosen list, the available list with its mirror, the species targets and the
/// fish-meal table for the given selections; also copies the matched available entries' hidden data into
/// the chosen list's hidden lists and empties the solver's tableau and basis.
void Laden(Module1 &m, const Laufoptionen &optionen);

} // namespace tarvelin
