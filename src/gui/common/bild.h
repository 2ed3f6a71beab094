#pragma once

#include <QLabel>
#include <QMouseEvent>

namespace tarvelin {

/// A picture that can be clicked: the logo and the help icons.
class Bild : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void geklickt();

protected:
    void mouseReleaseEvent(QMouseEvent *e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            emit geklickt();
        QLabel::mouseReleaseEvent(e);
    }
};

} // namespace tarvelin
