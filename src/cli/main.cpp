#include "cli.h"
#include "platform/qt/runtimedir.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    // Drawing into files needs a GUI application object, never a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    mirtal::ensureRuntimeDir();
    QGuiApplication app(argc, argv);
    return mirtal::cli::runCli(app.arguments(), stdin, stdout, stderr);
}
