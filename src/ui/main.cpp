#include "application.h"
#include "form1.h"
#include "languagechoice.h"
#include "platform/qt/firstpaint.h"
#include "platform/qt/replacingfile.h"
#include "platform/qt/runtimedir.h"
#include "programoptions.h"

#include <QApplication>

#include <cstdio>
#include <new>

// Out of memory anywhere ends the program with a word instead of an abort.
int main(int argc, char** argv)
try {
    mirtal::failWritesBeyondFileSizeLimit();
    // Answered before anything needs a display: packagers and scripts ask from a terminal.
    if (const int status = mirtal::answerWithoutWindow(argc, argv); status >= 0)
        return status;
    if (!mirtal::displayAvailable())
        return mirtal::refuseWithoutDisplay(argc, argv);
    mirtal::ensureRuntimeDir();
    QApplication app(argc, argv);
    // The language first, then every text in it; Qt has taken its own
    // options out of the arguments by now.
    const QStringList arguments = QApplication::arguments();
    mirtal::useStartLanguage(mirtal::readProgramArguments(arguments).language);
    const mirtal::ProgramCommand command = mirtal::readProgramArguments(arguments);
    if (command.kind == mirtal::ProgramCommand::Kind::Usage)
        return mirtal::refuseUsage(command);
    mirtal::FirstPaintProbe::installIfAsked();
    mirtal::setUpApplication();

    mirtal::TForm1 Form1;
    if (!Form1.FormCreate())
        return 1;
    Form1.show();
    // `mirtal FILE`, as the desktop starts it for a design file.
    if (!command.file.isEmpty())
        Form1.openDesign(command.file);
    return QApplication::exec();
} catch (const std::bad_alloc&) {
    // Nothing may be allocated now, so not even a translation is looked up.
    std::fputs(mirtal::language() == mirtal::Language::English ? "Mirtal: out of memory.\n"
                                                               : "Мирталь: не хватает памяти.\n",
               stderr);
    return 1;
}
