#pragma once

#include "core/common/tastenkonstanten.h"

class QKeyEvent;

namespace tarvelin {

/// The key code of a Qt key event, or 0 for a key that has none.
int tastencode(const QKeyEvent &e);
/// The shift state of a Qt key event.
int umschaltstatus(const QKeyEvent &e);
/// True when the event is letter `code` (65..90) with Ctrl as the only modifier.
bool istStrgTaste(const QKeyEvent &e, int code);

} // namespace tarvelin
