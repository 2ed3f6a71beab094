// The waits a user sees at capacity (1000 feed records, 998 substances), timed on the offscreen platform:
// each action from the click to its window drawn, measured several times; the median against a budget of
// 100 ms, the longest wait after which a program still feels immediate.
#include "../tests/gui/kind.h"
#include "../tests/gui/testplattform.h"
#include "core/database/futtermitteldatei.h"
#include "core/database/module1.h"
#include "gui/mainwindow/hauptform.h"
#include "gui/mainwindow/infoscreen.h"
#include "kapazitaet.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace tarvelin;

namespace {

constexpr double BudgetMs = 100.0;
constexpr int Wiederholungen = 5;

using Uhr = std::chrono::steady_clock;

double ms(Uhr::time_point von, Uhr::time_point bis) {
    return std::chrono::duration<double, std::milli>(bis - von).count();
}

/// Runs the posted events, the paint requests among them, so that a window shown is also drawn.
void zeichnen() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

/// A main window loaded on the capacity data folder (the current directory) and shown.
struct Hauptfenster {
    Module1 m;
    std::unique_ptr<Hauptform> h;
    Hauptfenster() {
        h = std::make_unique<Hauptform>(m);
        if (!h->Form_Load())
            throw std::runtime_error("the capacity database could not be loaded");
        h->show();
        zeichnen();
    }
    template <typename T> T *kind(const char *name) {
        T *w = h->findChild<T *>(QString::fromLatin1(name));
        if (!w)
            throw std::runtime_error(std::string("no control ") + name);
        return w;
    }
};

/// One action, prepared afresh before each timed run: `vorbereiten` builds what the action needs and returns
/// the action, which returns the moment its result stood on the screen.
struct Messung {
    const char *was;
    std::function<std::function<Uhr::time_point()>()> vorbereiten;
};

/// The moment after the modal window that `ausloesen` opens has been drawn; the window is then closed.
Uhr::time_point modalGezeichnet(const std::function<void()> &ausloesen) {
    Uhr::time_point gezeichnet{};
    QTimer::singleShot(0, [&] {
        QWidget *w = QApplication::activeModalWidget();
        if (w) {
            w->repaint();
            gezeichnet = Uhr::now();
            w->close();
        }
    });
    ausloesen();
    return gezeichnet;
}

std::vector<Messung> messungen() {
    std::vector<Messung> liste;
    liste.push_back({"START to the main window shown", [] {
                         auto m = std::make_shared<Module1>();
                         auto start = std::make_shared<Infoscreen>(*m);
                         start->show();
                         zeichnen();
                         return std::function<Uhr::time_point()>([m, start] {
                             kind<QPushButton>(*start, "Command1")->click();
                             zeichnen();
                             if (!start->hauptform() || !start->hauptform()->isVisible())
                                 throw std::runtime_error("START did not show the main window");
                             return Uhr::now();
                         });
                     }});
    liste.push_back({"\"&save\"", [] {
                         auto f = std::make_shared<Hauptfenster>();
                         return std::function<Uhr::time_point()>([f] {
                             f->kind<QAction>("save")->trigger();
                             zeichnen();
                             return Uhr::now();
                         });
                     }});
    liste.push_back({"Exit with save and sort", [] {
                         auto f = std::make_shared<Hauptfenster>();
                         f->m.DatenbankGeaendert = true;
                         return std::function<Uhr::time_point()>([f] {
                             f->kind<QPushButton>("Ende")->click();
                             return Uhr::now();
                         });
                     }});
    liste.push_back({"\"Optimize all Scenarios\", every component of substance 1", [] {
                         auto f = std::make_shared<Hauptfenster>();
                         f->kind<QPushButton>("alle_rein")->click();
                         zeichnen();
                         return std::function<Uhr::time_point()>([f] {
                             f->kind<QPushButton>("Optimierung2")->click();
                             zeichnen();
                             QFile::remove(QDir::current().filePath("Input/Report.txt"));
                             return Uhr::now();
                         });
                     }});
    liste.push_back({"opening the catalogue editor", [] {
                         auto f = std::make_shared<Hauptfenster>();
                         return std::function<Uhr::time_point()>(
                             [f] { return modalGezeichnet([f] { f->kind<QAction>("MenuFischfutter")->trigger(); }); });
                     }});
    liste.push_back({"opening the substance editor (\"Edit \")", [] {
                         auto f = std::make_shared<Hauptfenster>();
                         return std::function<Uhr::time_point()>([f] {
                             f->kind<QPushButton>("Edit")->click();
                             zeichnen();
                             return Uhr::now();
                         });
                     }});
    return liste;
}

} // namespace

