#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarvelin {

/// Reads a number the way every data file and editor cell is read: each "," becomes "."; blanks, tabs and
/// line feeds anywhere are skipped; then an optional sign, digits with at most one ".", and an optional
/// exponent (E or D, optional sign, digits) are read up to the first character that does not fit.
/// A text that does not begin with a number gives 0. A magnitude that rounds past the largest double gives the
/// largest finite double (with its sign), one too small for it gives 0 (or a subnormal): never an infinity.
/// Readers and editors that fill the tables use `zahlImBereich`, which refuses the first case.
double zahl(std::string_view text);

/// `zahl` for the texts that fill the tables: the same value, or nothing when the magnitude rounds past the
/// largest double (1E400, 1e9223372036854775807, a 400-digit integer), a number that no table may take.
/// The largest double itself, and every number `formatAllgemein` writes, reads back exactly.
std::optional<double> zahlImBereich(std::string_view text);

/// The general number format: the shortest plain decimal form with up to 15 significant digits, `trenner` as
/// the decimal separator, no thousands separator, exponent form only for very small or large magnitudes.
/// Integers have no separator. Reads back exactly through `zahl` and `zahlImBereich`: the few doubles that 15
/// digits do not reproduce (0.1 + 0.2, 1 / 3, the largest double) get the shortest form that does, 16 or 17
/// digits, so saving never alters a value.
std::string formatAllgemein(double wert, char trenner);

/// Room for any number in the general format.
inline constexpr std::size_t AllgemeinLaenge = 32;

/// `formatAllgemein` written to `ziel`, which has room for `AllgemeinLaenge` characters; returns the end.
/// For writers of many numbers: it allocates nothing.
char *formatAllgemeinNach(char *ziel, double wert, char trenner);

/// The patterns "0", "0.0", "0.00", "0.000": `stellen` decimals, rounded half away from zero on the value's
/// 15-significant-digit decimal form, at least one digit before the separator, no minus sign on a result that
/// rounds to zero.
std::string formatMuster(double wert, int stellen, char trenner);

} // namespace tarvelin
