// The titles the desktop shows for the program's windows, read back from the
// X server: they must be the captions alone. Runs on a real X server (Xvfb),
// since only a desktop platform hands titles to a window manager.

#include "calc/designfile.h"
#include "driver/windowdriver.h"
#include "ui/application.h"
#include "ui/form1.h"
#include "windowtest.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace mirtal;

class TitleTest : public mirtal::testing::WindowTest {
    Q_OBJECT

private:
    // The window's name as the X server holds it for the window manager.
    static QString desktopTitle(QWidget& window)
    {
        const QString xprop = QStandardPaths::findExecutable("xprop");
        if (xprop.isEmpty())
            qFatal("xprop (x11-utils) is needed to read window titles");
        QProcess process;
        // In the C locale of a bare login xprop writes the title's bytes as escapes.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LC_ALL", "C.UTF-8");
        process.setProcessEnvironment(environment);
        process.start(xprop, {"-id", QString::number(window.winId()), "_NET_WM_NAME"});
        process.waitForFinished();
        const QString out = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
        const qsizetype open = out.indexOf('"');
        return open < 0 ? out : out.mid(open + 1, out.lastIndexOf('"') - open - 1);
    }

private slots:
    // Without a window manager no window becomes active: shown is enough here.
    void init()
    {
        form = std::make_unique<TForm1>();
        QVERIFY(form->FormCreate(MIRTAL_DATA_DIR));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    void theMainWindowIsTitledByItsCaption() { QCOMPARE(desktopTitle(*form), QString("Мирталь")); }

    void theMainWindowNamesTheDesignFileOpen()
    {
        QTemporaryDir folder;
        QFile file(folder.filePath("пример.mirtal"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(designFileText(
            {{U"1450", U"100", Text(U"12"), Text(U"1,26 - универсальные"), Text(U"3x2x2"), Text(U"1-3-2")}, {}})));
        file.close();
        QVERIFY(form->openDesign(file.fileName()));
        QTRY_COMPARE(desktopTitle(*form), QString("пример.mirtal — Мирталь"));
        child<QLineEdit>("EdMinVyh")->setText("90");
        QTRY_COMPARE(desktopTitle(*form), QString("пример.mirtal* — Мирталь"));
    }

    void anErrorBoxIsTitledByItsCaptionAlone()
    {
        QString title;
        mirtal::testing::messagesOf(*form).interceptor = [&](QMessageBox& box) {
            box.show();
            if (QTest::qWaitForWindowExposed(&box))
                title = desktopTitle(box);
            box.close();
        };
        child<QAction>("miPrint")->trigger();
        QCOMPARE(title, QString("Error"));
    }

    void theAboutBoxIsTitledByItsCaptionAlone()
    {
        QString title;
        QTimer::singleShot(0, this, [&] {
            QWidget* box = nullptr;
            QTRY_VERIFY((box = QApplication::activeModalWidget()) != nullptr);
            if (QTest::qWaitForWindowExposed(box))
                title = desktopTitle(*box);
            static_cast<QDialog*>(box)->reject();
        });
        child<QAction>("miAbout")->trigger();
        QCOMPARE(title, QString("О программе"));
    }
};

MIRTAL_WINDOW_TEST_MAIN(TitleTest)

#include "title_test.moc"
