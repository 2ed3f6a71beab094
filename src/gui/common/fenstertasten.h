#pragma once

#include <QObject>
#include <QPointer>

class QEvent;
class QWidget;

namespace tarvelin {

/// The keys of a window's frame as a keyboard user expects them, the same in every window of the program: Enter
/// (and the keypad's Enter) clicks the push button that has the focus, as Space does; and in a dialog, an Enter
/// or Esc that no control of it has taken does nothing, so that no default button is pressed and no dialog
/// closes by a key that the window does not offer. Keys that a control handles itself (Enter in a search box or
/// a value editor, Esc on a grid that cancels) reach that control first and keep their work.
class Fenstertasten : public QObject {
    Q_OBJECT
public:
    /// Serves `fenster` (a top-level window) and its controls; a child of `fenster`.
    explicit Fenstertasten(QWidget *fenster);
    ~Fenstertasten() override;
    Fenstertasten(const Fenstertasten &) = delete;
    Fenstertasten &operator=(const Fenstertasten &) = delete;

protected:
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    QPointer<QWidget> m_fenster;
};

} // namespace tarvelin
