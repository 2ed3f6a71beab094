/*
 * Builds buttons, computes column widths and copies a grid for the catalogue windows.
 */
#include "gui/catalogue/katalogteile.h"

#include "gui/common/raster.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QPushButton>

#include <cmath>

namespace tarvelin {

QPushButton *knopf(QWidget *eltern, const char *name, const QString &text) {
    auto *b = new QPushButton(text, eltern);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

int anteil(int breite, double teiler) {
    // Under the default rounding mode 10 / 4 = 2.5 gives 2, while 14 / 4 = 3.5 gives 4.
    return static_cast<int>(std::nearbyint(breite / teiler));
}

void tabelleKopieren(Raster &g) {
    QClipboard *ablage = QGuiApplication::clipboard();
    ablage->clear();
    ablage->setText(g.clipText());
    // Row 0 alone leaves the current cell where it is.
    if (g.rows() > 1)
        g.setCurrentCell(g.rows() - 1, g.cols() - 1);
}

} // namespace tarvelin
