#pragma once

#include <string>

namespace tarvelin {

/// The build date shown on the start screen and the about box and printed in report headers.
inline constexpr const char *Erstellungsdatum = "08-Mar-2018";

/// The maker-and-location line of the start screen and the about box, also printed in report headers.
inline std::string herstellerzeile() {
    return "Tarvelin project team, Feed Residue Assessment Unit";
}

/// The credits line of the start screen and the about box.
inline std::string creditszeile() {
    return "With thanks to everyone who contributed feed data, checks and testing.";
}

} // namespace tarvelin
