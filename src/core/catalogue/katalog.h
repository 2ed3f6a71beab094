#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelin {

struct Module1;

/// The texts of the catalogue grid: row 0 is the header, row i (from 1) stands for feed record i; every row
/// has nine cells.
using Katalogtexte = std::vector<std::vector<std::string>>;

/// A grid cell (row, column) in the grid's own counting.
struct Katalogzelle {
    int zeile = 0;
    int spalte = 0;
    bool operator==(const Katalogzelle &) const = default;
};

/// The smaller of two numbers, the first one on a tie.
double Minimalwert(double a, double b);

/// The columns of the catalogue grid.
namespace Katalogspalte {
inline constexpr int Kategorie = 0;
inline constexpr int Crop = 1;
inline constexpr int Commodity = 2;
inline constexpr int IFN = 3;
inline constexpr int CP = 4;
inline constexpr int CL = 5;
inline constexpr int DM = 6;
inline constexpr int Karpfen = 7;
inline constexpr int Forelle = 8;
inline constexpr int Anzahl = 9;
} // namespace Katalogspalte

/// The categories a record can be given in the catalogue, in the order the category box lists them.
inline constexpr std::array<std::string_view, 5> Katalogkategorien = {"By-Products", "Cereal Grains/ Crop Seeds", "Fat",
                                                                      "Forages/Fodders", "Roots and Tubers"};

/// The column headers of the catalogue grid.
inline constexpr std::array<std::string_view, 9> Katalogkoepfe = {"Category",
                                                                  "Crop",
                                                                  "Commodity",
                                                                  "IFN Code",
                                                                  "CP(%) of DM",
                                                                  "CL(%) of DM",
                                                                  "DM(%)",
                                                                  "Carp (max % of diet)",
                                                                  "Trout (max % of diet)"};

/// The texts a new record starts with.
inline constexpr std::array<std::string_view, 9> KatalogNeuerDatensatz = {
    "By-Products", "new crop", "new commodity", "IFN Code", "0", "0", "100", "100", "100"};

/// The working copy of the feed records that the catalogue editor shows. The grid texts are edited freely;
/// the program tables take them only at `uebernehmen` ("Save" and "Done"). Deleting a row is remembered and
/// carried into the tables at that commit too, so that leaving the editor without a commit leaves every record
/// with its own residue values and value kinds.
class Katalog {
public:
    /// At most this many records fit into the tables.
    static constexpr int MaxDatenzeilen = 1000;

    /// Builds the grid texts from the tables: numbers in the general format with `trenner` as the decimal
    /// separator and a blank after them, the IFN code with a blank after it.
    Katalog(const Module1 &m, char trenner);

    /// The number of grid rows, header included.
    int zeilen() const { return static_cast<int>(m_zellen.size()); }
    int datenzeilen() const { return zeilen() - 1; }
    const std::string &text(int r, int c) const;
    void setzeText(int r, int c, std::string text);

    /// "New Record": appends a row with the default texts. False, and nothing changed, when the grid already
    /// holds `MaxDatenzeilen` data rows.
    bool neuerDatensatz();

    /// "Del Record" of grid row `r`: the rows below move up. False, and nothing changed, when `r` is not a
    /// data row.
    bool loeschen(int r);

    /// The write-back of "Save" and "Done": every row is stored into the record of its index, whether it
    /// passes the checks or not; the record count becomes the number of data rows. Returns the cells that fail
    /// a check (CP + CL above 100 gives columns 4 and 5; DM or a maximum above 100 gives its own column), in
    /// row order. Nothing, and nothing stored, when a number cell lies beyond the range of a double
    /// (`zahlAusserhalbDesBereichs`): the tables never take a value the user did not type. The texts of columns 0
    /// to 3 lose a line break at their end and have every other TAB or line break as a blank
    /// (`textdatei::einzeilig`), in the tables and in the grid texts alike.
    std::optional<std::vector<Katalogzelle>> uebernehmen(Module1 &m);

    /// The first number cell (row by row, column by column) whose magnitude lies beyond the range of a double.
    std::optional<Katalogzelle> zahlAusserhalbDesBereichs() const;
    /// The message that refuses the number in cell `z`, naming its record and its column.
    std::string meldungAusserhalb(Katalogzelle z) const;

    /// The text a number cell shows.
    static std::string zahltext(double wert, char trenner);
    /// The number a number cell holds; nothing when its magnitude lies beyond the range of a double.
    static std::optional<double> zellwert(const std::string &text);

private:
    Katalogtexte m_zellen;
    /// For every grid row, the record it stood for at the opening or the last commit; 0 for a row added since.
    std::vector<int> m_herkunft;
};

/// What a key pressed on the grid (not in an editor) does to the current cell.
enum class Tastenwirkung { keine, geaendert, abbrechen };

/// A key down on the grid, by key code: Delete empties any cell; in columns 3 to 8 the decimal keys append
/// ".", digits append their digit, Backspace removes the last character and Esc asks to close the window.
/// A text column (the IFN code here) takes no character past `MaxTextlaenge`, a digit or a "." alike.
Tastenwirkung tasteAufZelle(std::string &text, int spalte, int tastencode);

/// A character typed on the grid: in columns 0 to 2 the characters 32 to 122 are appended and Backspace (8)
/// removes the last character; no character past `MaxTextlaenge`. True when the text changed.
bool zeichenAufZelle(std::string &text, int spalte, char32_t zeichen);

/// How the cell editor treats a typed character.
enum class Eingabefilter { durchlassen, verwerfen, punktAnhaengen };

/// The key filter of the cell editor: columns 4 to 8 take digits, Backspace and "."; "," becomes a "."
/// appended at the end; everything else is dropped. The other columns take every character.
Eingabefilter eingabefilter(int spalte, char32_t zeichen);

/// Removes the last character (a whole UTF-8 sequence) of `text`; false when it was empty.
bool letztesZeichenEntfernen(std::string &text);

} // namespace tarvelin
