#pragma once

#include <QDialog>
#include <QPushButton>
#include <QString>
#include <QTextEdit>

#include <filesystem>

namespace tarvelin {

/// The help popup that every help icon of the main window fills with its own title and text. There is at most
/// one: a second icon click while it is open reuses it. It is modeless and has no owner window, so the main
/// window stays usable beside it; "OK" closes and discards it, and the next click creates it anew.
class Dialog : public QDialog {
    Q_OBJECT
public:
    /// Shows the popup (creating it when none is open) with `titel` as its caption and `text`, whose line
    /// breaks are CR characters. `datenpfad` is the data folder holding the hand cursor of its button.
    static Dialog *zeigen(const QString &titel, const QString &text, const std::filesystem::path &datenpfad);
    /// The open popup, or nullptr.
    static Dialog *offen();

public slots:
    void OKButton_Click();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    QTextEdit *InfoFisch = nullptr;
    QPushButton *OKButton = nullptr;

    explicit Dialog(const std::filesystem::path &datenpfad);
};

} // namespace tarvelin
