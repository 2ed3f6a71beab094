#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace tarvelin {

class Raster;

/// The green of the program's highlights: search hits, the in-cell editors, the "Details" buttons.
inline QColor hervorhebung() {
    return QColor(0, 255, 0);
}

/// Gives a control the highlight green as its background (text field and button face alike).
void gruenerHintergrund(QWidget *w);

/// A style sheet rule with the highlight green as background.
QString gruenerHintergrundStil();

/// Marks the cells of columns `ersteSpalte` to `letzteSpalte` in every data row whose text holds `suche`
/// (ignoring case) in the highlight green; every other cell of those columns gets its usual background back
/// (that of a fixed column, or the grid's).
void trefferMarkieren(Raster &g, const QString &suche, int ersteSpalte, int letzteSpalte);

} // namespace tarvelin
