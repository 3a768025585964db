// The window's sizes as the desktop gets them: with every widget a native
// window of its own, the X server's geometry of each, read back by xwininfo.

#include "driver/windowdriver.h"
#include "windowtest.h"

#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

using namespace mirtal;

class NativeSizeTest : public mirtal::testing::WindowTest {
    Q_OBJECT

private:
    // The size of the widget's own native window, as the X server has it.
    static QSize serverSize(QWidget& widget)
    {
        const QString xwininfo = QStandardPaths::findExecutable("xwininfo");
        if (xwininfo.isEmpty())
            qFatal("xwininfo (x11-utils) is needed to read window sizes");
        QProcess process;
        process.start(xwininfo, {"-id", QString::number(widget.winId())});
        process.waitForFinished();
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        static const QRegularExpression width(R"(Width: (\d+))"), height(R"(Height: (\d+))");
        return {width.match(out).captured(1).toInt(), height.match(out).captured(1).toInt()};
    }

private slots:
    void init()
    {
        form = std::make_unique<TForm1>();
        QVERIFY(form->FormCreate(MIRTAL_DATA_DIR));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    void theClientAreaBelowTheMenuIsTheFormsAndEveryPageInsideIt()
    {
        QVERIFY(form->testAttribute(Qt::WA_NativeWindow) || qEnvironmentVariableIsSet("QT_USE_NATIVE_WINDOWS"));
        QCOMPARE(serverSize(*notebook()), QSize(465, 324));
        const int menu = serverSize(*form->menuBar()).height();
        QVERIFY(menu > 0);
        QCOMPARE(serverSize(*form), QSize(465, 324 + menu));
        // Each page as it is shown.
        const char* pages[] = {"TabPage1", "TabPage2", "TabPage3"};
        for (int index = 0; index < 3; ++index) {
            notebook()->setCurrentIndex(index);
            QTRY_COMPARE(serverSize(*child<QWidget>(pages[index])), QSize(455, 293));
            if (index == 1)
                QTRY_COMPARE(serverSize(*child<QWidget>("PaintBox1")), QSize(455, 293));
        }
        QCOMPARE(serverSize(*notebook()), QSize(465, 324));
    }
};

int main(int argc, char** argv)
{
    qputenv("QT_USE_NATIVE_WINDOWS", "1");
    NativeSizeTest test;
    return mirtal::testing::runWindowTest(test, argc, argv);
}

#include "nativesize_test.moc"
