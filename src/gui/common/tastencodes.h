#pragma once

class QKeyEvent;

namespace tarvelin {

/// Key codes as the editors' key handlers are written with (Delete 46, Enter 13, Esc 27, Backspace 8,
/// comma 188, period 190, keypad decimal 110, digits 48..57, keypad digits 96..105, letters 65..90, Tab 9).
namespace Taste {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Esc = 27;
inline constexpr int Ende = 35;
inline constexpr int Entf = 46;
inline constexpr int Komma = 188;
inline constexpr int Punkt = 190;
inline constexpr int NumDezimal = 110;
inline constexpr int Null = 48;
inline constexpr int NumNull = 96;
inline constexpr int C = 67;
inline constexpr int V = 86;
} // namespace Taste

/// The shift state: 1 Shift, 2 Ctrl, 4 Alt, added together.
namespace Umschalt {
inline constexpr int Shift = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Alt = 4;
} // namespace Umschalt

/// The key code of a Qt key event, or 0 for a key that has none.
int tastencode(const QKeyEvent &e);
/// The shift state of a Qt key event.
int umschaltstatus(const QKeyEvent &e);
/// True when the event is letter `code` (65..90) with Ctrl as the only modifier.
bool istStrgTaste(const QKeyEvent &e, int code);

} // namespace tarvelin
