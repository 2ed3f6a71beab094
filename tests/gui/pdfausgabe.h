#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>

// Reading back what a test printed into a PDF file, with the poppler tools.

/// The standard output of the program `name`, empty when it cannot be run or fails.
inline QString programm(const QString &name, const QStringList &argumente) {
    QProcess p;
    p.start(name, argumente);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

/// The text of each page of a PDF file.
inline QStringList seitentexte(const QString &pdf) {
    QStringList seiten = programm("pdftotext", {"-layout", pdf, "-"}).split(QLatin1Char('\f'));
    if (!seiten.isEmpty() && seiten.last().trimmed().isEmpty())
        seiten.removeLast();
    return seiten;
}

/// The number of pages of a PDF file, -1 when it cannot be read.
inline int seitenzahl(const QString &pdf) {
    const auto m = QRegularExpression("Pages:\\s+(\\d+)").match(programm("pdfinfo", {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

/// Width and height in points of page `n` (from 1).
inline QSizeF seitengroesse(const QString &pdf, int n) {
    const QString info = programm("pdfinfo", {"-f", QString::number(n), "-l", QString::number(n), pdf});
    const auto m = QRegularExpression("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+)").match(info);
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

/// A word of a PDF page with its box in points.
struct Pdfwort {
    QString text;
    double links = 0, rechts = 0, oben = 0;
};

/// The words of a PDF file line by line: the words of one page at one height, from left to right; the lines in
/// the order of their pages and heights.
inline QList<QList<Pdfwort>> wortzeilen(const QString &pdf) {
    QList<QList<Pdfwort>> zeilen;
    const QRegularExpression wort(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">([^<]*)</word>");
    const QString bbox = programm("pdftotext", {"-bbox", pdf, "-"});
    int ersteZeileDerSeite = 0;
    for (const QString &zeile : bbox.split(QLatin1Char('\n'))) {
        if (zeile.contains(QLatin1String("<page ")))
            ersteZeileDerSeite = int(zeilen.size());
        const auto m = wort.match(zeile);
        if (!m.hasMatch())
            continue;
        const Pdfwort w{m.captured(4), m.captured(1).toDouble(), m.captured(3).toDouble(), m.captured(2).toDouble()};
        int z = ersteZeileDerSeite;
        while (z < zeilen.size() && qAbs(zeilen[z].first().oben - w.oben) > 1 && zeilen[z].first().oben < w.oben)
            ++z;
        if (z == zeilen.size() || qAbs(zeilen[z].first().oben - w.oben) > 1)
            zeilen.insert(z, QList<Pdfwort>());
        auto &woerter = zeilen[z];
        int i = 0;
        while (i < woerter.size() && woerter[i].links < w.links)
            ++i;
        woerter.insert(i, w);
    }
    return zeilen;
}
