#pragma once

#include "core/optimizer/laden.h"

#include <string>

namespace tarvelin {

struct Module1;

/// The fish-meal type of a single run: in the simple layout the one the user selected in the fish-meal box
/// (`gewaehlt`), in the full layout, where the box is hidden, always `StandardFischmehlsorte`.
int einzellaufFischmehlsorte(const Module1 &m, int gewaehlt);

/// How a single optimization ended.
enum class Einzellaufausgang {
    KeineKomponenten, ///< refused before the model was built: the chosen list is empty
    RueckstaendeNull, ///< refused after building: every residue of the model is zero
    Unloesbar,        ///< the solver found no diet
    Geloest,          ///< solved; in scenario mode without a result line
};

/// The outcome of a single optimization, for the window to show.
struct Einzellauf {
    Einzellaufausgang Ausgang = Einzellaufausgang::KeineKomponenten;
    /// The message of a refusal or an unsolvable run; empty when solved.
    std::string Meldung;
    /// The result line (criterion, substance, the dietary burden with three decimals); empty in scenario mode
    /// and when not solved.
    std::string Ergebniszeile;
    /// The burden is above 0.1 mg/kg: the line shows red.
    bool UeberGrenzwert = false;

    bool geloest() const { return Ausgang == Einzellaufausgang::Geloest; }
};

/// One optimization for the window's selections, in the window's criterion (`KriteriumMaximum` or
/// `KriteriumMinimum`): in simple mode every available component is first copied into the chosen list; an empty
/// chosen list is refused; then the model is built and, unless its residues are all zero, solved. The fish meal
/// is `einzellaufFischmehlsorte` of the selected type. `trenner` is the decimal separator of the result line.
Einzellauf einfacheOptimierung(Module1 &m, Laufoptionen optionen, int kriterium, char trenner);

} // namespace tarvelin
