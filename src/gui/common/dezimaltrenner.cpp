/*
 * Reduces the system locale's decimal point to a comma or dot.
 */
#include "gui/common/dezimaltrenner.h"

#include <QLocale>

namespace tarvelin {

char systemDezimaltrenner() {
    return QLocale::system().decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

} // namespace tarvelin
