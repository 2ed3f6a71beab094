#pragma once

#include "gui/report/berichtsansichten.h"

#include <QPlainTextEdit>
#include <QWidget>

namespace tarvelin {

struct Module1;
class Hauptform;

/// The detail window of one scenario: its report text, its result table and a pie chart of its result, each
/// printable and copyable. It keeps what it loaded with (the three text boxes, the table, the chart as first
/// drawn); its text and title are set by the "Details" button. A redrawn chart and the printed table's title
/// read the latest run, as every chart drawing does. Its controls show the ordinary cursor.
///
/// Every control is private and carries its name as objectName; those it shares with the report window come from
/// `Berichtsansichten` (`TextFischname2` holds the targets at loading).
class ReportSingle : public QWidget, public Berichtsansichten {
    Q_OBJECT
public:
    /// Makes the window and runs its set-up from the latest run (`Form_Load`); it is not shown.
    ReportSingle(Module1 &m, Hauptform &h, QWidget *parent = nullptr);
    ~ReportSingle() override;

    /// The text of `BerichtNeu`, lines ended by CR LF.
    QString berichtNeuText() const;
    /// Sets the text of `BerichtNeu` (lines ended by CR LF or LF).
    void setBerichtNeuText(const QString &text);
    /// Places the window of scenario row `zeile` (1 to 16) wholly inside the available area of the screen that
    /// `nachbar`, a window the desktop has framed already, lies on, frame included (taken as wide as
    /// `nachbar`'s): the rows step down and to the right from the area's top-left corner, each beginning anew
    /// at the area's edges, so that the windows of several rows do not hide one another's titles.
    void platzieren(int zeile, const QWidget &nachbar);

public slots:
    void Form_Load();
    /// Redraws the chart of the kind selected in `Combo1` from the latest run.
    void Combo1_Click();
    void Command1_Click();
    void Command2_Click();
    void Drucken_Click();
    void Kopieren_Click();
    void Fertig_Click();

private:
    QPlainTextEdit *BerichtNeu = nullptr; ///< the scenario's report text (Courier New); the text view

    void baueSteuerelemente();
    /// Fills the result table from the latest run.
    void Tabellezeichnen();

    Module1 &m_m;
    Hauptform &m_h;
};

} // namespace tarvelin
