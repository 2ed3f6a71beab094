#include "mainwindow/ueber.h"

#include "common/handcursor.h"
#include "common/twips.h"
#include "database/module1.h"
#include "database/programminfo.h"

#include <QPainter>
#include <QSvgRenderer>

namespace tarvelin {

QPixmap logoBild(int pixel) {
    QPixmap bild(pixel, pixel);
    bild.fill(Qt::transparent);
    QSvgRenderer svg(QStringLiteral(":/logo.svg"));
    QPainter maler(&bild);
    svg.render(&maler, QRectF(0, 0, pixel, pixel));
    return bild;
}

Ueber::Ueber(const Module1 &m, QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Ueber"));
    setWindowTitle(QString());
    setFixedSize(twips(6000), twips(3000));

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twips(240), twips(240), twips(1440), twips(1440));
    Picture1->setPixmap(logoBild(twips(1440)));

    auto label = [this](const char *name, int top, int hoehe) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(twips(1920), twips(top), twips(3840), twips(hoehe));
        l->setWordWrap(true);
        return l;
    };
    Label1 = label("Label1", 240, 360);
    QFont gross = Label1->font();
    gross.setBold(true);
    gross.setPointSizeF(gross.pointSizeF() * 1.4);
    Label1->setFont(gross);
    Label2 = label("Label2", 720, 480);
    Label3 = label("Label3", 1260, 300);
    Label3->setText(QStringLiteral("Version"));
    Label4 = label("Label4", 1620, 600);

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips(4560), twips(2400), twips(1200), twips(375));
    Handcursor::anbringen(this, {QStringLiteral("Command1")}, m);
    connect(Command1, &QPushButton::clicked, this, &Ueber::Command1_Click);

    Form_Load(m);
}

void Ueber::Form_Load(const Module1 &m) {
    Label1->setText(QStringLiteral("Tarvelin ") + QString::fromStdString(m.Versionsnummer));
    Label2->setText(QString::fromStdString(herstellerzeile()));
    Label3->setText(QString::fromStdString(m.Versionsdatum));
    Label4->setText(QString::fromStdString(creditszeile()));
}

void Ueber::Command1_Click() {
    close();
}

} // namespace tarvelin
