#include "gui/scenarios/szenarioanalyse.h"

#include "gui/mainwindow/hauptform.h"
#include "gui/report/reportfenster.h"
#include "gui/scenarios/reportsingle.h"

namespace tarvelin {

Szenarioanalyse::Szenarioanalyse(Module1 &m, Hauptform &h) : m_m(m), m_h(h) {}

Szenarioanalyse::~Szenarioanalyse() {
    // The report window and the detail windows have no owner window, so they go here, while the main window's
    // controls that they read still exist.
    for (QPointer<ReportSingle> &f : m_detailfenster)
        delete f.data();
    delete m_report.data();
    delete m_standard.data();
}

Report &Szenarioanalyse::report() {
    if (!m_report) {
        // No owner window: the main window stays usable beside it and may come to the front.
        m_report = new Report(m_m, m_h, nullptr);
        m_report->setAttribute(Qt::WA_DeleteOnClose);
        m_report->setModal(false);
        m_report->verbindeSzenarien();
        m_report->Szenarioberichte = Szenarioberichte;
    }
    return *m_report;
}

Report *Szenarioanalyse::reportWennGeladen() const {
    return m_report;
}

ReportSingle &Szenarioanalyse::standardfenster() {
    if (!m_standard)
        m_standard = new ReportSingle(m_m, m_h, nullptr);
    return *m_standard;
}

ReportSingle *Szenarioanalyse::neuesDetailfenster() {
    std::erase_if(m_detailfenster, [](const QPointer<ReportSingle> &f) { return f.isNull(); });
    auto *f = new ReportSingle(m_m, m_h, nullptr);
    f->setAttribute(Qt::WA_DeleteOnClose);
    m_detailfenster.emplace_back(f);
    return f;
}

} // namespace tarvelin
