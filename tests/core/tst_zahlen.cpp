/*
 * Checks the conversion between numbers and their text, and between code page 1252 and UTF-8,
 * against fixed tables, by round trips and by comparison with the slower procedures in `referenz`.
 * Qt Test runs each test slot once per row that the slot of the same name with `_data` fills in,
 * and `QFETCH` takes the columns by name and type, so both slots must change together. The random
 * tests seed their generators with constants, so the same build meets the same numbers on each
 * run. The slots share no state and can run in any order.
 */
#include "allgemeinreferenz.h"
#include "core/common/cp1252.h"
#include "core/common/zahlen.h"

#include <QtTest>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

using namespace tarvelin;

/// Reading and writing numbers and 8-bit text the way every data file and report does.
class TstZahlen : public QObject {
    Q_OBJECT
private slots:
    void zahlLiest_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("erwartet");
        QTest::newRow("Komma") << "0,05" << 0.05;
        QTest::newRow("Punkt") << "0.05" << 0.05;
        QTest::newRow("leer") << "" << 0.0;
        QTest::newRow("Buchstaben") << "abc" << 0.0;
        // Blanks are skipped even between digits, so "1 5" is fifteen, not one. The line feed
        // further down behaves the same way, while a carriage return ends the number.
        QTest::newRow("Blank zwischen Ziffern") << "1 5" << 15.0;
        // Comma and point both serve as decimal separator, but only the first one counts; a second
        // one ends the number, leaving 1.2.
        QTest::newRow("zwei Punkte") << "1.2.3" << 1.2;
        QTest::newRow("Komma und Exponent") << "2,5E-3" << 0.0025;
        QTest::newRow("D als Exponent") << "2.5D2" << 250.0;
        QTest::newRow("kleines e") << "1e3" << 1000.0;
        QTest::newRow("Exponent mit Plus") << "1.5E+2" << 150.0;
        // An exponent letter that no digits follow is dropped and the mantissa stands, so a unit
        // or word starting with E after a number does not spoil it.
        QTest::newRow("Exponent ohne Ziffern") << "7E" << 7.0;
        QTest::newRow("Exponent nur Vorzeichen") << "7E-x" << 7.0;
        QTest::newRow("fuehrende Blanks und Tab") << " \t 12.5" << 12.5;
        QTest::newRow("Zeilenvorschub") << "3\n4" << 34.0;
        QTest::newRow("Minus") << "-0,5" << -0.5;
        QTest::newRow("Minus mit Blank") << "- 2" << -2.0;
        QTest::newRow("Plus") << "+4" << 4.0;
        QTest::newRow("nur Punkt davor") << ".5" << 0.5;
        QTest::newRow("Punkt danach") << "5." << 5.0;
        QTest::newRow("nur Punkt") << "." << 0.0;
        QTest::newRow("nur Minus") << "-" << 0.0;
        // Only one sign is accepted. The second one ends the number before any digit was read,
        // which gives 0 like a text without digits.
        QTest::newRow("doppeltes Vorzeichen") << "--5" << 0.0;
        QTest::newRow("Rest ignoriert") << "12abc" << 12.0;
        QTest::newRow("Prozent") << "70 %" << 70.0;
        QTest::newRow("Wagenruecklauf beendet") << "1\r2" << 1.0;
        // Past the range `zahl` saturates at the largest finite double instead of returning
        // infinity; `zahlImBereich` refuses the same text.
        QTest::newRow("Ueberlauf") << "1E400" << DBL_MAX;
        QTest::newRow("negativer Ueberlauf") << "-1E400" << -DBL_MAX;
        QTest::newRow("Unterlauf") << "1E-400" << 0.0;
        // The exponent alone is past the limit of 308, but the six decimals pull the value back:
        // 1e-6 * 1e310 = 1e304. Range can only be judged on digits and exponent together.
        QTest::newRow("Ueberlauf durch Ziffern") << "0.000001E310" << 1e304;
        // Digits beyond the precision of a double must still count towards the magnitude: a 1 and
        // 70 zeros is 1e70.
        QTest::newRow("lange Ziffernfolge") << "1" + QString(70, '0') << 1e70;
        // The 5 stands at decimal place 71, so the digits give 5e-71 and the exponent +1 lifts
        // them to 5e-70. Leading zeros after the separator have to be counted, not cut off.
        QTest::newRow("lange Nachkommastellen") << "0." + QString(70, '0') + "5E+1" << 5e-70;
        QTest::newRow("Exponent riesig") << "1E99999999999999999999" << DBL_MAX;
        // Exponents at the limits of a 64-bit integer saturate instead of wrapping around.
        QTest::newRow("Exponent groesste Ganzzahl") << "1e9223372036854775807" << DBL_MAX;
        QTest::newRow("Exponent groesste Ganzzahl, Plus") << "-1E+9223372036854775807" << -DBL_MAX;
        // The three decimals lower the exponent by 3, which would pass below the smallest 64-bit
        // integer. A wrapped sum would turn a value near zero into a huge one.
        QTest::newRow("Exponent kleinste Ganzzahl") << "0.001e-9223372036854775807" << 0.0;
        QTest::newRow("Exponent unter kleinster Ganzzahl") << "1e-9223372036854775808" << 0.0;
        // Here the digits push the other way: 12345 is 1.2345e4, so normalising adds 4 to an
        // exponent that is already the largest 64-bit integer.
        QTest::newRow("Ueberlauf durch Ziffern und Exponent") << "12345e9223372036854775807" << DBL_MAX;
        QTest::newRow("Unterlauf durch Nullen und Exponent") << "0.0001e-9223372036854775806" << 0.0;
        QTest::newRow("Exponent riesig mit Komma und Blank") << "0,5 e 9223372036854775807" << DBL_MAX;
        QTest::newRow("Exponent riesig mit D") << "5D-9223372036854775807" << 0.0;
    }
    void zahlLiest() {
        QFETCH(QString, text);
        QFETCH(double, erwartet);
        // For doubles `QCOMPARE` accepts a relative difference of about 1e-12, but an expected 0.0
        // is met only by zero itself. Exact equality is demanded in
        // `allgemeinesFormatLiestZurueck`.
        QCOMPARE(zahl(text.toStdString()), erwartet);
    }

    /// The texts that fill the tables: a magnitude that rounds past the largest double is refused, the largest
    /// double itself and everything below it reads as `zahl` reads it; tiny magnitudes give 0 or a subnormal.
    void zahlImBereichLiest_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("imBereich");
        // Read only where `imBereich` is true; the 0.0 in the refused rows is never compared.
        QTest::addColumn<double>("erwartet");
        // Half-way between the largest double and 2^1024 (2^1024 - 2^970): a tie, which rounds to the even
        // neighbour, 2^1024, past the range; one less rounds down to the largest double.
        const QString mitte =
            "179769313486231580793728971405303415079934132710037826936173778980444968292764750946649017"
            "977587207096330286416692887910946555547851940402630657488671505820681908902000708383676273"
            "854845817711531764475730270069855571366959622842914819860834936475292719074168444365510704"
            "342711559699508093042880177904174497792";
        QTest::newRow("groesster Wert") << "1.7976931348623157e308" << true << DBL_MAX;
        QTest::newRow("groesster Wert, geschrieben") << "1,7976931348623157E+308" << true << DBL_MAX;
        QTest::newRow("groesster Wert, negativ") << "-1.7976931348623157e308" << true << -DBL_MAX;
        // Lies above the largest double (1.79769313486231570...e308) but below the half-way point
        // (1.79769313486231580...e308), so it still rounds down into the range.
        QTest::newRow("rundet auf den groessten") << "1.7976931348623158e308" << true << DBL_MAX;
        // `mitte` has 309 digits and ends in 2; keeping 308 of them and appending 1 gives the
        // integer just below the tie.
        QTest::newRow("eins unter der Mitte") << mitte.left(308) + "1" << true << DBL_MAX;
        QTest::newRow("genau die Mitte") << mitte << false << 0.0;
        QTest::newRow("knapp ueber der Mitte") << "1.797693134862315808e308" << false << 0.0;
        // This is the largest double rounded to fifteen digits. It is out of range, which is why
        // `formatAllgemein` has to write that value with more digits.
        QTest::newRow("fuenfzehn Stellen gerundet") << "1.79769313486232E+308" << false << 0.0;
        QTest::newRow("1E400") << "1E400" << false << 0.0;
        QTest::newRow("-1e400") << "-1e400" << false << 0.0;
        QTest::newRow("400 Ziffern") << QString(400, '9') << false << 0.0;
        QTest::newRow("Exponent groesste Ganzzahl") << "1e9223372036854775807" << false << 0.0;
        QTest::newRow("Exponent groesste Ganzzahl, Minus") << "-1E+9223372036854775807" << false << 0.0;
        QTest::newRow("Exponent riesig mit Komma und Blank") << "0,5 e 9223372036854775807" << false << 0.0;
        QTest::newRow("Ueberlauf durch Ziffern") << "0.000001E310" << true << 1e304;
        QTest::newRow("Unterlauf") << "1E-400" << true << 0.0;
        QTest::newRow("Exponent kleinste Ganzzahl") << "0.001e-9223372036854775807" << true << 0.0;
        QTest::newRow("kleinster subnormaler") << "4.94065645841247E-324" << true << 5e-324;
        // Text without a number is not refused: it yields 0. In these rows an empty result means
        // only that the magnitude is too large.
        QTest::newRow("Buchstaben") << "abc" << true << 0.0;
        QTest::newRow("Komma") << "0,05" << true << 0.05;
    }
    void zahlImBereichLiest() {
        QFETCH(QString, text);
        QFETCH(bool, imBereich);
        QFETCH(double, erwartet);
        const auto wert = zahlImBereich(text.toStdString());
        QCOMPARE(wert.has_value(), imBereich);
        if (imBereich) {
            QCOMPARE(*wert, erwartet);
            // Inside the range both readers must agree. Refused texts are left out because `zahl`
            // saturates there and has a value where `zahlImBereich` has none.
            QCOMPARE(zahl(text.toStdString()), erwartet);
        }
    }

    // The rows fix the form: fifteen significant digits where they read back to the same double,
    // otherwise sixteen (1/3) or seventeen (0.1 + 0.2). Plain notation runs from 0.0001 to below
    // 1E15; outside it the exponent carries a sign and at least two digits.
    void allgemeinesFormat_data() {
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("punkt");
        QTest::newRow("ganz") << 70.0 << "70";
        QTest::newRow("null") << 0.0 << "0";
        QTest::newRow("minus null") << -0.0 << "0";
        QTest::newRow("Bruch") << 0.05 << "0.05";
        QTest::newRow("negativ") << -12.25 << "-12.25";
        QTest::newRow("ein Zehntausendstel") << 0.0001 << "0.0001";
        QTest::newRow("klein mit Exponent") << 0.00001 << "1E-05";
        QTest::newRow("klein mit Mantisse") << 0.0000125 << "1.25E-05";
        QTest::newRow("gross plain") << 123456789012345.0 << "123456789012345";
        QTest::newRow("gross mit Exponent") << 1e15 << "1E+15";
        QTest::newRow("sehr gross") << 2.5e300 << "2.5E+300";
        QTest::newRow("sehr klein") << 3e-100 << "3E-100";
        QTest::newRow("Drittel") << 1.0 / 3.0 << "0.3333333333333333";
        QTest::newRow("Summe braucht 17 Stellen") << 0.1 + 0.2 << "0.30000000000000004";
        QTest::newRow("15 Stellen genuegen") << 1.23456789012345 << "1.23456789012345";
        QTest::newRow("Grenze 1E14") << 99999999999999.9 << "99999999999999.9";
        // Fifteen digits would round past the largest double.
        QTest::newRow("groesster Wert") << DBL_MAX << "1.7976931348623157E+308";
        // Fifteen digits are written although the single digit of 5E-324 would read back as well:
        // more than fifteen are used only when needed, but fewer only when the rest are zeros.
        QTest::newRow("kleinster denormaler") << 5e-324 << "4.94065645841247E-324";
    }
    void allgemeinesFormat() {
        QFETCH(double, wert);
        QFETCH(QString, punkt);
        QCOMPARE(QString::fromStdString(formatAllgemein(wert, '.')), punkt);
        QString komma = punkt;
        komma.replace('.', ',');
        QCOMPARE(QString::fromStdString(formatAllgemein(wert, ',')), komma);
        // A negative zero is written as "0", so the value expected back is the plain zero.
        QCOMPARE(zahl(formatAllgemein(wert, ',')), wert == 0.0 ? 0.0 : wert);
        // Optionals are compared with `==`, so unlike the line above this one allows no tolerance,
        // and a refused text fails too.
        QCOMPARE(zahlImBereich(formatAllgemein(wert, ',')), std::optional<double>(wert == 0.0 ? 0.0 : wert));
    }

    /// Every double written in the general format reads back to the same double, with either separator.
    void allgemeinesFormatLiestZurueck_data() {
        QTest::addColumn<char>("trenner");
        QTest::newRow("Punkt") << '.';
        QTest::newRow("Komma") << ',';
    }
    void allgemeinesFormatLiestZurueck() {
        QFETCH(char, trenner);
        std::mt19937_64 zufall(20261218);
        // The floor of a draw below 308 is at most 307, so a mantissa below 10 keeps the product
        // under 1e308 and finite. At the lower end, powers such as 1e-320 give subnormal values.
        std::uniform_real_distribution<double> exponent(-320.0, 308.0);
        std::uniform_real_distribution<double> mantisse(1.0, 10.0);
        std::uniform_int_distribution<int> ganz(-100000, 100000);
        for (int n = 0; n < 20000; ++n) {
            double wert = 0;
            // Three sources take turns: values spread evenly over the orders of magnitude, short
            // decimals with up to three places as a user would type them, and raw bit patterns.
            switch (n % 3) {
            case 0:
                wert = mantisse(zufall) * std::pow(10.0, std::floor(exponent(zufall)));
                break;
            case 1:
                wert = ganz(zufall) / 1000.0;
                break;
            default: {
                std::uint64_t bits = zufall();
                std::memcpy(&wert, &bits, sizeof wert);
                // Raw bits can also form an infinity or a NaN. A NaN is unequal even to itself, so
                // such patterns are replaced by an ordinary finite value.
                if (!std::isfinite(wert))
                    wert = 1.5;
            }
            }
            // The sign alternates by 2 and the source by 3, so over six rounds each source appears
            // with both signs.
            if (n % 2)
                wert = -wert;
            const std::string text = formatAllgemein(wert, trenner);
            // An empty optional is unequal to any double, so a text wrongly refused as out of
            // range fails here as well.
            if (zahlImBereich(text) != wert)
                QFAIL(qPrintable(QString("%1 written as %2").arg(wert, 0, 'g', 17).arg(QString::fromStdString(text))));
            // The longest form is a sign, 17 digits, a separator, E, the exponent's sign and three
            // exponent digits: 1 + 17 + 1 + 1 + 1 + 3 = 24.
            QVERIFY(text.size() <= 24);
        }
    }

    /// The general format converts each number once; it must give what the read-back procedure gives, byte
    /// for byte, on the values where the shortest round-trip form and fifteen digits could part.
    void wieMitProbe_data() {
        QTest::addColumn<double>("wert");
        const double min = std::numeric_limits<double>::min();
        const double max = std::numeric_limits<double>::max();
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2;
        QTest::newRow("1/3") << 1.0 / 3.0;
        QTest::newRow("2/3") << 2.0 / 3.0;
        QTest::newRow("1e15") << 1e15;
        QTest::newRow("999999999999999") << 999999999999999.0;
        // Doubles lie 0.125 apart here, so the value is really 999999999999999.875. Fifteen digits
        // would carry to 1E+15 and read back as a different number.
        QTest::newRow("999999999999999.9") << 999999999999999.9;
        QTest::newRow("1e15 + 0.5") << 1e15 + 0.5;
        QTest::newRow("2^53 + 2") << 9007199254740994.0;
        QTest::newRow("1e-5") << 1e-5;
        QTest::newRow("0.0001") << 0.0001;
        // The double just below 0.0001. Rounded to fifteen digits it would become 0.0001 and cross
        // the border between exponent and plain notation.
        QTest::newRow("9.9999999999999999e-5") << 0.000099999999999999991;
        QTest::newRow("1.5e-7") << 1.5e-7;
        QTest::newRow("1e22") << 1e22;
        QTest::newRow("1e23") << 1e23;
        QTest::newRow("3e-310 subnormal") << 3e-310;
        QTest::newRow("kleinster subnormaler") << 5e-324;
        QTest::newRow("groesster subnormaler") << std::nextafter(min, 0.0);
        QTest::newRow("kleinster normaler") << min;
        QTest::newRow("ueber dem kleinsten normalen") << std::nextafter(min, 1.0);
        QTest::newRow("groesster Wert") << max;
        QTest::newRow("unter dem groessten") << std::nextafter(max, 0.0);
        QTest::newRow("1e308") << 1e308;
        QTest::newRow("unter 1e308") << std::nextafter(1e308, 0.0);
        // Infinities and NaN have no text that reads back, so nothing is said here about their
        // form except that it matches the reference.
        QTest::newRow("unendlich") << std::numeric_limits<double>::infinity();
        QTest::newRow("minus unendlich") << -std::numeric_limits<double>::infinity();
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("-0.0") << -0.0;
        QTest::newRow("-0.05") << -0.05;
        QTest::newRow("15 Stellen") << 1.23456789012345;
        QTest::newRow("15 Stellen gross") << 98765432109876.5;
        QTest::newRow("16 Stellen") << 1.234567890123456;
        QTest::newRow("17 Stellen") << 1.2345678901234567;
        QTest::newRow("17 Stellen klein") << 1.2345678901234567e-5;
        QTest::newRow("17 Stellen gross") << 1.2345678901234567e300;
        QTest::newRow("Zweierpotenz") << 0.0009765625;
        QTest::newRow("Zweierpotenz gross") << 1.2676506002282294e30;
        QTest::newRow("Uebertrag auf 1E+15") << 999999999999999.94;
        QTest::newRow("neun Neunen") << 0.999999999999999;
        QTest::newRow("Eingabewert") << 4.321;
        QTest::newRow("Eingabewert klein") << 0.0001;
        QTest::newRow("ueber 0.0001") << std::nextafter(0.0001, 1.0);
        QTest::newRow("acht Nachkommastellen") << 0.12345678;
        QTest::newRow("neun Nachkommastellen") << 0.123456789;
        QTest::newRow("Nachkommastellen an der Grenze") << 112589990684.2624;
        QTest::newRow("0.3") << 0.3;
        QTest::newRow("0.7 + 0.1") << 0.7 + 0.1;
    }
    void wieMitProbe() {
        QFETCH(double, wert);
        for (const char trenner : {'.', ','}) {
            QCOMPARE(QString::fromStdString(formatAllgemein(wert, trenner)),
                     QString::fromStdString(referenz::formatAllgemein(wert, trenner)));
            // Each row is also tested negated, so a value needs no second row for its sign.
            QCOMPARE(QString::fromStdString(formatAllgemein(-wert, trenner)),
                     QString::fromStdString(referenz::formatAllgemein(-wert, trenner)));
        }
    }

    /// The same over random doubles of every magnitude and over decimals of 14 to 17 digits, the values whose
    /// shortest form lies on either side of fifteen digits.
    void wieMitProbeZufall_data() {
        QTest::addColumn<int>("art");
        QTest::newRow("alle Bitmuster") << 0;
        QTest::newRow("Dezimalzahlen mit 14 bis 17 Stellen") << 1;
        QTest::newRow("subnormal") << 2;
        QTest::newRow("eingegebene Werte mit bis zu 9 Nachkommastellen") << 3;
    }
    void wieMitProbeZufall() {
        QFETCH(int, art);
        // The kind is added to the seed so that each row draws its own sequence.
        std::mt19937_64 zufall(1612 + art);
        for (int n = 0; n < 200000; ++n) {
            double wert = 0;
            if (art == 0) {
                // Infinities and NaN stay in, unlike in the read-back test, because only two texts
                // are compared here.
                const std::uint64_t bits = zufall();
                std::memcpy(&wert, &bits, sizeof wert);
            } else if (art == 1) {
                const int stellen = 14 + static_cast<int>(zufall() % 4);
                // Gives -320 to 309, so the text reaches from subnormal values to past the largest
                // double. The cast to a signed type must come before the subtraction, or small
                // remainders would wrap around.
                const int exponent = static_cast<int>(zufall() % 630) - 320;
                // The first digit is drawn from 1 to 9, since a leading zero would cost a
                // significant digit; the loop therefore starts at 1.
                std::string text = std::to_string(1 + zufall() % 9) + ".";
                for (int i = 1; i < stellen; ++i)
                    text += static_cast<char>('0' + zufall() % 10);
                wert = std::strtod((text + "e" + std::to_string(exponent)).c_str(), nullptr);
            } else if (art == 2) {
                // The remainder keeps the low 52 bits, the mantissa field. Sign and exponent bits
                // stay zero, which makes the value subnormal or zero.
                const std::uint64_t bits = zufall() % (std::uint64_t{1} << 52);
                std::memcpy(&wert, &bits, sizeof wert);
            } else {
                const auto ziffern = std::to_string(zufall() % 100000000000000000ull);
                const int nachkomma = static_cast<int>(zufall() % 10);
                // Keeps between one and seventeen leading digits. With digits "48213", three kept
                // and two decimal places, the text is "482e-2", which is 4.82.
                const auto stellen = 1 + zufall() % std::min<std::size_t>(ziffern.size(), 17);
                wert = std::strtod((ziffern.substr(0, stellen) + "e-" + std::to_string(nachkomma)).c_str(), nullptr);
            }
            const std::string neu = formatAllgemein(wert, ',');
            const std::string alt = referenz::formatAllgemein(wert, ',');
            if (neu != alt)
                QFAIL(qPrintable(QString("%1: %2 instead of %3")
                                     .arg(wert, 0, 'g', 17)
                                     .arg(QString::fromStdString(neu), QString::fromStdString(alt))));
        }
    }

    // `formatMuster` writes a fixed number of places and rounds halves away from zero, judged on
    // the decimal form of the value.
    void muster_data() {
        QTest::addColumn<double>("wert");
        QTest::addColumn<int>("stellen");
        QTest::addColumn<QString>("punkt");
        // The double nearest to 2.675 is slightly smaller, so rounding the binary value would give
        // 2.67. The fifteen-digit form is 2.675 again, a half, and goes up.
        QTest::newRow("2.675 auf zwei") << 2.675 << 2 << "2.68";
        QTest::newRow("0.125 auf zwei") << 0.125 << 2 << "0.13";
        // A value that rounds to zero loses its sign; the next row, exactly half a unit, rounds
        // away from zero and keeps it.
        QTest::newRow("kleines Minus wird null") << -0.0004 << 3 << "0.000";
        QTest::newRow("Minus halb") << -0.0005 << 3 << "-0.001";
        QTest::newRow("negativ") << -1.23456 << 3 << "-1.235";
        // With no places the separator is left out too. Rounding to even would give 2 here.
        QTest::newRow("ganz") << 2.5 << 0 << "3";
        QTest::newRow("ganz negativ halb") << -2.5 << 0 << "-3";
        QTest::newRow("null ganz") << 0.0 << 0 << "0";
        QTest::newRow("null drei") << 0.0 << 3 << "0.000";
        QTest::newRow("minus null") << -0.0 << 2 << "0.00";
        // The carry runs through all the nines and adds a digit before the separator.
        QTest::newRow("Uebertrag") << 9.9996 << 3 << "10.000";
        QTest::newRow("Uebertrag ab null") << 0.96 << 1 << "1.0";
        QTest::newRow("fuehrende Null") << 0.05 << 1 << "0.1";
        QTest::newRow("Trockenmasse") << 88.0 << 1 << "88.0";
        QTest::newRow("Bruch") << 1.0 / 3.0 << 3 << "0.333";
        QTest::newRow("gross") << 123456.789 << 2 << "123456.79";
        QTest::newRow("sehr klein") << 1e-20 << 3 << "0.000";
        QTest::newRow("1.0005 zu 1.001") << 1.0005 << 3 << "1.001";
        QTest::newRow("0.045 zu 0.05") << 0.045 << 2 << "0.05";
    }
    void muster() {
        QFETCH(double, wert);
        QFETCH(int, stellen);
        QFETCH(QString, punkt);
        QCOMPARE(QString::fromStdString(formatMuster(wert, stellen, '.')), punkt);
        QString komma = punkt;
        komma.replace('.', ',');
        QCOMPARE(QString::fromStdString(formatMuster(wert, stellen, ',')), komma);
    }

    /// The patterns decide most values without the decimal form; they must round exactly as the fifteen-digit
    /// form does, also at the halves that the binary value misses by a little (2.675, 0.125, 1.0005).
    void musterWieDezimalform_data() {
        QTest::addColumn<int>("art");
        QTest::newRow("Halbe bei drei Stellen") << 0;
        QTest::newRow("Halbe bei zwei Stellen") << 1;
        QTest::newRow("Zufall jeder Groesse") << 2;
        QTest::newRow("Anteile und Rueckstaende") << 3;
    }
    void musterWieDezimalform() {
        QFETCH(int, art);
        std::mt19937_64 zufall(2026 + art);
        std::uniform_real_distribution<double> gleich(0.0, 1.0);
        for (int n = 0; n < 100000; ++n) {
            double wert = 0;
            int stellen = 3;
            if (art == 0) {
                // Adding 0.5 before dividing puts a 5 right behind the last place kept: 2674
                // becomes 2.6745, a half at three places.
                wert = (static_cast<double>(zufall() % 2000000) + 0.5) / 1000.0;
            } else if (art == 1) {
                wert = (static_cast<double>(zufall() % 20000) + 0.5) / 100.0;
                stellen = 2;
            } else if (art == 2) {
                const std::uint64_t bits = zufall();
                std::memcpy(&wert, &bits, sizeof wert);
                // Zero to nine places, over bit patterns that include infinities, NaN and
                // magnitudes far beyond what a report shows.
                stellen = static_cast<int>(zufall() % 10);
            } else {
                // Scales a fraction below 1 by 1e-6 to 1e5. The remainder is turned into a double
                // before 6 is taken off, because an unsigned difference would wrap.
                wert = gleich(zufall) * std::pow(10.0, static_cast<double>(zufall() % 12) - 6);
                stellen = static_cast<int>(zufall() % 4);
            }
            if (n % 2)
                wert = -wert;
            const std::string neu = formatMuster(wert, stellen, ',');
            const std::string alt = referenz::formatMuster(wert, stellen, ',');
            if (neu != alt)
                QFAIL(qPrintable(QString("%1 to %2 places: %3 instead of %4")
                                     .arg(wert, 0, 'g', 17)
                                     .arg(stellen)
                                     .arg(QString::fromStdString(neu), QString::fromStdString(alt))));
        }
    }

    /// Every byte of the code page survives the trip to UTF-8 and back.
    void cp1252AlleBytes() {
        // The text contains a zero byte, so it has to travel with its length; as a C string it
        // would end at once.
        std::string alle;
        for (int b = 0; b < 256; ++b)
            alle += static_cast<char>(b);
        const std::string utf8 = vonCp1252(alle);
        // `fromUtf8` replaces malformed sequences with U+FFFD, so the bytes come back unchanged
        // only if `vonCp1252` wrote valid UTF-8.
        QVERIFY(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toUtf8() ==
                QByteArray(utf8.data(), static_cast<qsizetype>(utf8.size())));
        QCOMPARE(nachCp1252(utf8), alle);
    }

    void cp1252Zeichen_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<uint>("codepunkt");
        QTest::newRow("Euro") << 0x80 << 0x20ACu;
        // Code page 1252 assigns no character to 81, 8D, 8F, 90 and 9D. They map to the code point
        // of the same number, without which the round trip over all bytes would lose them.
        QTest::newRow("undefiniert 81") << 0x81 << 0x81u;
        QTest::newRow("undefiniert 8D") << 0x8D << 0x8Du;
        QTest::newRow("undefiniert 8F") << 0x8F << 0x8Fu;
        QTest::newRow("undefiniert 90") << 0x90 << 0x90u;
        QTest::newRow("undefiniert 9D") << 0x9D << 0x9Du;
        QTest::newRow("Anfuehrung") << 0x93 << 0x201Cu;
        QTest::newRow("Gedankenstrich") << 0x96 << 0x2013u;
        QTest::newRow("Y Trema") << 0x9F << 0x178u;
        // From A0 upwards byte and code point are the same number; the departures lie between 80
        // and 9F.
        QTest::newRow("geschuetztes Blank") << 0xA0 << 0xA0u;
        QTest::newRow("Mikro") << 0xB5 << 0xB5u;
        QTest::newRow("ae") << 0xE4 << 0xE4u;
        QTest::newRow("y Trema") << 0xFF << 0xFFu;
    }
    void cp1252Zeichen() {
        QFETCH(int, byte);
        QFETCH(uint, codepunkt);
        const std::string ein(1, static_cast<char>(byte));
        const std::string utf8 = vonCp1252(ein);
        const QString s = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        // One byte must become one UTF-16 unit; the access to `s.at(0)` below relies on it.
        QCOMPARE(s.size(), 1);
        QCOMPARE(static_cast<uint>(s.at(0).unicode()), codepunkt);
        QCOMPARE(nachCp1252(utf8), ein);
    }

    void nachCp1252Unbekannt_data() {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QByteArray>("erwartet");
        QTest::newRow("Text mit Umlaut") << QByteArray("Gr\xC3\xBCnmehl") << QByteArray("Gr\xFCnmehl");
        QTest::newRow("nicht im Zeichensatz") << QByteArray("a\xE2\x82\xB9z") << QByteArray("a?z");
        // The replacement is one question mark per character, not per byte.
        QTest::newRow("vier Bytes") << QByteArray("\xF0\x9F\x90\x9F") << QByteArray("?");
        // U+0080 has no place because byte 80 belongs to the euro sign; passing it through would
        // turn a control character into a currency sign.
        QTest::newRow("C1 ohne Platz") << QByteArray("\xC2\x80") << QByteArray("?");
        QTest::newRow("abgebrochen") << QByteArray("x\xC3") << QByteArray("x?");
        // Only the broken lead byte is replaced. The byte after it is read afresh, so the bracket
        // survives.
        QTest::newRow("falsches Folgebyte") << QByteArray("\xC3(") << QByteArray("?(");
    }
    void nachCp1252Unbekannt() {
        QFETCH(QByteArray, utf8);
        QFETCH(QByteArray, erwartet);
        // The view is built with an explicit length, so the conversion sees just the bytes of the
        // row, including an incomplete sequence at the end.
        const std::string r = nachCp1252(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
        QCOMPARE(QByteArray(r.data(), static_cast<qsizetype>(r.size())), erwartet);
    }
};

// Runs without an application object. On Unix, creating one adopts the locale of the environment,
// and `strtod` might then expect a comma where `wieMitProbeZufall` writes a point.
QTEST_APPLESS_MAIN(TstZahlen)
#include "tst_zahlen.moc"
