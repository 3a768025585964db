#include "cli.h"
#include "drawing.h"
#include "platform/qt/replacingfile.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

int main(int argc, char** argv)
{
    try {
        mirtal::failWritesBeyondFileSizeLimit();
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        // Qt's own options (-platform, -display …) are not this program's:
        // the application object sees the program name alone.
        int qtArgc = 1;
        std::unique_ptr<QCoreApplication> app;
        const mirtal::cli::DrawingModule* drawing = nullptr;
        if (mirtal::cli::mayDraw(arguments)) {
            const auto module = mirtal::cli::drawingModule();
            if (!module) {
                std::fprintf(stderr, "mirtal-calc: %s\n", module.why().c_str());
                return mirtal::cli::ExitFailed;
            }
            drawing = *module;
            app = drawing->createApplication(qtArgc, argv);
        } else {
            app = std::make_unique<QCoreApplication>(qtArgc, argv);
        }
        const int status = mirtal::cli::runCli(arguments, stdin, stdout, stderr);
        if (drawing) {
            // Every file is written and closed by now. Taking the GUI
            // application object down would start fontconfig afresh only to
            // free what the process is about to give back whole.
            std::fflush(stdout);
            std::fflush(stderr);
            std::_Exit(status);
        }
        return status;
    } catch (const std::bad_alloc&) {
        std::fputs("mirtal-calc: не хватает памяти\n", stderr);
        return mirtal::cli::ExitFailed;
    }
}
