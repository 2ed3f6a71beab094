#pragma once

#include <string>

namespace tarvelin {

struct Module1;

/// The title and text of one help popup. Line breaks in `text` are the character CR ("\r").
struct Hilfetext {
    std::string titel;
    std::string text;
};

/// The help icons of the main window. Image2 reads the species names and diet targets, Image5 the text of the
/// fish-meal list's default entry (entry 2); both are taken at the moment the icon is clicked. `trenner` is the
/// system's decimal separator.
Hilfetext hilfeImage2(const Module1 &m, char trenner);
Hilfetext hilfeImage3();
Hilfetext hilfeImage4();
Hilfetext hilfeImage5(const std::string &fischmehlEintrag2);
Hilfetext hilfeImage6();
Hilfetext hilfeImage7();
Hilfetext hilfeImage8();

} // namespace tarvelin
