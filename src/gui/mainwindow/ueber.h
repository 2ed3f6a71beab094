#pragma once

#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace tarvelin {

struct Module1;

/// The about box: the logo, the program's name with its version, the maker line, the build date and the
/// credits, and "OK". Shown modeless from the main window's logo and modal from "&About", in the middle of the
/// screen and without a title bar.
class Ueber : public QDialog {
    Q_OBJECT
public:
    explicit Ueber(const Module1 &m, QWidget *parent = nullptr);

public slots:
    void Command1_Click();

public:
    void setVisible(bool sichtbar) override;

private:
    QLabel *Picture1 = nullptr;
    QLabel *Label1 = nullptr;        ///< "Tarvelin " and the version
    QLabel *Label2 = nullptr;        ///< the maker-and-location line
    QLabel *Label3 = nullptr;        ///< the build date
    QLabel *Label4 = nullptr;        ///< the credits line
    QPushButton *Command1 = nullptr; ///< "OK"

    void Form_Load(const Module1 &m);
};

/// The program's logo drawn at `pixel` x `pixel`.
QPixmap logoBild(int pixel);

// The start screen and the about box show the logo and the program's lines in the same arrangement.

/// The logo's holder "Picture1" on `fenster`: `seite` twips square, `rand` twips from the top-left corner.
QLabel *logoFeld(QWidget *fenster, int rand, int seite);
/// A word-wrapping line named `name` on `fenster`, 3840 twips wide, at `links`, `oben` and `hoehe` high (twips).
QLabel *angabenzeile(QWidget *fenster, const char *name, int links, int oben, int hoehe);
/// Takes the desktop's title bar and frame off `fenster` (sized already) and gives it a thin frame of its own.
void ohneTitelleiste(QWidget &fenster);
/// Places `fenster` in the middle of its screen.
void mittigStellen(QWidget &fenster);
/// Makes `zeile` the title: its font bold and `faktor` times as large.
void titelschrift(QLabel &zeile, double faktor);

} // namespace tarvelin
