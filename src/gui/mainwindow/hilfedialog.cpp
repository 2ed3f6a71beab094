#include "gui/mainwindow/hilfedialog.h"

#include "gui/common/fenstertasten.h"
#include "gui/common/handcursor.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvelin {

namespace {
// The one popup; QPointer forgets it when "OK" has deleted it.
QPointer<Dialog> &instanz() {
    static QPointer<Dialog> d;
    return d;
}
} // namespace

Dialog::Dialog(const std::filesystem::path &datenpfad) : QDialog(nullptr) {
    setObjectName("Dialog");
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle("Fish Species");
    resize(420, 240);

    InfoFisch = new QTextEdit(this);
    InfoFisch->setObjectName("InfoFisch");
    InfoFisch->setReadOnly(true);
    InfoFisch->setAcceptRichText(false);

    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &Dialog::OKButton_Click);

    auto *knopfzeile = new QHBoxLayout;
    knopfzeile->addStretch();
    knopfzeile->addWidget(OKButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(InfoFisch);
    layout->addLayout(knopfzeile);

    Handcursor::anbringen(this, {"OKButton"}, datenpfad);
    new Fenstertasten(this);
}

Dialog *Dialog::zeigen(const QString &titel, const QString &text, const std::filesystem::path &datenpfad) {
    auto &d = instanz();
    if (!d)
        d = new Dialog(datenpfad);
    d->setWindowTitle(titel);
    d->InfoFisch->clear();
    d->InfoFisch->setVisible(true);
    // The texts break their lines with CR alone; a text box needs line feeds for that.
    QString zeilen = text;
    zeilen.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    zeilen.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    d->InfoFisch->setPlainText(zeilen);
    d->show();
    d->raise();
    return d;
}

Dialog *Dialog::offen() {
    return instanz();
}

void Dialog::OKButton_Click() {
    close();
}

void Dialog::closeEvent(QCloseEvent *e) {
    // The popup is discarded on closing (its deletion waits for the event loop): a click in between must
    // already build a new one.
    if (instanz() == this)
        instanz() = nullptr;
    QDialog::closeEvent(e);
}

} // namespace tarvelin
