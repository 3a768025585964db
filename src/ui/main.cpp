#include "form1.h"
#include "platform/qt/runtimedir.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

int main(int argc, char** argv)
{
    if (!mirtal::displayAvailable()) {
        std::fputs("Мирталь: нет дисплея. Запустите программу на рабочем столе "
                   "(или без экрана: xvfb-run mirtal).\n",
                   stderr);
        return 1;
    }
    mirtal::ensureRuntimeDir();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Мирталь");
    QApplication::setApplicationDisplayName("Мирталь");
    QApplication::setWindowIcon(QIcon(":/mirtal.png"));

    mirtal::TForm1 Form1;
    if (!Form1.FormCreate())
        return 1;
    Form1.show();
    return QApplication::exec();
}
