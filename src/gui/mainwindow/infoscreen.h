#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <memory>

namespace tarvelin {

struct Module1;
class Hauptform;

/// The start screen, the program's first window: name, version and build date, START, EXIT and the hidden
/// SIMPLE. START and SIMPLE load and show the main window, which this screen then owns for the rest of the run.
/// It has no title bar and stands in the middle of the screen.
class Infoscreen : public QWidget {
    Q_OBJECT
public:
    explicit Infoscreen(Module1 &m, QWidget *parent = nullptr);
    ~Infoscreen() override;

    /// The texts of `Label2` and `Label3`, which report headers print; no window is needed to read them.
    static QString herstellerzeile();
    static QString versionsdatum(const Module1 &m);

    /// The main window once START or SIMPLE has loaded it; null before, and after a failed start.
    Hauptform *hauptform() const { return m_hauptform.get(); }
    /// True when the main window could not load its data; the program then ends with a non-zero code.
    bool startFehlgeschlagen() const { return m_fehlgeschlagen; }

public slots:
    void Command1_Click();
    void SimpleButton_Click();
    void Command2_Click();

signals:
    /// EXIT ended the program.
    void programmBeendet();

public:
    void setVisible(bool sichtbar) override;

private:
    QLabel *Picture1 = nullptr;
    QLabel *Label1 = nullptr;            ///< "Tarvelin " and the version
    QLabel *Label2 = nullptr;            ///< the maker-and-location line
    QLabel *Label3 = nullptr;            ///< the build date
    QLabel *Label4 = nullptr;            ///< the credits line
    QPushButton *Command1 = nullptr;     ///< "START"
    QPushButton *Command2 = nullptr;     ///< "EXIT"
    QPushButton *SimpleButton = nullptr; ///< "SIMPLE", never shown

    void Form_Load();

    Module1 &m_m;
    std::unique_ptr<Hauptform> m_hauptform;
    bool m_fehlgeschlagen = false;
};

} // namespace tarvelin
