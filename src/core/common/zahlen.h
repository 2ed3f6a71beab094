#pragma once

#include <string>
#include <string_view>

namespace tarvelin {

/// Reads a number the way every data file and editor cell is read: each "," becomes "."; blanks, tabs and
/// line feeds anywhere are skipped; then an optional sign, digits with at most one ".", and an optional
/// exponent (E or D, optional sign, digits) are read up to the first character that does not fit.
/// A text that does not begin with a number gives 0.
double zahl(std::string_view text);

/// The general number format: the shortest plain decimal form with up to 15 significant digits, `trenner` as
/// the decimal separator, no thousands separator, exponent form only for very small or large magnitudes.
/// Integers have no separator. Reads back exactly through `zahl`.
std::string formatAllgemein(double wert, char trenner);

/// The patterns "0", "0.0", "0.00", "0.000": `stellen` decimals, rounded half away from zero on the value's
/// 15-significant-digit decimal form, at least one digit before the separator, no minus sign on a result that
/// rounds to zero.
std::string formatMuster(double wert, int stellen, char trenner);

} // namespace tarvelin
