#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvelin {

struct Module1;

/// The message when "Add substance" or "Copy " finds the tables full.
inline constexpr const char *MeldungSubstanzenVoll =
    "The substance database is full: it can hold at most 998 substances. Delete a substance first.";

/// True when the tables have room for one more substance.
bool substanzPlatz(const Module1 &m);

/// The substance editor's commit. `bearbeiten` tells whether an existing substance is edited (true) or a new
/// one added (false); `x` is the selection index of the substance list, whose column x + 1 of
/// `ArtSchadstoffwertPuffer` holds the editor's kinds; `werteTexte` are the texts of the residue cells of
/// grid rows 1, 2, ... in order; `name` the text of the name box, stored as typed but for a line break at its
/// end, which is dropped, and a TAB or a line break inside it, which becomes a blank (`textdatei::einzeilig`).
/// The target is substance S + 1 for a new one and x + 1 for an edited one: its residues become `zahl` of the
/// texts, its kinds those of the buffer column, its name is appended or replaced, and `DatenbankGeaendert`
/// becomes true. Returns the target's number, or 0 when nothing was stored (no room for a new substance, no
/// substance at `x` to rename, or a text beyond the range of numbers: `wertAusserhalbDesBereichs`).
int uebernehme_Werte(Module1 &m, bool bearbeiten, int x, const std::vector<std::string> &werteTexte,
                     const std::string &name);

/// The first of the residue texts (grid rows 1, 2, ... in order) whose magnitude lies beyond the range of a
/// double, as its grid row; 0 when every one is in range. Such a value never reaches the tables.
int wertAusserhalbDesBereichs(const std::vector<std::string> &werteTexte);

/// The message that refuses the residue text `text` of grid row `zeile` (feed record `zeile`).
std::string meldungWertAusserhalb(const Module1 &m, int zeile, const std::string &text);

/// "Copy ": appends substance x + 1's name, residues and kinds of records 1..N as a new last substance.
/// `DatenbankGeaendert` keeps its value. Returns the new substance's number, or 0 when nothing changed (no
/// room, or no substance at `x`).
int kopiere_Substanz(Module1 &m, int x);

/// "Del": removes substance x + 1; every later substance moves up one number with its residues and kinds, and
/// `DatenbankGeaendert` becomes true. Returns the selection index the list takes afterwards (the entry that
/// moved into the deleted one's place, or the new last one), or -1 when nothing changed (one substance or
/// fewer, or no substance at `x`).
int loesche_Substanz(Module1 &m, int x);

/// A clipboard text split for the value editor's paste: every line ended by CR LF, LF or CR up to the first empty
/// line; `rest` is what is left after the last line taken (a last line without its line end stays there).
struct Einfuegetext {
    std::vector<std::string> zeilen;
    std::string rest;
};
Einfuegetext zerlegeEinfuegetext(std::string_view text);

/// What the value editor does with a typed character.
enum class Zeichenwirkung {
    Durchlassen,    ///< the digits, "." and Backspace reach the text
    PunktAnhaengen, ///< the comma: "." goes to the end of the text instead
    Verwerfen,      ///< everything else
};
Zeichenwirkung pruefeZeichen(char32_t zeichen);

/// Typing on the residue grid: the cell text after key code `taste` (Delete empties, the comma, period and
/// keypad decimal keys append ".", Backspace removes the last character, the digit and keypad digit keys
/// append their digit); every other key leaves it as it is. `text` is UTF-8.
std::string tippeInZelle(std::string text, int taste);

} // namespace tarvelin
