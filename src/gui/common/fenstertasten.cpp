#include "gui/common/fenstertasten.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>

namespace tarvelin {

namespace {

/// Enter or the keypad's Enter, with no modifier other than the keypad's own.
bool istEingabetaste(const QKeyEvent &e) {
    return (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) &&
           (e.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

Fenstertasten::Fenstertasten(QWidget *fenster) : QObject(fenster), m_fenster(fenster) {
    // The application's filter sees a key before the control that has the focus, and again at each parent the
    // key passes on to when the control has not taken it, up to the window.
    qApp->installEventFilter(this);
}

Fenstertasten::~Fenstertasten() {
    qApp->removeEventFilter(this);
}

bool Fenstertasten::eventFilter(QObject *obj, QEvent *e) {
    if (e->type() != QEvent::KeyPress || !m_fenster || !obj->isWidgetType())
        return false;
    auto *w = static_cast<QWidget *>(obj);
    auto *k = static_cast<QKeyEvent *>(e);
    if (w->window() != m_fenster)
        return false;
    if (auto *knopf = qobject_cast<QPushButton *>(w); knopf && istEingabetaste(*k)) {
        // A held key clicks once, as Space does.
        if (!k->isAutoRepeat() && knopf->isEnabled())
            knopf->click();
        k->accept();
        return true;
    }
    if (w == m_fenster && qobject_cast<QDialog *>(w) && (istEingabetaste(*k) || k->key() == Qt::Key_Escape)) {
        k->accept();
        return true;
    }
    return false;
}

} // namespace tarvelin
