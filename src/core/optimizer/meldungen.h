#pragma once

// The messages of a run, shared by the single optimization and the scenario analysis.

namespace tarvelin {

/// The chosen list is empty (single run and scenario run).
inline constexpr const char *MeldungKeineKomponenten = "Please add components.";
/// A single run's model has only zero residues.
inline constexpr const char *MeldungRueckstaendeNull =
    "The residue values of substances are possiblibly all zero. Check the pollutants value and try again.";
/// Every run of the scenario analysis found only zero residues.
inline constexpr const char *MeldungSzenarienAlleNull =
    "Values of pollutants are possiblibly all zero. Check the pollutants value and try again.";
/// The solver found no diet.
inline constexpr const char *MeldungUnloesbar = "The problem is not solvable. Add more or try different components.";

} // namespace tarvelin
