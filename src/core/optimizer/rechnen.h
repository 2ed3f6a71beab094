#pragma once

namespace tarvelin {

struct Module1;

/// Criterion index of the criterion list: 0 "Maximum content" maximises, 1 "Minimum content" minimises.
inline constexpr int KriteriumMaximum = 0;
inline constexpr int KriteriumMinimum = 1;

/// Solves the model of the latest `Laden` for the criterion and writes `m.Ergebnis`. The tableau method
/// (tableauverfahren.h) gives the answer; a second, independent simplex checks it, and its own answer stands wherever
/// the tableau's composition misses a constraint or the optimum, or where the tableau finds none. Where the check
/// itself gives no answer (data that are not numbers), the run is not solvable.
void Rechnen(Module1 &m, int MinMax);

} // namespace tarvelin
