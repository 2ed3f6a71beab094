#pragma once

// Small databases built in memory for the tests, so that they need no database file.

#include "core/database/module1.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tarvelin::testmodul {

/// The names "substance 1" to "substance `s`".
inline std::vector<std::string> substanznamen(int s) {
    std::vector<std::string> namen;
    for (int j = 1; j <= s; ++j)
        namen.push_back("substance " + std::to_string(j));
    return namen;
}

/// A database of `n` records and the substances `namen`: `satz(m, u)` fills record u (from 1), then substance j
/// (from 1) gets the residue `rueckstand(i, j)` of kind (i + j) % 2 in record i.
template <typename Satz, typename Rueckstand>
std::unique_ptr<Module1> datenbank(int n, std::vector<std::string> namen, Satz satz, Rueckstand rueckstand) {
    auto m = std::make_unique<Module1>();
    const int s = static_cast<int>(namen.size());
    m->Schadstoffnamen = std::move(namen);
    for (int i = 1; i <= n; ++i) {
        const auto u = static_cast<std::size_t>(i);
        satz(*m, u);
        for (int j = 1; j <= s; ++j) {
            m->Werte(static_cast<std::size_t>(j) + 2, u) = rueckstand(i, j);
            m->ArtSchadstoffwert(static_cast<std::size_t>(j), u) = static_cast<std::int16_t>((i + j) % 2);
        }
    }
    m->AnzahlFuttermittel = n;
    return m;
}

/// The usual targets: carp 8 % lipid and 32 % protein, trout 16 % and 42 %; fish meal of type 2 with 9.5 %
/// lipid and 68 % protein.
inline void zieleSetzen(Module1 &m) {
    m.Fischartziel(1, 0) = 8;
    m.Fischartziel(2, 0) = 32;
    m.Fischartziel(1, 1) = 16;
    m.Fischartziel(2, 1) = 42;
    m.Fischmehlwerte(2, 1) = 9.5;
    m.Fischmehlwerte(2, 2) = 68;
}

} // namespace tarvelin::testmodul
