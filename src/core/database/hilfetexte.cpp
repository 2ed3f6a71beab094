/*
 * Builds the title and text of the help popups as plain values and leaves showing them to the
 * caller. Five of the seven are fixed text. The species popup reads names and diet targets from
 * the tables on each call, and the fish-meal popup inserts a string passed in by the caller.
 * Nothing is stored or changed, so the functions can be called in any order.
 */
#include "core/database/hilfetexte.h"

#include "core/common/zahlen.h"
#include "core/database/module1.h"

namespace tarvelin {

namespace {
// A pointer to a literal, so it cannot be added to another literal with +; each chain below
// therefore starts from a std::string.
constexpr const char *CR = "\r";

// One species' paragraph of the targets popup: name, then lipid and protein target as whole percent.
std::string artZiele(const Module1 &m, int sp, char trenner) {
    // Names are stored one entry higher than the targets: species 1 takes its name from entry 2
    // but its targets from (1, 1) and (2, 1).
    return m.Fischartname(static_cast<std::size_t>(sp) + 1) + ":" + CR +
           formatMuster(m.Fischartziel(1, static_cast<std::size_t>(sp)), 0, trenner) + " % lipid and " +
           formatMuster(m.Fischartziel(2, static_cast<std::size_t>(sp)), 0, trenner) + "% protein.";
}
} // namespace

Hilfetext hilfeImage2(const Module1 &m, char trenner) {
    // Shows both species columns that Fischartziel has; a third species would need a wider table
    // as well as another call here.
    return {"Fish species",
            std::string("Targent content:") + CR + artZiele(m, 0, trenner) + CR + CR + artZiele(m, 1, trenner)};
}

Hilfetext hilfeImage3() {
    return {"Criteria", "The Tarvelin offers in this version of the program only the possibility to calculate the "
                        "maximum burden and the respective feed composition."};
}

Hilfetext hilfeImage4() {
    return {"Restriction of feed components",
            std::string(CR) + CR +
                "The Tarvelin offers the possibility to calculate a feed considering the MRBD or a feed ignoring fish "
                "specific preferences."};
}

Hilfetext hilfeImage5(const std::string &fischmehlEintrag2) {
    // The entry text goes in unchanged between two line breaks, so an empty one leaves a blank
    // line at the end.
    return {"Fish meal", std::string("A classification of feed components is represented by CC (carbohydrate "
                                     "concentrate), PC (protein concentrate) and F (fat).") +
                             CR + "The Tarvelin offers the possibility to take fish meal into consideration." + CR +
                             " Fish meal is treated as uncontaminated feed component and theoretically 100% of fish "
                             "meal can be used for diet." +
                             CR + fischmehlEintrag2 + CR};
}

Hilfetext hilfeImage6() {
    return {"Residue Value",
            std::string("The program converts automatically the residue value into residue value concerning dry "
                        "matter.") +
                CR};
}

Hilfetext hilfeImage7() {
    // The + operators run from left to right, so each literal is appended to a std::string that
    // already exists.
    return {"Classification of feed components",
            std::string("A classification of feed components is represented by CC (carbohydrate concentrate),") +
                " PC (protein concentrate) and F (fat). " + CR + "The Tarvelin " +
                "offers the possibility to take an uncontaminated CC component (carbohydrate concentrate) " +
                "into consideration, for example starch with" + CR + " 0.1 % protein and 0.1 % lipid content."};
}

Hilfetext hilfeImage8() {
    return {"Classification of feed components",
            std::string("A classification of feed components is represented by CC (carbohydrate concentrate),") +
                " PC (protein concentrate) and F (fat)." + CR + "The Tarvelin " +
                "offers the possibility to take a component (fat) into consideration, for example a fish oil with" +
                CR + " 100 % lipid content."};
}

} // namespace tarvelin
