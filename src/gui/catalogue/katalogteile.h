#pragma once

#include <QString>

class QColor;
class QPushButton;
class QWidget;

namespace tarvelin {

class Raster;

// What the two catalogue windows, the catalogue editor and the component details view, build alike.

/// A push button named `name` that is never the default button: Enter belongs to the editors and the search
/// box.
QPushButton *knopf(QWidget *eltern, const char *name, const QString &text);

/// A column width in twips from the grid width, to the nearest whole twip, halves to the even neighbour.
int anteil(int breite, double teiler);

/// Copies the grid's clipboard text, after clearing the clipboard; with data rows, the last cell becomes current.
void tabelleKopieren(Raster &g);
} // namespace tarvelin
