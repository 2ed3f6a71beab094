#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

/// A test's own data folder: a fresh temporary folder with an "Input" folder in it, made the current directory,
/// since the program reads "Input" below the current directory. Given a fixture folder, every file in it is
/// copied into Input/ first. When it goes, the previous current directory comes back and the folder is removed.
///
/// The first step that fails is named in `fehler()` and the steps after it are left out, so a test checks once:
/// `QVERIFY2(d.fehler().isEmpty(), qPrintable(d.fehler()))`.
class Testdaten {
public:
    explicit Testdaten(const QString &fixture = {}) : m_vorher(QDir::currentPath()) {
        if (anlegen(fixture) && !QDir::setCurrent(m_ordner.path()))
            scheitern(QStringLiteral("cannot change to ") + m_ordner.path());
    }
    ~Testdaten() { QDir::setCurrent(m_vorher); }
    Testdaten(const Testdaten &) = delete;
    Testdaten &operator=(const Testdaten &) = delete;

    /// Empty while every step has succeeded, else what failed first.
    QString fehler() const { return m_fehler; }
    /// The temporary folder (the current directory).
    QString pfad() const { return m_ordner.path(); }
    /// Input/, or the file `datei` in it.
    QString input(const QString &datei = {}) const {
        return m_ordner.path() + "/Input" + (datei.isEmpty() ? "" : "/" + datei);
    }
    /// Copies the file `quelle` to Input/`datei`; false (and noted in `fehler()`) when that fails.
    bool kopiere(const QString &quelle, const QString &datei) {
        if (QFile::copy(quelle, input(datei)))
            return true;
        scheitern(QStringLiteral("cannot copy ") + quelle + QStringLiteral(" to ") + input(datei));
        return false;
    }

private:
    bool anlegen(const QString &fixture) {
        if (!m_ordner.isValid()) {
            scheitern(QStringLiteral("no temporary folder"));
            return false;
        }
        if (!QDir(m_ordner.path()).mkdir(QStringLiteral("Input"))) {
            scheitern(QStringLiteral("cannot make ") + input());
            return false;
        }
        if (!fixture.isEmpty())
            for (const QString &f : QDir(fixture).entryList(QDir::Files))
                if (!kopiere(fixture + QLatin1Char('/') + f, f))
                    return false;
        return true;
    }
    void scheitern(const QString &was) {
        if (m_fehler.isEmpty())
            m_fehler = was;
    }

    QString m_vorher;
    QTemporaryDir m_ordner;
    QString m_fehler;
};
