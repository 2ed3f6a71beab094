#pragma once

namespace tarvelin {

/// Key codes as the editors' key handlers are written with (Delete 46, Enter 13, Esc 27, Backspace 8,
/// comma 188, period 190, keypad decimal 110, digits 48..57, keypad digits 96..105, letters 65..90, Tab 9).
/// The window layer maps Qt's keys onto them in one place (tastencodes.h).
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

} // namespace tarvelin
