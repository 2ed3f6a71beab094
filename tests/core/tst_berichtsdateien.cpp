/*
 * Checks what reaches the disk when a report is written: the exact bytes, the conversion to code
 * page 1252, and the old content that stays in place when a write fails. A typical case makes its
 * own temporary folder, plants a file with raw bytes, calls the program's functions and reads the
 * raw bytes back, so a fault in txt_ReadAll cannot hide one in txt_WriteAll. A Dateiergebnis
 * without a value means success, which is why so many calls stand behind a negation. The scenario
 * cases follow the order of a real run: reset Report.txt, write the scenarios with
 * berichtschreiben, then build the full report. The class holds no data, so no case depends on
 * another.
 */
#include "berichtsbeispiel.h"
#include "core/common/cp1252.h"
#include "core/report/berichtschreiben.h"
#include "core/report/berichtsdateien.h"
#include "core/report/berichtstext.h"
#include "core/report/rtf.h"
#include "core/scenarios/szenarien.h"
#include "dateigrenze.h"

#include <QtTest>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace tarvelin;
using namespace tarvelin::testbeispiel;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps CR LF as stored, so line ends can be compared byte for byte. A file that
// cannot be opened gives an empty string, the same as an empty file; cases that care about the
// difference ask fs::exists.
std::string bytes(const fs::path &p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Plants content without going through the functions under test: no conversion, no CR LF added,
// earlier content cut off.
void schreibeBytes(const fs::path &p, const std::string &b) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << b;
}

// Builds the path and leaves the disk alone, so it also serves for files and folders that must not
// exist.
fs::path pfad(const QTemporaryDir &d, const char *name) {
    return fs::path(d.path().toStdString()) / name;
}

/// Every run of blanks, tabs and line ends as one blank, for texts whose layout a reader may change.
QString woerter(QString s) {
    return s.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

} // namespace

/// Report.txt and Report.rtf: the three text file operations, the report writer's two modes, the RTF writer.
class TstBerichtsdateien : public QObject {
    Q_OBJECT
private slots:
    void writeAllBlankDreiBytes() {
        QTemporaryDir d;
        const auto p = pfad(d, "Report.txt");
        // The planted text has 28 bytes and the new one 3, the blank and the CR LF that
        // txt_WriteAll adds. Leftover bytes behind the third would show that the file was
        // overwritten in place without being shortened.
        schreibeBytes(p, "old content that is longer\r\n");
        QVERIFY(!txt_WriteAll(p, " "));
        QCOMPARE(bytes(p), std::string(" \r\n"));
    }

    void appendLineErzeugtUndHaengtAn() {
        QTemporaryDir d;
        const auto p = pfad(d, "Report.txt");
        QVERIFY(!txt_AppendLine(p, "a"));
        // The CR LF is added even when the text already ends with one, so this line leaves an
        // empty line behind it: 3 bytes for "a" and 5 for "b".
        QVERIFY(!txt_AppendLine(p, "b\r\n"));
        QCOMPARE(bytes(p), std::string("a\r\nb\r\n\r\n"));
    }

    void codeseite() {
        QTemporaryDir d;
        const auto p = pfad(d, "Report.txt");
        // Text is UTF-8 in memory and code page 1252 in the file: C3 A9 becomes E9 and the euro
        // sign E2 82 AC becomes 80. Reading converts back and keeps the CR LF that writing added.
        QVERIFY(!txt_WriteAll(p, "caf\xc3\xa9 \xe2\x82\xac"));
        QCOMPARE(bytes(p), std::string("caf\xe9 \x80\r\n"));
        QCOMPARE(txt_ReadAll(p), std::string("caf\xc3\xa9 \xe2\x82\xac\r\n"));
    }

    void readAllFehlendLeerOrdner_data() {
        QTest::addColumn<QString>("was");
        QTest::newRow("missing") << "missing";
        QTest::newRow("empty") << "empty";
        QTest::newRow("folder") << "folder";
    }
    void readAllFehlendLeerOrdner() {
        QFETCH(QString, was);
        QTemporaryDir d;
        const auto p = pfad(d, "Report.txt");
        if (was == "empty")
            schreibeBytes(p, "");
        if (was == "folder")
            fs::create_directory(p);
        // Starts as an error on purpose: the check below passes only if txt_ReadAll clears the
        // value itself, not if it leaves it untouched.
        Dateiergebnis fehler = Dateifehler{};
        QCOMPARE(txt_ReadAll(p, &fehler), std::string());
        QVERIFY(!fehler);
    }

