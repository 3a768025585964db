#include "platform/qt/runtimedir.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

// Tests that paint need a GUI application object, never a display; test
// discovery runs this too, before ctest's environment applies.
int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    mirtal::ensureRuntimeDir();
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
