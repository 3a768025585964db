#include "cli.h"
#include "drawing.h"
#include "languageoption.h"
#include "platform/qt/replacingfile.h"
#include "platform/qt/translation.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

const mirtal::Phrase OutOfMemory = TR("Cli", "не хватает памяти");

// The language for the whole run, in the program and in the drawing module;
// a --lang not offered is refused in the environment's language.
std::optional<int> chooseLanguage(const QStringList& arguments, const mirtal::cli::DrawingModule* drawing)
{
    const mirtal::Language environment = mirtal::languageOfEnvironment();
    mirtal::useLanguage(environment);
    const auto chosen = mirtal::cli::chosenLanguage(arguments);
    if (!chosen) {
        std::fprintf(stderr, "mirtal-calc: %s\n", chosen.why().toStdString().c_str());
        return mirtal::cli::ExitUsage;
    }
    if (*chosen != environment)
        mirtal::useLanguage(*chosen);
    if (drawing)
        drawing->useLanguage(*chosen);
    return std::nullopt;
}

void sayOutOfMemory()
{
    try {
        std::fprintf(stderr, "mirtal-calc: %s\n", mirtal::toUtf8(OutOfMemory).c_str());
    } catch (...) {
        std::fprintf(stderr, "mirtal-calc: %s\n", OutOfMemory.source);
    }
}

}  // namespace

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
                // Said before there is an application object to translate it.
                std::fprintf(stderr, "mirtal-calc: %s\n", module.why().c_str());
                return mirtal::cli::ExitFailed;
            }
            drawing = *module;
            app = drawing->createApplication(qtArgc, argv);
        } else {
            app = std::make_unique<QCoreApplication>(qtArgc, argv);
        }
        if (const std::optional<int> refused = chooseLanguage(arguments, drawing))
            return *refused;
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
        sayOutOfMemory();
        return mirtal::cli::ExitFailed;
    }
}
