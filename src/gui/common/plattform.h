#pragma once

#include <QString>

#include <memory>

class QPrintDialog;
class QPrinter;
class QWidget;

namespace tarvelin {

/// What the windows ask of the desktop: message boxes, the print dialog, the default printer, opening a file
/// in the desktop's viewer. The program installs the real one; tests install one that records and answers
/// from a script, so that no dialog ever blocks a test.
class Plattform {
public:
    virtual ~Plattform() = default;

    /// An information box: OK button, information icon, titled "Tarvelin"; over the window `eltern` that
    /// shows it (without one, over the window in front).
    virtual void info(const QString &text, QWidget *eltern = nullptr) = 0;
    /// A question: Yes and No, no icon, titled "Tarvelin", over `eltern` as `info`. True for Yes.
    virtual bool frage(const QString &text, QWidget *eltern = nullptr) = 0;
    /// The print dialog for `printer`; false when the user cancelled.
    virtual bool druckdialog(QPrinter &printer, QWidget *eltern) = 0;
    /// Whether the system has a printer to print on without a dialog.
    virtual bool hatStandarddrucker() = 0;
    /// Opens a file in the desktop's viewer for its type; false when that failed.
    virtual bool oeffneDatei(const QString &pfad) = 0;

    /// Opens a file in the desktop's viewer; when that fails, a message over `eltern` says so and names it.
    void oeffnenOderMelden(const QString &pfad, QWidget *eltern);

    /// The instance in use (the desktop one unless a test installed another).
    static Plattform &aktuell();
    /// Installs `p` and returns the one it replaces.
    static std::unique_ptr<Plattform> installieren(std::unique_ptr<Plattform> p);
};

/// The real desktop: QMessageBox, QPrintDialog, QPrinterInfo, QDesktopServices.
class DesktopPlattform : public Plattform {
public:
    void info(const QString &text, QWidget *eltern = nullptr) override;
    bool frage(const QString &text, QWidget *eltern = nullptr) override;
    bool druckdialog(QPrinter &printer, QWidget *eltern) override;
    bool hatStandarddrucker() override;
    bool oeffneDatei(const QString &pfad) override;
};

/// Sets up a print dialog as the text printouts want it: no page numbers to choose; the choice to print the
/// selection only when its printer's print range is the selection, which the dialog then preselects.
void druckdialogEinrichten(QPrintDialog &dialog);

} // namespace tarvelin
