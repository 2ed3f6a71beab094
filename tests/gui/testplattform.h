#pragma once

#include "gui/common/plattform.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace tarvelin {

/// A desktop for tests: records every message, question, print dialog and opened file, and answers
/// questions and print dialogs from a script (Yes / accepted when the script is empty).
class TestPlattform : public Plattform {
public:
    QStringList infos;
    QStringList fragen;
    QList<QWidget *> infoEltern;  ///< the window each message was shown over (null: none named)
    QList<QWidget *> frageEltern; ///< the window each question was asked over
    QList<bool> antworten;        ///< answers to the next questions, in order
    QList<bool> druckantworten;   ///< answers to the next print dialogs, in order
    int druckdialoge = 0;
    bool standarddrucker = false;
    QStringList geoeffnet;
    bool oeffnenGelingt = true;
    /// Where a printer that a print dialog accepted prints to (PDF), when set.
    QString druckdatei;

    /// Runs while an information box would be open (to look at the window behind it).
    std::function<void(const QString &)> beiInfo;

    void info(const QString &text, QWidget *eltern = nullptr) override {
        infos << text;
        infoEltern << eltern;
        if (beiInfo)
            beiInfo(text);
    }
    bool frage(const QString &text, QWidget *eltern = nullptr) override {
        fragen << text;
        frageEltern << eltern;
        return antworten.isEmpty() ? true : antworten.takeFirst();
    }
    bool druckdialog(QPrinter &printer, QWidget *) override;
    bool hatStandarddrucker() override { return standarddrucker; }
    bool oeffneDatei(const QString &pfad) override {
        geoeffnet << pfad;
        return oeffnenGelingt;
    }

    /// Installs a fresh TestPlattform for the lifetime of the returned guard.
    struct Installiert {
        TestPlattform *p;
        std::unique_ptr<Plattform> alt;
        Installiert() {
            auto neu = std::make_unique<TestPlattform>();
            p = neu.get();
            alt = Plattform::installieren(std::move(neu));
        }
        ~Installiert() { Plattform::installieren(std::move(alt)); }
        TestPlattform *operator->() { return p; }
    };
};

} // namespace tarvelin

#include <QPrinter>

inline bool tarvelin::TestPlattform::druckdialog(QPrinter &printer, QWidget *) {
    ++druckdialoge;
    const bool ok = druckantworten.isEmpty() ? true : druckantworten.takeFirst();
    if (ok && !druckdatei.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(druckdatei);
    }
    return ok;
}
