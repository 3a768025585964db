// The window's content without the program: the bare window (barewindow.cpp)
// with the controls the program shows at its first paint, made from plain Qt
// calls in the same places and fonts: the input page's six captions, two
// edits, four lists (the ratio list with its six items), the line and the two
// buttons, and the main menu with its three menus and their items. Nothing of
// the program is behind them: no catalogue, no icons, no handlers. The window
// against this is what the program itself adds; this against the bare window
// is what showing that content costs Qt. MIRTAL_WINDOW_SIZE as for the bare
// window.

#include "platform/qt/firstpaint.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <cstdio>

namespace {

QFont sized(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    return font;
}

template <typename Widget>
Widget* place(QWidget* page, int left, int top, int width, int height)
{
    auto* widget = new Widget(page);
    widget->setGeometry(left, top, width, height);
    return widget;
}

void caption(QWidget* page, const char* text, int left, int top, int width, int height)
{
    auto* label = place<QLabel>(page, left, top, width, height);
    label->setText(text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QComboBox* list(QWidget* page, int left, int top, int width, int height)
{
    auto* box = place<QComboBox>(page, left, top, width, height);
    box->setFont(sized(page->font(), 10));
    return box;
}

QWidget* inputPage(const QFont& formFont)
{
    auto* page = new QWidget;
    page->setFont(formFont);
    caption(page, "Частота вращения на входе коробки скоростей (подач), об/мин", 8, 8, 305, 33);
    place<QLineEdit>(page, 328, 12, 119, 24);
    caption(page, "Минимальная частота вращения на выходе коробки скоростей (подач), об/мин", 8, 48, 305, 33);
    place<QLineEdit>(page, 328, 52, 121, 24);
    caption(page, "Число скоростей", 8, 88, 121, 17);
    list(page, 326, 84, 121, 24)->addItems({"4", "6", "8", "9", "12", "16", "18", "24"});
    caption(page, "Показатель геометрической прогресии для коробки скоростей (подач)", 8, 112, 265, 33);
    list(page, 286, 116, 161, 24)
        ->addItems({"1,06 - вспомогательное", "1,12 - автоматы", "1,26 - универсальные", "1,41 - универсальные",
                    "1,56 - простые станки", "1,78 - простые станки"});
    caption(page, "Разложение скоростей по ступеням коробки скоростей (подач)", 8, 152, 305, 33);
    list(page, 326, 156, 121, 24);
    caption(page, "Структурный вариант", 8, 194, 144, 16);
    list(page, 326, 194, 121, 24);
    auto* line = place<QFrame>(page, 6, 231, 443, 2);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    place<QPushButton>(page, 240, 244, 97, 33)->setText("Расчет");
    place<QPushButton>(page, 352, 244, 97, 33)->setText("Очистить");
    return page;
}

void mainMenu(QMenuBar* bar)
{
    QMenu* file = bar->addMenu("&Файл");
    for (const char* item : {"Открыть…", "Сохранить", "Сохранить как…", "Экспорт таблиц…", "Печать результатов",
                             "Предварительный просмотр", "Настройка принтера"})
        file->addAction(item);
    file->addSeparator();
    file->addAction("Вы&ход");
    QMenu* service = bar->addMenu("&Сервис");
    for (const char* item : {"Проверка передач", "Подбор варианта", "Синтез передач"})
        service->addAction(item);
    bar->addMenu("&Помощь")->addAction("О программе");
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    mirtal::FirstPaintProbe::installIfAsked();
    int width = 0, height = 0;
    const QByteArray size = qgetenv("MIRTAL_WINDOW_SIZE");
    if (std::sscanf(size.constData(), "%dx%d", &width, &height) != 2 || width < 1 || height < 1) {
        std::fputs("mirtal_bare_form: MIRTAL_WINDOW_SIZE=WxH is needed\n", stderr);
        return 2;
    }
    QMainWindow window;
    window.setWindowTitle("Мирталь");
    const QFont formFont = sized(window.font(), 12);
    window.setFont(formFont);
    mainMenu(window.menuBar());
    auto* notebook = new QTabWidget;
    notebook->tabBar()->setFont(sized(formFont, 11));
    notebook->addTab(inputPage(formFont), "Исходные данные");
    notebook->addTab(new QWidget, "Графики скоростей");
    notebook->addTab(new QWidget, "Результаты расчета");
    window.setCentralWidget(notebook);
    window.setFixedSize(width, height);
    window.show();
    return QApplication::exec();
}