int main(int argc, char **argv) {
    // The offscreen platform's notes on what it does not support would bury the figures.
    qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext &, const QString &text) {
        if (typ != QtDebugMsg && typ != QtInfoMsg && typ != QtWarningMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestPlattform::Installiert plattform; // answers every question with Yes and opens no viewer

    // The capacity database in a data folder of its own, with the shipped species and fish-meal files.
    QTemporaryDir ordner;
    QDir(ordner.path()).mkdir(QStringLiteral("Input"));
    for (const char *datei : {"Species.tab", "Fishmeal.tab", "harrow.cur"})
        QFile::copy(QStringLiteral(TARVELIN_INPUT_DIR "/") + QLatin1String(datei),
                    ordner.path() + QStringLiteral("/Input/") + QLatin1String(datei));
    {
        auto m = std::make_unique<Module1>();
        bench::fuelleKapazitaet(*m);
        const auto datei = std::filesystem::path(ordner.path().toStdString()) / "Input" / Futtermitteldateiname;
        if (auto f = schreibe_Futtermitteldatei(*m, datei, '.')) {
            std::fprintf(stderr, "%s\n", f->text().c_str());
            return 1;
        }
    }
    const QString feedstuff = ordner.path() + QStringLiteral("/Input/feedstuff.tab");
    QFile::copy(feedstuff, feedstuff + QStringLiteral(".original"));
    QDir::setCurrent(ordner.path());

    std::printf("Waits at capacity (1000 feed records x 998 substances), from the click to the window drawn, "
                "offscreen; median of %d runs against a budget of %.0f ms (ratio at most 1.00)\n",
                Wiederholungen, BudgetMs);
    // A text as the first argument times only the actions whose description holds it (for a profiler).
    const QString auswahl = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    bool gelaufen = true;
    int ueberBudget = 0;
    for (const Messung &messung : messungen()) {
        if (!QString::fromUtf8(messung.was).contains(auswahl))
            continue;
        std::vector<double> zeiten;
        try {
            for (int i = 0; i < Wiederholungen; ++i) {
                // Every run starts from the same file: the exit's sort rewrites it.
                QFile::remove(feedstuff);
                QFile::copy(feedstuff + QStringLiteral(".original"), feedstuff);
                auto aktion = messung.vorbereiten();
                const auto von = Uhr::now();
                const auto bis = aktion();
                zeiten.push_back(ms(von, bis));
                for (QWidget *w : QApplication::topLevelWidgets())
                    w->close();
                zeichnen();
            }
        } catch (const std::exception &e) {
            std::printf("%-62s failed: %s\n", messung.was, e.what());
            gelaufen = false;
            continue;
        }
        std::sort(zeiten.begin(), zeiten.end());
        const double median = zeiten[zeiten.size() / 2];
        std::printf("%-62s %7.1f ms (best %6.1f ms)  ratio %.2f\n", messung.was, median, zeiten.front(),
                    median / BudgetMs);
        ueberBudget += median > BudgetMs ? 1 : 0;
    }
    std::printf("%d of the waits over the budget\n", ueberBudget);
    // A figure is a measurement, not a verdict: only an action that could not run fails the benchmark.
    return gelaufen ? 0 : 1;
}
