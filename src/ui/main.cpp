#include "application.h"
#include "form1.h"
#include "platform/qt/firstpaint.h"
#include "platform/qt/replacingfile.h"
#include "platform/qt/runtimedir.h"
#include "settings.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <new>
#include <string_view>

// Out of memory anywhere ends the program with a word instead of an abort.
int main(int argc, char** argv)
try {
    mirtal::failWritesBeyondFileSizeLimit();
    // Answered before anything needs a display: packagers and scripts ask from a terminal.
    if (std::any_of(argv + 1, argv + argc, [](const char* arg) { return std::string_view(arg) == "--version"; })) {
        std::printf("mirtal (Мирталь) %s\n", mirtal::ProgramVersion);
        return 0;
    }
    if (!mirtal::displayAvailable()) {
        std::fputs("Мирталь: нет дисплея. Запустите программу на рабочем столе "
                   "(или без экрана: xvfb-run mirtal).\n",
                   stderr);
        return 1;
    }
    mirtal::ensureRuntimeDir();
    QApplication app(argc, argv);
    mirtal::FirstPaintProbe::installIfAsked();
    mirtal::setUpApplication();
    // Qt's own dialogs (print, page setup) speak the program's language.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Russian), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    mirtal::TForm1 Form1;
    if (!Form1.FormCreate())
        return 1;
    Form1.show();
    // `mirtal FILE`, as the desktop starts it for a design file; Qt has
    // taken its own options out of the arguments by now.
    QStringList files = QApplication::arguments().mid(1);
    if (!files.isEmpty() && files.constFirst() == "--")
        files.removeFirst();
    if (!files.isEmpty())
        Form1.openDesign(files.constFirst());
    return QApplication::exec();
} catch (const std::bad_alloc&) {
    std::fputs("Мирталь: не хватает памяти.\n", stderr);
    return 1;
}
