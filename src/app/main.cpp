#include "core/database/module1.h"
#include "gui/mainwindow/infoscreen.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    tarvelin::Module1 m;
    tarvelin::Infoscreen start(m);
    start.show();
    const int code = app.exec();
    return start.startFehlgeschlagen() ? 1 : code;
}
