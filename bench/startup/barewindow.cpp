// The floor of the window's start-up: a Qt window of the same kind and
// nothing else, built with the same flags, timed to its first paint by the
// same probe. Like the program's main window it is titled «Мирталь», holds a
// notebook of three pages under the program's tab captions, in the program's
// fonts (12 pixels, 11 on the tabs), and opens at the size of the window it
// is compared with: MIRTAL_WINDOW_SIZE=WxH, which the comparison reads off
// the program's own first run. The pages are empty.

#include "platform/qt/firstpaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <cstdio>

namespace {

QFont sized(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    return font;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    mirtal::FirstPaintProbe::installIfAsked();
    int width = 0, height = 0;
    const QByteArray size = qgetenv("MIRTAL_WINDOW_SIZE");
    if (std::sscanf(size.constData(), "%dx%d", &width, &height) != 2 || width < 1 || height < 1) {
        std::fputs("mirtal_bare_window: MIRTAL_WINDOW_SIZE=WxH is needed\n", stderr);
        return 2;
    }
    QMainWindow window;
    window.setWindowTitle("Мирталь");
    const QFont formFont = sized(window.font(), 12);
    window.setFont(formFont);
    auto* notebook = new QTabWidget;
    notebook->tabBar()->setFont(sized(formFont, 11));
    for (const char* title : {"Исходные данные", "Графики скоростей", "Результаты расчета"})
        notebook->addTab(new QWidget, title);
    window.setCentralWidget(notebook);
    window.setFixedSize(width, height);
    window.show();
    return QApplication::exec();
}
