// The floor of the window's start-up: a Qt window of the same kind and
// nothing else (a main window holding a notebook of three empty pages),
// built with the same flags, timed to its first paint by the same probe.

#include "platform/qt/firstpaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QTabWidget>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    mirtal::FirstPaintProbe::installIfAsked();
    QMainWindow window;
    auto* notebook = new QTabWidget;
    for (const char* title : {"Исходные данные", "Графики скоростей", "Результаты расчета"})
        notebook->addTab(new QWidget, title);
    window.setCentralWidget(notebook);
    window.show();
    return QApplication::exec();
}
