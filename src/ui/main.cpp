#include "application.h"
#include "form1.h"
#include "platform/qt/firstpaint.h"
#include "platform/qt/replacingfile.h"
#include "platform/qt/runtimedir.h"
#include "programoptions.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <new>

// Out of memory anywhere ends the program with a word instead of an abort.
int main(int argc, char** argv)
try {
    mirtal::failWritesBeyondFileSizeLimit();
    // Answered before anything needs a display: packagers and scripts ask from a terminal.
    if (const int status = mirtal::answerWithoutWindow(argc, argv); status >= 0)
        return status;
    if (!mirtal::displayAvailable()) {
        std::fputs("Мирталь: нет дисплея. Запустите программу на рабочем столе "
                   "(или без экрана: xvfb-run mirtal).\n",
                   stderr);
        return 1;
    }
    mirtal::ensureRuntimeDir();
    QApplication app(argc, argv);
    const mirtal::ProgramCommand command = mirtal::readProgramArguments(QApplication::arguments());
    if (command.kind == mirtal::ProgramCommand::Kind::Usage)
        return mirtal::refuseUsage(command);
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
    if (!command.file.isEmpty())
        Form1.openDesign(command.file);
    return QApplication::exec();
} catch (const std::bad_alloc&) {
    std::fputs("Мирталь: не хватает памяти.\n", stderr);
    return 1;
}
