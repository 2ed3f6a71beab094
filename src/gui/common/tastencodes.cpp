#include "gui/common/tastencodes.h"

#include <QKeyEvent>

namespace tarvelin {

int tastencode(const QKeyEvent &e) {
    const int k = e.key();
    const bool keypad = e.modifiers().testFlag(Qt::KeypadModifier);
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return keypad ? Taste::NumNull + (k - Qt::Key_0) : Taste::Null + (k - Qt::Key_0);
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return 65 + (k - Qt::Key_A);
    switch (k) {
    case Qt::Key_Backspace:
        return Taste::Backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return Taste::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Taste::Enter;
    case Qt::Key_Escape:
        return Taste::Esc;
    case Qt::Key_End:
        return Taste::Ende;
    case Qt::Key_Delete:
        return Taste::Entf;
    case Qt::Key_Comma:
        return keypad ? Taste::NumDezimal : Taste::Komma;
    case Qt::Key_Period:
        return keypad ? Taste::NumDezimal : Taste::Punkt;
    default:
        return 0;
    }
}

int umschaltstatus(const QKeyEvent &e) {
    int s = 0;
    if (e.modifiers().testFlag(Qt::ShiftModifier))
        s |= Umschalt::Shift;
    if (e.modifiers().testFlag(Qt::ControlModifier))
        s |= Umschalt::Ctrl;
    if (e.modifiers().testFlag(Qt::AltModifier))
        s |= Umschalt::Alt;
    return s;
}

bool istStrgTaste(const QKeyEvent &e, int code) {
    return tastencode(e) == code && umschaltstatus(e) == Umschalt::Ctrl;
}

} // namespace tarvelin
