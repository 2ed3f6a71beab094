#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <array>
#include <vector>

namespace tarvelin {

struct Module1;
class Hauptform;
class Report;
class ReportSingle;

/// The windows of the scenario analysis, held by the main window: the report window of the scenario run (made
/// when the run first needs it, gone when it is closed), the never-shown detail window whose text box carries
/// the latest scenario report on to a new detail window, and every detail window made, so that all of them are
/// closed with the main window whose controls they read.
class Szenarioanalyse : public QObject {
    Q_OBJECT
public:
    Szenarioanalyse(Module1 &m, Hauptform &h);
    ~Szenarioanalyse() override;

    /// The scenario report window, made (not shown) when there is none.
    Report &report();
    /// The scenario report window while it exists, else null.
    Report *reportWennGeladen() const;
    /// The default detail window, never shown; made on first use.
    ReportSingle &standardfenster();
    /// A new detail window for a scenario row: loaded (set up from the latest run), not yet shown, and gone
    /// once it is closed.
    ReportSingle *neuesDetailfenster();

    /// The detail window of each scenario row. It outlives a report window closed by its close box, so that
    /// the next one reuses a row's open window and its "Done" closes every one.
    std::array<QPointer<QWidget>, 16> Szenarioberichte{};

private:
    Module1 &m_m;
    Hauptform &m_h;
    QPointer<Report> m_report;
    QPointer<ReportSingle> m_standard;
    std::vector<QPointer<ReportSingle>> m_detailfenster;
};

} // namespace tarvelin
