#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tarvelin {

/// One of the two component lists of the main window (available or chosen) with its three hidden parallel
/// lists, which are always added to, removed from and emptied together. The window shows `texte`.
struct Listeneintraege {
    std::vector<std::string> texte;             ///< "Crop (Commodity)"
    std::vector<std::string> commodity;         ///< the hidden commodity list
    std::vector<std::string> kategorie;         ///< the hidden category list
    std::vector<std::string> artSchadstoffwert; ///< the hidden value-kind code list, as decimal text

    std::size_t size() const { return texte.size(); }
    bool empty() const { return texte.empty(); }
    void leeren() {
        texte.clear();
        commodity.clear();
        kategorie.clear();
        artSchadstoffwert.clear();
    }
    void anhaengen(std::string text, std::string comm, std::string kat, std::string art) {
        texte.push_back(std::move(text));
        commodity.push_back(std::move(comm));
        kategorie.push_back(std::move(kat));
        artSchadstoffwert.push_back(std::move(art));
    }
    void entfernen(std::size_t pos) {
        if (pos >= texte.size())
            return;
        texte.erase(texte.begin() + static_cast<std::ptrdiff_t>(pos));
        commodity.erase(commodity.begin() + static_cast<std::ptrdiff_t>(pos));
        kategorie.erase(kategorie.begin() + static_cast<std::ptrdiff_t>(pos));
        artSchadstoffwert.erase(artSchadstoffwert.begin() + static_cast<std::ptrdiff_t>(pos));
    }
};

} // namespace tarvelin
