#include "gui/common/menuekuerzel.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace tarvelin {

Menuekuerzel::Menuekuerzel(QWidget *fenster, const QList<QAction *> &aktionen) : QObject(fenster) {
    for (QAction *a : aktionen)
        if (a)
            m_aktionen << QPointer<QAction>(a);
    QList<QWidget *> textfelder;
    for (QLineEdit *w : fenster->findChildren<QLineEdit *>())
        textfelder << w;
    for (QTextEdit *w : fenster->findChildren<QTextEdit *>())
        textfelder << w;
    for (QPlainTextEdit *w : fenster->findChildren<QPlainTextEdit *>())
        textfelder << w;
    for (QAbstractSpinBox *w : fenster->findChildren<QAbstractSpinBox *>())
        textfelder << w;
    for (QWidget *w : textfelder)
        w->installEventFilter(this);
}

QAction *Menuekuerzel::aktionFuer(const QKeyEvent &e) const {
    const QKeySequence taste(e.keyCombination());
    for (const QPointer<QAction> &a : m_aktionen)
        if (a && a->isEnabled() && a->shortcuts().contains(taste))
            return a;
    return nullptr;
}

bool Menuekuerzel::eventFilter(QObject *obj, QEvent *e) {
    if (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (QAction *a = aktionFuer(*k)) {
            // The override is taken here, so that the key arrives as a key press, whatever the text box and the
            // platform's key scheme would do with it; the press then runs the menu item, once.
            k->accept();
            if (e->type() == QEvent::KeyPress)
                a->trigger();
            return true;
        }
    }
    return QObject::eventFilter(obj, e);
}

} // namespace tarvelin
