/*
 * Gives controls a hand cursor read from the data folder, with Qt's own pointing hand as the
 * fallback. Attaching a control only installs a Schwebefilter; the cursor is loaded and set when
 * the mouse reaches it, so the data path is asked for at that moment. Setting and resetting go
 * through flaechen, which adds the viewports that really receive the mouse. Loaded cursors are
 * kept by path, so repeated mouse moves do not read the file again.
 */
#include "gui/common/handcursor.h"

#include "core/database/module1.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QTableView>
#include <QWidget>

#include <memory>
#include <utility>

namespace tarvelin {

namespace {

// Dynamic property that marks a control as attached. The attaching functions share it, so the
// first one to reach a control wins and a repeated call adds no second filter or connection.
constexpr const char *MarkeEigenschaft = "tarvelinHandcursor";

QHash<QString, QCursor> &zwischenspeicher() {
    static QHash<QString, QCursor> cursor;
    // A static initialiser runs once, so the clean-up routine is registered once, however often
    // the cache is used.
    static const bool aufgeraeumt = [] {
        // Cursor pictures must go before the application does.
        qAddPostRoutine([] { zwischenspeicher().clear(); });
        return true;
    }();
    (void)aufgeraeumt;
    return cursor;
}

// Reads two bytes, low byte first: 0x20, 0x01 gives 0x0120 = 288. The casts keep bytes from 0x80
// up from turning negative. The caller checks that both bytes exist.
quint16 wort(const QByteArray &daten, int stelle) {
    return static_cast<quint16>(static_cast<quint8>(daten[stelle]) | (static_cast<quint8>(daten[stelle + 1]) << 8));
}

QCursor leseCursor(const QString &pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return QCursor(Qt::PointingHandCursor);
    const QByteArray daten = datei.readAll();
    const QImage bild = QImage::fromData(daten);
    if (bild.isNull())
        return QCursor(Qt::PointingHandCursor);
    // A cursor file keeps the hot spot of its first image in the directory entry, where an icon file keeps
    // planes and bit depth; the image reader does not report it.
    int x = -1, y = -1;
    // The 22 bytes are the 6-byte file header and the first 16-byte directory entry; type 2 is a
    // cursor, type 1 an icon.
    if (daten.size() >= 22 && wort(daten, 0) == 0 && wort(daten, 2) == 2) {
        x = wort(daten, 10);
        y = wort(daten, 12);
        // In a picture 32 pixels wide, 31 is the last valid x. A hot spot outside the picture goes
        // back to -1, which QCursor takes as the centre.
        if (x >= bild.width() || y >= bild.height())
            x = y = -1;
    }
    return QCursor(QPixmap::fromImage(bild), x, y);
}

/// Runs an action when the mouse enters or moves over the widget it watches; lives as the widget's child.
class Schwebefilter : public QObject {
public:
    Schwebefilter(QWidget *control, std::function<void()> aktion) : QObject(control), m_aktion(std::move(aktion)) {}

protected:
    // Returns false so that the watched widget still gets its event.
    bool eventFilter(QObject *, QEvent *e) override {
        switch (e->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
            m_aktion();
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::function<void()> m_aktion;
};

// Scroll areas (lists, grids) receive the mouse in their viewport, and a grid also in the bands of its fixed rows
// and columns (its headers), so all of them are watched and all carry the cursor.
QList<QWidget *> flaechen(QWidget *control) {
    QList<QWidget *> w{control};
    if (auto *bereich = qobject_cast<QAbstractScrollArea *>(control); bereich && bereich->viewport())
        w << bereich->viewport();
    if (auto *tabelle = qobject_cast<QTableView *>(control))
        for (QHeaderView *kopf : {tabelle->horizontalHeader(), tabelle->verticalHeader()})
            w << kopf->viewport();
    return w;
}

void beobachten(QWidget *control, const std::function<void()> &aktion) {
    // One filter serves all surfaces of the control and is deleted with it.
    auto *filter = new Schwebefilter(control, aktion);
    for (QWidget *w : flaechen(control)) {
        // Without tracking, a widget hears of mouse moves only while a button is held.
        w->setMouseTracking(true);
        w->installEventFilter(filter);
    }
}

using Pfadquelle = std::function<std::filesystem::path()>;

// Attaches the new members as one group: hovering over one of them sets the cursor on all.
void gruppeAnbringen(const QList<QWidget *> &gruppe, const Pfadquelle &pfad) {
    QList<QPointer<QWidget>> neu;
    for (QWidget *w : gruppe)
        if (w && !w->property(MarkeEigenschaft).toBool())
            neu << QPointer<QWidget>(w);
    if (neu.isEmpty())
        return;
    // The filters share this list. Its QPointers turn null when a member is destroyed, so the
    // others skip it.
    auto mitglieder = std::make_shared<QList<QPointer<QWidget>>>(neu);
    for (const auto &w : neu) {
        w->setProperty(MarkeEigenschaft, true);
        beobachten(w, [mitglieder, pfad] {
            const QCursor hand = Handcursor::laden(Handcursor::datei(pfad()));
            for (const auto &m : std::as_const(*mitglieder))
                if (m)
                    for (QWidget *f : flaechen(m))
                        f->setCursor(hand);
        });
    }
}

void anbringenMit(QWidget *fenster, const QStringList &namen, const Pfadquelle &pfad) {
    if (!fenster)
        return;
    for (const QString &name : namen) {
        QList<QWidget *> gruppe;
        // findChildren does not return the window itself, so its own name is compared separately.
        // Controls with the same name form one group.
        if (fenster->objectName() == name)
            gruppe << fenster;
        gruppe << fenster->findChildren<QWidget *>(name);
        gruppeAnbringen(gruppe, pfad);
    }
}

} // namespace

std::filesystem::path Handcursor::datei(const std::filesystem::path &datenpfad) {
    return datenpfad / "harrow.cur";
}

QCursor Handcursor::laden(const std::filesystem::path &cursordatei) {
    const QString pfad = QString::fromStdU16String(cursordatei.u16string());
    auto &speicher = zwischenspeicher();
    auto it = speicher.constFind(pfad);
    if (it != speicher.constEnd())
        return *it;
    // The fallback is stored as well, so a path is read at most once until the cache is cleared.
    const QCursor c = leseCursor(pfad);
    speicher.insert(pfad, c);
    return c;
}

void Handcursor::anbringen(QWidget *fenster, const QStringList &namen, const std::filesystem::path &datenpfad) {
    // The path is copied, so later changes to the caller's path have no effect here.
    anbringenMit(fenster, namen, [datenpfad] { return datenpfad; });
}

std::filesystem::path Handcursor::datenpfad(const Module1 &m) {
    if (!m.Datenpfad.empty())
        return m.Datenpfad;
    // With an error code, current_path does not throw; on failure it returns an empty path and the
    // result is the relative "Input".
    std::error_code fehler;
    return std::filesystem::current_path(fehler) / "Input";
}

void Handcursor::anbringen(QWidget *fenster, const QStringList &namen, const Module1 &m) {
    // Kept by address: a data path changed later counts from the next hover, and the module must
    // outlive the controls.
    const Module1 *modul = &m;
    anbringenMit(fenster, namen, [modul] { return datenpfad(*modul); });
}

void Handcursor::anbringenGruppe(const QList<QWidget *> &gruppe, const Module1 &m) {
    const Module1 *modul = &m;
    gruppeAnbringen(gruppe, [modul] { return datenpfad(*modul); });
}

void Handcursor::anbringenWenn(QWidget *control, std::function<bool()> bedingung, const Module1 &m) {
    if (!control || control->property(MarkeEigenschaft).toBool())
        return;
    control->setProperty(MarkeEigenschaft, true);
    QPointer<QWidget> ziel(control);
    const Module1 *modul = &m;
    // The condition is asked again at each hover event, so the cursor follows a state that changes
    // while the mouse moves.
    beobachten(control, [ziel, bedingung = std::move(bedingung), modul] {
        if (!ziel)
            return;
        if (bedingung())
            setzen(ziel, *modul);
        else
            zuruecksetzen(ziel);
    });
}

void Handcursor::nachAuswahl(QComboBox *combo, const Module1 &m, bool auchDurchCode) {
    if (!combo || combo->property(MarkeEigenschaft).toBool())
        return;
    combo->setProperty(MarkeEigenschaft, true);
    const Module1 *modul = &m;
    // activated comes only from a user's choice, currentIndexChanged also from code. With the
    // combo box as context, the connection ends when it is destroyed.
    QObject::connect(combo, &QComboBox::activated, combo, [combo, modul] { setzen(combo, *modul); });
    if (auchDurchCode)
        QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [combo, modul] { setzen(combo, *modul); });
}

void Handcursor::setzen(QWidget *control, const std::filesystem::path &datenpfad) {
    if (!control)
        return;
    const QCursor hand = laden(datei(datenpfad));
    for (QWidget *w : flaechen(control))
        w->setCursor(hand);
}

void Handcursor::setzen(QWidget *control, const Module1 &m) {
    setzen(control, datenpfad(m));
}

void Handcursor::zuruecksetzen(QWidget *control) {
    if (!control)
        return;
    for (QWidget *w : flaechen(control))
        w->unsetCursor();
}

} // namespace tarvelin
