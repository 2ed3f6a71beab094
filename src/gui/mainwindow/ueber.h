#pragma once

#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace tarvelin {

struct Module1;

/// The about box: the logo, the program's name with its version, the maker line, the build date and the
/// credits, and "OK". Shown modeless from the main window's logo and modal from "&About".
class Ueber : public QDialog {
    Q_OBJECT
public:
    explicit Ueber(const Module1 &m, QWidget *parent = nullptr);

    QLabel *Picture1 = nullptr;
    QLabel *Label1 = nullptr;        ///< "Tarvelin " and the version
    QLabel *Label2 = nullptr;        ///< the maker-and-location line
    QLabel *Label3 = nullptr;        ///< the build date
    QLabel *Label4 = nullptr;        ///< the credits line
    QPushButton *Command1 = nullptr; ///< "OK"

public slots:
    void Command1_Click();

private:
    void Form_Load(const Module1 &m);
};

/// The program's logo drawn at `pixel` x `pixel`.
QPixmap logoBild(int pixel);

} // namespace tarvelin
