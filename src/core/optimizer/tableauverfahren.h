#pragma once

// The tableau method of the solver and its steps, opened for the tests and the benchmarks. The program itself
// solves through `Rechnen` (core/optimizer/rechnen.h), which checks the tableau's answer.

#include "core/optimizer/optimierungsmodell.h"
#include "core/optimizer/rechnen.h"

#include <vector>

namespace tarvelin {

struct Module1;

/// The tableau method alone, writing `m.Ergebnis` from its answer without the check.
void RechnenUngeprueft(Module1 &m, int MinMax);

/// What the tableau method found, before the check.
struct Tableauergebnis {
    bool Loesbar = false;
    bool KeinePivotzeile = false;       ///< stopped because a ratio test found no row
    std::vector<double> Ergebnisanteil; ///< indexed by tableau column (1..2n + 3), % of the diet
    double Zielwert = 0.0;
};

/// The tableau method on the model: identity matrix, starting tableau, phase 1 and phase 2, with the
/// solver's work tables in `s`. Copies the residue row into `rueckstandswerte`.
Tableauergebnis RechnenMitTableau(const Optimierungsmodell &modell, int MinMax, Simplextabellen &s,
                                  Tabelle1<double> &rueckstandswerte);

// The steps of the tableau method.
void ErstelleEinheitsmatrix(Simplextabellen &s, int n);
void ErstelleSimplextableau1(const Optimierungsmodell &modell, Simplextabellen &s, Tabelle1<double> &rueckstandswerte);
/// One pivot of phase 1 on column `spalte`; false when the ratio test finds no row.
bool Pivotsuche(Simplextabellen &s, int n, int spalte);
/// One pivot of phase 2 on column `spalte` (minimum and maximum pivot alike); false when no row qualifies.
bool PivotsucheMin(Simplextabellen &s, int n, int spalte);
bool Pivotsuche2(Simplextabellen &s, int n, int spalte);
void Hilfsproblemloesen(Simplextabellen &s, int n, int MinMax, Tableauergebnis &ergebnis);
void ErstelleSimplextableau2(Simplextabellen &s, int n, int MinMax, Tableauergebnis &ergebnis);

/// The forms of the row operations of a pivot: plain, and on the 256-bit (AVX2) and 512-bit (AVX-512) vector
/// registers. Every form gives the same results to the bit. At start the solver takes the widest form the
/// processor offers.
enum class Zeilenform { Einfach, Avx2, Avx512 };

/// Switches the row operations to `form` and returns true where this processor offers it (and the build has it);
/// otherwise returns false and leaves the form in use as it is. A pivot under way finishes in the form it began
/// with.
bool waehleZeilenform(Zeilenform form);

/// The form the row operations use now: the widest the processor offers until `waehleZeilenform` switches.
Zeilenform aktuelleZeilenform();

} // namespace tarvelin
