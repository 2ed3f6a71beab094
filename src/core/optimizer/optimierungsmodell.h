#pragma once

#include "common/tabelle.h"

#include <string>

namespace tarvelin {

/// The linear program of one run, built by `Laden`. Columns are indexed from 1.
struct Optimierungsmodell {
    int AnzahlVariablen = 0;
    Tabelle2<double> Koeffizienten{4, 1001};     ///< rows 1 lipid, 2 protein, 3 residue; columns 1..n
    Tabelle1<double> MaxAnteil{1001};            ///< upper share of column c, % of the diet
    Tabelle1<double> Zielgehalt{3};              ///< 1 lipid target, 2 protein target
    Tabelle1<double> TrockenmasseAuswahl{1001};  ///< dry matter of column c
    Tabelle1<std::string> IFNAuswahl{1001};      ///< IFN code of column c
    double Rueckstandssumme = 0.0;               ///< sum of the residues as entered, before the dry-matter conversion
};

/// The outcome of one solver run. Shares and burden are valid only while `Loesbar` is true.
struct Optimierungsergebnis {
    bool Loesbar = false;
    Tabelle1<double> Ergebnisanteil{1001};   ///< share of column c in % of the diet
    double Zielwert = 0.0;                   ///< dietary burden, mg/kg dry matter
    Tabelle1<double> Rueckstandswerte{1001}; ///< residue of column c, mg/kg dry matter
};

} // namespace tarvelin
