#pragma once

#include "core/common/tastenkonstanten.h"

class QKeyEvent;

namespace tarvelin {

/// The key code of a Qt key event, or 0 for a key that has none. The digits, the comma key and the period key are
/// told by the key pressed, where the X server's keyboard map knows it: the key whose unshifted or shifted symbol is
/// the digit, "," or "." (so Shift+7 is 55 on a US keyboard, and the French "&" key is 49). Other keys, and every
/// key where there is no such map, count by the symbol they type.
int tastencode(const QKeyEvent &e);
/// How often the X server's keyboard map has been read, or tried to be read, in this application: once at the
/// first key that needs it, and again only after the server has announced a new map (for the tests).
int tastaturLeseversuche();
/// The shift state of a Qt key event.
int umschaltstatus(const QKeyEvent &e);
/// True when the event is letter `code` (65..90) with Ctrl as the only modifier.
bool istStrgTaste(const QKeyEvent &e, int code);

} // namespace tarvelin
