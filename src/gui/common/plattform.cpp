#include "gui/common/plattform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QUrl>

namespace tarvelin {

namespace {
std::unique_ptr<Plattform> &instanz() {
    static std::unique_ptr<Plattform> p = std::make_unique<DesktopPlattform>();
    return p;
}
const QString Titel = QStringLiteral("Tarvelin");

/// The window a message box belongs to: the one that asks, else the one in front. Right after an earlier box
/// has closed no window may be active yet; the box then still goes over the program's modal or visible window.
QWidget *besitzer(QWidget *eltern) {
    if (eltern)
        return eltern->window();
    if (QWidget *w = QApplication::activeModalWidget())
        return w;
    if (QWidget *w = QApplication::activeWindow())
        return w;
    return nullptr;
}
} // namespace

void Plattform::oeffnenOderMelden(const QString &pfad, QWidget *eltern) {
    if (!oeffneDatei(pfad))
        info(QStringLiteral("The file ") + pfad +
                 QStringLiteral(" could not be opened: the desktop has no program to show it."),
             eltern);
}

Plattform &Plattform::aktuell() {
    return *instanz();
}

std::unique_ptr<Plattform> Plattform::installieren(std::unique_ptr<Plattform> p) {
    std::unique_ptr<Plattform> alt = std::move(instanz());
    instanz() = p ? std::move(p) : std::make_unique<DesktopPlattform>();
    return alt;
}

void DesktopPlattform::info(const QString &text, QWidget *eltern) {
    QMessageBox box(QMessageBox::Information, Titel, text, QMessageBox::Ok, besitzer(eltern));
    box.exec();
}

bool DesktopPlattform::frage(const QString &text, QWidget *eltern) {
    QMessageBox box(QMessageBox::NoIcon, Titel, text, QMessageBox::Yes | QMessageBox::No, besitzer(eltern));
    return box.exec() == QMessageBox::Yes;
}

void druckdialogEinrichten(QPrintDialog &dialog) {
    const bool auswahl = dialog.printer() && dialog.printer()->printRange() == QPrinter::Selection;
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, auswahl);
    // Qt's own dialog on this platform keeps offering page numbers whatever the options say: the controls of
    // its print-range box are taken out by name.
    QWidget *bereich = dialog.findChild<QWidget *>(QStringLiteral("gbPrintRange"));
    if (!bereich)
        return;
    for (const char *name :
         {"printRange", "from", "label_3", "to", "pagesRadioButton", "pagesLineEdit", "printCurrentPage"})
        if (auto *w = bereich->findChild<QWidget *>(QLatin1String(name)))
            w->setVisible(false);
    if (auto *w = bereich->findChild<QRadioButton *>(QStringLiteral("printSelection")))
        w->setVisible(auswahl);
}

bool DesktopPlattform::druckdialog(QPrinter &printer, QWidget *eltern) {
    QPrintDialog dialog(&printer, eltern);
    // No page-number choice; the choice to print the selection is offered, preselected, when the caller set
    // the selection range.
    druckdialogEinrichten(dialog);
    return dialog.exec() == QDialog::Accepted;
}

bool DesktopPlattform::hatStandarddrucker() {
    return !QPrinterInfo::defaultPrinter().isNull();
}

bool DesktopPlattform::oeffneDatei(const QString &pfad) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(pfad));
}

} // namespace tarvelin
