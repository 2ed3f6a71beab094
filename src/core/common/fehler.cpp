#include "core/common/fehler.h"

namespace tarvelin {

std::string Dateifehler::text() const {
    std::string t = "The file " + datei.string();
    if (zeile > 0)
        t += ", line " + std::to_string(zeile);
    t += ": " + grund;
    return t;
}

} // namespace tarvelin
