/*
 * Assembles the about box and holds the layout helpers for its logo, text lines, frame and
 * position. The constructor fixes the size before ohneTitelleiste, because the thin frame takes
 * the window's rectangle as it is at that moment. It then creates the labels and lets Form_Load
 * fill them from Module1, so nothing is read from Module1 by the texts after construction.
 * Centring waits until the window is about to appear.
 */
#include "gui/mainwindow/ueber.h"

#include "core/database/module1.h"
#include "core/database/programminfo.h"
#include "gui/common/fenstertasten.h"
#include "gui/common/handcursor.h"
#include "gui/common/twips.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

#include <algorithm>

namespace tarvelin {

QPixmap logoBild(int pixel) {
    QPixmap bild(pixel, pixel);
    // A new pixmap's contents are undefined; clearing it to transparent lets the window show
    // through wherever the logo draws nothing.
    bild.fill(Qt::transparent);
    QSvgRenderer svg(QStringLiteral(":/logo.svg"));
    QPainter maler(&bild);
    svg.render(&maler, QRectF(0, 0, pixel, pixel));
    return bild;
}

QLabel *logoFeld(QWidget *fenster, int rand, int seite) {
    auto *l = new QLabel(fenster);
    l->setObjectName(QStringLiteral("Picture1"));
    l->setGeometry(twips(rand), twips(rand), twips(seite), twips(seite));
    // Rendered at the label's own side length, so the picture fills the holder without being
    // scaled.
    l->setPixmap(logoBild(twips(seite)));
    return l;
}

QLabel *angabenzeile(QWidget *fenster, const char *name, int links, int oben, int hoehe) {
    auto *l = new QLabel(fenster);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(twips(links), twips(oben), twips(3840), twips(hoehe));
    l->setWordWrap(true);
    return l;
}

void ohneTitelleiste(QWidget &fenster) {
    // Changing a window flag hides a window that is already visible, so this belongs before the
    // first show.
    fenster.setWindowFlag(Qt::FramelessWindowHint);
    // Without the desktop's frame, a thin line of its own sets the window off from what lies behind it.
    auto *rand = new QFrame(&fenster);
    rand->setObjectName(QStringLiteral("Rand"));
    rand->setFrameShape(QFrame::Box);
    rand->setGeometry(fenster.rect());
    // The frame covers the whole window; at the bottom of the stack it neither hides the controls
    // nor takes their clicks.
    rand->lower();
}

void mittigStellen(QWidget &fenster) {
    const QScreen *bildschirm = fenster.screen() ? fenster.screen() : QGuiApplication::primaryScreen();
    if (!bildschirm)
        return;
    const QRect flaeche = bildschirm->availableGeometry();
    QRect r = fenster.frameGeometry();
    // Moves only the copied rectangle. A frame 400 wide on an area 300 wide starting at 0 gets
    // left = -50 here, which the maximum below turns into 0.
    r.moveCenter(flaeche.center());
    // A window larger than the screen keeps its top-left corner, and so its title bar, on it.
    fenster.move(std::max(r.left(), flaeche.left()), std::max(r.top(), flaeche.top()));
}

void titelschrift(QLabel &zeile, double faktor) {
    QFont gross = zeile.font();
    gross.setBold(true);
    gross.setPointSizeF(gross.pointSizeF() * faktor);
    zeile.setFont(gross);
}

Ueber::Ueber(const Module1 &m, QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Ueber"));
    setWindowTitle(QString());
    setFixedSize(twips(6000), twips(3000));
    ohneTitelleiste(*this);

    Picture1 = logoFeld(this, 240, 1440);
    Label1 = angabenzeile(this, "Label1", 1920, 240, 360);
    titelschrift(*Label1, 1.4);
    Label2 = angabenzeile(this, "Label2", 1920, 720, 480);
    Label3 = angabenzeile(this, "Label3", 1920, 1260, 300);
    // Stands only until Form_Load puts Versionsdatum in its place, before the constructor returns.
    Label3->setText(QStringLiteral("Version"));
    Label4 = angabenzeile(this, "Label4", 1920, 1620, 600);

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips(4560), twips(2400), twips(1200), twips(375));
    Handcursor::anbringen(this, {QStringLiteral("Command1")}, m);
    connect(Command1, &QPushButton::clicked, this, &Ueber::Command1_Click);
    new Fenstertasten(this);

    Form_Load(m);
}

void Ueber::Form_Load(const Module1 &m) {
    Label1->setText(QStringLiteral("Tarvelin ") + QString::fromStdString(m.Versionsnummer));
    Label2->setText(QString::fromStdString(herstellerzeile()));
    Label3->setText(QString::fromStdString(m.Versionsdatum));
    Label4->setText(QString::fromStdString(creditszeile()));
}

// Centres only on the change from hidden to visible; showing a box that is already open leaves it
// where it is.
void Ueber::setVisible(bool sichtbar) {
    // Placed before it appears, so that the window system and Qt agree where it stands.
    if (sichtbar && !isVisible())
        mittigStellen(*this);
    QDialog::setVisible(sichtbar);
}

void Ueber::Command1_Click() {
    // Closing a visible QDialog rejects it, so a modal exec() returns Rejected even though the
    // button reads "OK".
    close();
}

} // namespace tarvelin