    void nichtSchreibbarNenntDatei_data() {
        QTest::addColumn<bool>("ordnerFehlt");
        QTest::newRow("folder missing") << true;
        QTest::newRow("a folder in the file's place") << false;
    }
    void nichtSchreibbarNenntDatei() {
        QFETCH(bool, ordnerFehlt);
        QTemporaryDir d;
        // Two ways to make the target unwritable: the parent folder does not exist, or a folder
        // already has the file's name.
        const auto p = ordnerFehlt ? pfad(d, "no-such-folder") / "Report.txt" : pfad(d, "Report.txt");
        if (!ordnerFehlt)
            fs::create_directory(p);
        // The three calls run from left to right while the list is built, before the first check.
        // None may create the missing folder, or the later ones would succeed.
        for (const Dateiergebnis &f : {txt_WriteAll(p, " "), txt_AppendLine(p, "x"), rtfSchreiben(p, "x")}) {
            QVERIFY(f.has_value());
            QCOMPARE(f->datei, p);
            QVERIFY(QString::fromStdString(f->text()).contains(QString::fromStdString(p.string())));
        }
    }

    void abgebrochenesSchreibenLaesstAlteDatei_data() {
        QTest::addColumn<QString>("was");
        QTest::newRow("Report.txt") << "txt";
        QTest::newRow("Report.rtf") << "rtf";
    }
    void abgebrochenesSchreibenLaesstAlteDatei() {
        // A write that stops half-way (disk full) must not leave a cut-off file in place of the scenario reports
        // that the full-report rewrite puts behind its header.
#if defined(__unix__)
        QFETCH(QString, was);
        QTemporaryDir d;
        const auto p = pfad(d, was == "txt" ? "Report.txt" : "Report.rtf");
        const std::string alt = "Scenario 1\r\nold reports\r\n";
        schreibeBytes(p, alt);
        // 4096 bytes against a limit of 512, so the write starts and then fails; the 25 bytes of
        // old content lie well below the limit.
        const std::string neu(4096, 'x');
        Dateiergebnis f;
        {
            // The limit holds for the whole process, test output to a file included, so the block
            // ends it before the checks run.
            const testdateien::Dateigroessengrenze grenze(512);
            QVERIFY(grenze.gesetzt());
            f = was == "txt" ? txt_WriteAll(p, neu) : rtfSchreiben(p, neu);
        }
        QVERIFY(f.has_value());
        QCOMPARE(f->datei, p);
        QCOMPARE(bytes(p), alt);
        // One entry means that the report is alone in the folder: a temporary file used for the
        // write must be gone after the failure as well.
        QCOMPARE(std::distance(fs::directory_iterator(d.path().toStdString()), fs::directory_iterator()), 1);
#else
        QSKIP("needs a file-size limit");
#endif
    }

    /// An append that fails half-way is taken back, and the message gives the system's reason.
    void abgebrochenesAnhaengenLaesstAlteDatei() {
#if defined(__unix__)
        QTemporaryDir d;
        const auto p = pfad(d, "Report.txt");
        const std::string alt = " \r\nScenario 1\r\n";
        schreibeBytes(p, alt);
        Dateiergebnis f;
        Dateiergebnis g;
        {
            // The file already has 15 bytes, so at most 497 of the 4096 appended ones fit under
            // the limit. Whatever part got in has to be removed again for the byte comparison
            // below to hold.
            const testdateien::Dateigroessengrenze grenze(512);
            QVERIFY(grenze.gesetzt());
            f = txt_AppendLine(p, std::string(4096, 'x'));
            g = txt_WriteAll(p, std::string(4096, 'x'));
        }
        QVERIFY(f && g);
        // The wording tells the two operations apart: an append "could not be written", a full
        // write "could not be written to its end". Both carry the system's text for EFBIG and
        // state that the old content is still there.
        QCOMPARE(f->text(),
                 "The file " + p.string() + ": it could not be written (File too large); the file was left as it was.");
        QCOMPARE(g->text(), "The file " + p.string() +
                                ": it could not be written to its end (File too large); the file was left as it was.");
        QCOMPARE(bytes(p), alt);
        QCOMPARE(std::distance(fs::directory_iterator(d.path().toStdString()), fs::directory_iterator()), 1);
#else
        QSKIP("needs a file-size limit");
#endif
    }

