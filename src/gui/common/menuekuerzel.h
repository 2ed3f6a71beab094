#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QKeyEvent;
class QWidget;

namespace tarvelin {

/// Lets a window's menu shortcuts win over its text boxes. A line edit claims some Ctrl keys for itself (on
/// X11 Ctrl+E moves to the end of the line), and then the menu item's shortcut never fires while a text box has
/// the focus. Typed in one of the window's text boxes, the key combination of one of the given actions triggers
/// that action instead, on every platform alike.
class Menuekuerzel : public QObject {
    Q_OBJECT
public:
    /// Watches every text box of `fenster` as it is now; a child of `fenster`.
    Menuekuerzel(QWidget *fenster, const QList<QAction *> &aktionen);

protected:
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    /// The enabled action whose shortcut is the key of `e`, or none.
    QAction *aktionFuer(const QKeyEvent &e) const;

    QList<QPointer<QAction>> m_aktionen;
};

} // namespace tarvelin
