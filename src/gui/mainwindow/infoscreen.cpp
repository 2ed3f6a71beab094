/*
 * Builds the start screen from positions in twips, fills its labels from Module1 and starts or
 * ends the program through its buttons. Command1_Click is the one path to the main window: it
 * creates and loads it, then either shows it and closes the start screen or records the failure
 * and quits. SimpleButton_Click only sets a mode flag before taking the same path. Module1 is held
 * by reference and must outlive the screen.
 */
#include "gui/mainwindow/infoscreen.h"

#include "core/database/module1.h"
#include "core/database/programminfo.h"
#include "gui/common/fenstertasten.h"
#include "gui/common/handcursor.h"
#include "gui/common/twips.h"
#include "gui/mainwindow/hauptform.h"
#include "gui/mainwindow/ueber.h"

#include <QCoreApplication>

namespace tarvelin {

Infoscreen::Infoscreen(Module1 &m, QWidget *parent) : QWidget(parent), m_m(m) {
    setObjectName(QStringLiteral("Infoscreen"));
    setWindowTitle(QString());
    setFixedSize(twips(6600), twips(3600));
    ohneTitelleiste(*this);

    Picture1 = logoFeld(this, 360, 1800);
    Label1 = angabenzeile(this, "Label1", 2520, 360, 480);
    titelschrift(*Label1, 1.6);
    Label2 = angabenzeile(this, "Label2", 2520, 960, 480);
    Label3 = angabenzeile(this, "Label3", 2520, 1560, 300);
    Label3->setText(QStringLiteral("Version"));
    Label4 = angabenzeile(this, "Label4", 2520, 1920, 600);

    auto knopf = [this](const char *name, const char *text, int left) {
        auto *b = new QPushButton(QLatin1String(text), this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(twips(left), twips(2880), twips(1440), twips(420));
        return b;
    };
    Command1 = knopf("Command1", "START", 2520);
    SimpleButton = knopf("SimpleButton", "SIMPLE", 3720);
    SimpleButton->hide();
    Command2 = knopf("Command2", "EXIT", 4920);
    Command1->setDefault(true);

    Handcursor::anbringen(this, {QStringLiteral("Command1"), QStringLiteral("Command2")}, m_m);
    connect(Command1, &QPushButton::clicked, this, &Infoscreen::Command1_Click);
    connect(SimpleButton, &QPushButton::clicked, this, &Infoscreen::SimpleButton_Click);
    connect(Command2, &QPushButton::clicked, this, &Infoscreen::Command2_Click);
    new Fenstertasten(this);

    // Comes last, because Form_Load writes into labels that must exist by then; it also replaces
    // the "Version" text given to Label3 above.
    Form_Load();
}

// Stands here and not in the header, where Hauptform is only declared: unique_ptr needs the
// complete type to delete it.
Infoscreen::~Infoscreen() = default;

QString Infoscreen::herstellerzeile() {
    // The qualifier is needed: inside the class the plain name finds this member, not the function
    // of the namespace.
    return QString::fromStdString(tarvelin::herstellerzeile());
}

QString Infoscreen::versionsdatum(const Module1 &m) {
    return QString::fromStdString(m.Versionsdatum);
}

void Infoscreen::Form_Load() {
    Label1->setText(QStringLiteral("Tarvelin ") + QString::fromStdString(m_m.Versionsnummer));
    Label2->setText(herstellerzeile());
    Label3->setText(versionsdatum(m_m));
    Label4->setText(QString::fromStdString(creditszeile()));
}

void Infoscreen::setVisible(bool sichtbar) {
    // Placed before it appears, so that the window system and Qt agree where it stands.
    if (sichtbar && !isVisible())
        mittigStellen(*this);
    QWidget::setVisible(sichtbar);
}

void Infoscreen::Command1_Click() {
    if (m_hauptform)
        return;
    m_hauptform = std::make_unique<Hauptform>(m_m);
    if (!m_hauptform->Form_Load()) {
        // The message naming the file has been shown; without its data the program cannot go on. The caller of
        // the event loop turns startFehlgeschlagen() into the exit code.
        m_hauptform.reset();
        m_fehlgeschlagen = true;
        close();
        QCoreApplication::quit();
        return;
    }
    // The main window takes the start screen's place in the middle of the screen.
    mittigStellen(*m_hauptform);
    m_hauptform->show();
    m_m.Fischfutter2.leeren();
    m_hauptform->zeigeKomponentenlisten();
    // Closed only now that the main window is visible; by default Qt ends the program when its
    // last visible window closes.
    close();
}

void Infoscreen::SimpleButton_Click() {
    m_m.EinfacherModus = true;
    Command1_Click();
}

void Infoscreen::Command2_Click() {
    // Emitted before closing, so that directly connected receivers run before the event loop is
    // told to quit.
    emit programmBeendet();
    close();
    QCoreApplication::quit();
}

} // namespace tarvelin