    /// When Report.txt cannot be reset, the scenario reports are not appended to the old reports in it (nor
    /// put behind the full report's header) until a reset succeeds; Report.rtf is still written.
    void fehlgeschlagenesZuruecksetzen() {
        QTemporaryDir d;
        Module1 m;
        Berichtseingaben e;
        beispiel(m, e);
        m.Datenpfad = d.path().toStdString();
        m.AlleSzenarien = true;
        const std::string alt = " \r\nthe reports of an earlier run\r\n";
        schreibeBytes(berichtTxtPfad(m), alt);
        // Without write permission the reset has to fail, and its message must name the write
        // protection as the reason.
        fs::permissions(berichtTxtPfad(m), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        const auto f = berichtTxtZuruecksetzen(m);
        QVERIFY(f);
        QCOMPARE(f->text(),
                 "The file " + berichtTxtPfad(m).string() + ": it is write-protected; the file was left as it was.");
        // The failed reset was already reported above, so the scenario run lists no second error
        // although its text stays out of Report.txt.
        const Berichtsergebnis r = berichtschreiben(m, e, '.', "\r\nScenario 1: heading\r\n");
        QVERIFY(r.Fehler.empty());
        const Vollbericht v = vollberichtSchreiben(m, "HEAD\r\n", "SUMMARY\r\n");
        // Header, summary and a closing CR LF, with nothing read in from the old file. The one
        // error tells the user that the file still holds the reports of an earlier run.
        QCOMPARE(v.Bericht, std::string("HEAD\r\nSUMMARY\r\n\r\n"));
        QCOMPARE(v.Fehler.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(v.Fehler[0].text()).contains("earlier run"));
        QCOMPARE(bytes(berichtTxtPfad(m)), alt);
        QVERIFY(fs::exists(berichtRtfPfad(m)));

        // Once the file is writable again, a successful reset lifts the block. The text starts
        // with the reset's blank line and goes straight on to scenario 2: scenario 1 is not made
        // up for.
        fs::permissions(berichtTxtPfad(m), fs::perms::owner_read | fs::perms::owner_write);
        QVERIFY(!berichtTxtZuruecksetzen(m));
        QVERIFY(berichtschreiben(m, e, '.', "\r\nScenario 2: heading\r\n").Fehler.empty());
        QVERIFY(QString::fromStdString(bytes(berichtTxtPfad(m))).startsWith(" \r\n\r\nScenario 2: heading\r\n"));
    }

    void einzellaufBeruehrtKeineDatei() {
        QTemporaryDir d;
        Module1 m;
        Berichtseingaben e;
        beispiel(m, e);
        m.Datenpfad = d.path().toStdString();
        m.AlleSzenarien = false;
        // No heading is passed, and the whole report comes back in Bericht; the 70 dashes are the
        // first line of the report header.
        const Berichtsergebnis r = berichtschreiben(m, e, '.');
        QVERIFY(r.Einzellauf);
        QVERIFY(QString::fromStdString(r.Bericht).startsWith(QString(70, '-') + "\r\n"));
        QVERIFY(!fs::exists(pfad(d, "Report.txt")));
        QVERIFY(!fs::exists(pfad(d, "Report.rtf")));
    }

    void szenarioModus() {
        QTemporaryDir d;
        Module1 m;
        Berichtseingaben e;
        beispiel(m, e);
        m.Datenpfad = d.path().toStdString();
        m.AlleSzenarien = true;
        // Plays the part of the reset at the start of a scenario run and leaves " \r\n" as the
        // first three bytes, which the comparison of Report.txt below expects.
        QVERIFY(!txt_WriteAll(berichtTxtPfad(m), " "));
        const std::string kopf = "\r\nScenario 1: heading\r\n";
        const Berichtsergebnis r = berichtschreiben(m, e, '.', kopf);
        const std::string rumpf = berichtsrumpf(m, e, '.');
        QVERIFY(!r.Einzellauf);
        QVERIFY(r.Bericht.empty());
        QVERIFY(r.Tabelle.empty());
        // The same body goes to three places in different wrappings: BerichtNeu has the report
        // header in front, RichText starts with the scenario heading, and Report.txt gets the
        // RichText with one more CR LF, behind the reset's blank line.
        QCOMPARE(r.BerichtNeu, berichtskopf(e) + kopf + rumpf);
        QCOMPARE(r.RichText, kopf + rumpf);
        QCOMPARE(bytes(berichtTxtPfad(m)), " \r\n" + kopf + rumpf + "\r\n");
        QCOMPARE(bytes(berichtRtfPfad(m)), rtfDokument(kopf + rumpf));
        QVERIFY(r.Fehler.empty());
    }

    void szenarioModusOhneOrdnerGehtWeiter() {
        QTemporaryDir d;
        Module1 m;
        Berichtseingaben e;
        beispiel(m, e);
        // The folder is not created, so both files fail. The errors arrive in the order of
        // writing, Report.txt before Report.rtf, and the report text and the total load must be
        // there nevertheless.
        m.Berichtspfad = pfad(d, "gone");
        m.AlleSzenarien = true;
        const Berichtsergebnis r = berichtschreiben(m, e, '.');
        QCOMPARE(r.Fehler.size(), std::size_t(2));
        QCOMPARE(r.Fehler[0].datei, pfad(d, "gone") / "Report.txt");
        QCOMPARE(r.Fehler[1].datei, pfad(d, "gone") / "Report.rtf");
        QVERIFY(!r.BerichtNeu.empty());
        QVERIFY(std::fabs(m.Gesamtbelastung - 28.7272727) < 1e-6);
    }

    void berichtsordner() {
        Module1 m;
        // Datenpfad serves as the report folder while Berichtspfad is empty. It stays set when
        // Berichtspfad is filled below, which shows that Berichtspfad wins.
        m.Datenpfad = "/data/Input";
        QCOMPARE(berichtTxtPfad(m), fs::path("/data/Input/Report.txt"));
        m.Berichtspfad = "/reports";
        QCOMPARE(berichtRtfPfad(m), fs::path("/reports/Report.rtf"));
    }

    void rtfZeichen() {
        // Covers the characters that RTF treats specially. Backslash and braces get a backslash in
        // front, a tab becomes \tab and CR LF becomes \par. Characters of code page 1252 are
        // written as hex bytes (é as e9, the euro sign as 80). The omega is outside it and goes
        // out as its decimal code, 3 · 256 + 169 = 937, with "?" for readers without Unicode.
        const std::string rtf = rtfDokument("a\\b{c}\td\r\n\xc3\xa9\xe2\x82\xac\xce\xa9\r\n");
        const std::string kopf =
            "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern Courier New;}}\\f0\\fs20\r\n";
        QCOMPARE(rtf, kopf + "a\\\\b\\{c\\}\\tab d\\par\r\n\\'e9\\'80\\u937?\\par\r\n}\r\n");
    }

    void rtfMitUnrtfGelesen() {
        const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
        if (unrtf.isEmpty())
            QSKIP("unrtf is not installed");
        QTemporaryDir d;
        Module1 m;
        Berichtseingaben e;
        beispiel(m, e);
        // Braces and a backslash in a name would break the RTF structure if they were not escaped;
        // the accented letters test the code page on the way through a foreign reader.
        e.Schadstoffname = "Caf\xc3\xa9-\xc3\x9f {x} \\y";
        m.Fischfutter2.texte[0] = "Ma\xc3\xafs (K\xc3\xb6rner)";
        const std::string text = berichtsrumpf(m, e, ',');
        const auto p = pfad(d, "Report.rtf");
        QVERIFY(!rtfSchreiben(p, text));
        // QTEST_APPLESS_MAIN sets up no application and no event loop, so the process is waited
        // for with a blocking call, at most 20 seconds.
        QProcess proc;
        proc.start(unrtf, {QStringLiteral("--text"), QString::fromStdString(p.string())});
        QVERIFY(proc.waitForFinished(20000));
        QCOMPARE(proc.exitCode(), 0);
        const QByteArray aus = proc.readAllStandardOutput();
        // unrtf puts a comment block and a rule before the body; it writes characters beyond ASCII in Latin-1
        // or, in newer versions, UTF-8.
        const QByteArray regel("-----------------\n");
        const auto anfang = aus.indexOf(regel);
        QVERIFY(anfang >= 0);
        const QByteArray rumpf = aus.mid(anfang + regel.size());
        // Bytes that are not valid UTF-8 turn into replacement characters, which gives away the
        // Latin-1 output. Code page 1252 can decode it, since both agree on the accented letters
        // used here.
        QString gelesen = QString::fromUtf8(rumpf);
        if (gelesen.contains(QChar::ReplacementCharacter))
            gelesen = QString::fromStdString(vonCp1252(rumpf.toStdString()));
        QCOMPARE(woerter(gelesen), woerter(QString::fromStdString(text)));
        QVERIFY(gelesen.contains(QStringLiteral("Caf\u00e9-\u00df {x} \\y residues")));
        QVERIFY(gelesen.contains(QStringLiteral("Ma\u00efs (K\u00f6rner)")));
    }
};

QTEST_APPLESS_MAIN(TstBerichtsdateien)
#include "tst_berichtsdateien.moc"
