#pragma once

#include <QCursor>
#include <QList>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <functional>

class QComboBox;
class QWidget;

namespace tarvelin {

struct Module1;

/// The hand pointer that buttons, lists, check boxes and option buttons show while the mouse is over them.
/// The picture comes from "harrow.cur" in the data folder; each file is read once and the cursor reused. A file
/// that cannot be read gives the platform's pointing-hand cursor instead.
///
/// A control gets the hand on the first mouse move over it (or on entering it) and keeps it from then on.
class Handcursor {
public:
    /// The cursor file in a data folder.
    static std::filesystem::path datei(const std::filesystem::path &datenpfad);
    /// The cursor of `cursordatei`, read on first use; the pointing hand when the file is missing or unreadable.
    static QCursor laden(const std::filesystem::path &cursordatei);

    /// Gives the children of `fenster` named in `namen` the hand cursor on mouse-over. Several controls with the
    /// same name form a group: moving over one gives the hand to all of them. Names without a control are
    /// skipped; calling this again for a control that already has it changes nothing.
    static void anbringen(QWidget *fenster, const QStringList &namen, const std::filesystem::path &datenpfad);
    /// As above, with the data folder taken from `m` at the moment of the mouse move, for windows that exist
    /// before the main window has set it (the start screen). While it is still unset, the folder "Input" below
    /// the current directory is used, which is where it will point.
    static void anbringen(QWidget *fenster, const QStringList &namen, const Module1 &m);

    /// The given controls form one group: moving over any of them gives the hand to all of them (a row of
    /// buttons that belong together, such as the "Details" buttons of the scenario table).
    static void anbringenGruppe(const QList<QWidget *> &gruppe, const Module1 &m);

    /// On mouse-over, `control` shows the hand while `bedingung()` holds and the default pointer otherwise.
    static void anbringenWenn(QWidget *control, std::function<bool()> bedingung, const Module1 &m);
    /// `combo` gets the hand cursor once the user has chosen an entry (and, with `auchDurchCode`, once its
    /// selection changed in code too), and keeps it.
    static void nachAuswahl(QComboBox *combo, const Module1 &m, bool auchDurchCode = false);

    /// Gives `control` the hand cursor now.
    static void setzen(QWidget *control, const std::filesystem::path &datenpfad);
    static void setzen(QWidget *control, const Module1 &m);
    /// The data folder of `m`, or "Input" below the current directory while the main window has not set it.
    static std::filesystem::path datenpfad(const Module1 &m);
    /// Gives `control` the default pointer.
    static void zuruecksetzen(QWidget *control);
};

} // namespace tarvelin
