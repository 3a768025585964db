#include "cli.h"
#include "platform/qt/runtimedir.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <new>

int main(int argc, char** argv)
{
    try {
        // Drawing into files needs a GUI application object, never a display,
        // whatever platform the environment names.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        mirtal::ensureRuntimeDir();
        // Qt's own options (-platform, -display …) are not this program's:
        // the application object sees the program name alone.
        int qtArgc = 1;
        QGuiApplication app(qtArgc, argv);
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        // The option parser's own messages in the program's language.
        QTranslator qtTexts;
        if (qtTexts.load(QLocale(QLocale::Russian), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qtTexts);
        return mirtal::cli::runCli(arguments, stdin, stdout, stderr);
    } catch (const std::bad_alloc&) {
        std::fputs("mirtal-calc: не хватает памяти\n", stderr);
        return mirtal::cli::ExitFailed;
    }
}
