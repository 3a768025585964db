// The About box: made once, closed by Enter, and links that open the
// addresses their shortcut files hold, never the files themselves.

#include "driver/windowdriver.h"
#include "ui/about.h"
#include "ui/paintbox.h"
#include "ui/application.h"
#include "ui/datafolder.h"
#include "ui/form1.h"
#include "windowtest.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace mirtal;

// Takes the addresses the program hands the desktop to open, in its place.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    // Registers the open slot by name for each scheme. QDesktopServices::openUrl then calls that
    // slot instead of starting a browser or mail program, so the slot's name and its QUrl argument
    // must stay as they are here.
    UrlCatcher()
    {
        for (const char* scheme : Schemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    // The handlers are global to the process and point at this object, so they are taken back
    // before it dies. This also happens when a failed check leaves a test early.
    ~UrlCatcher() override
    {
        for (const char* scheme : Schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    // Addresses in the order they came; two openings of the same address give two entries.
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }

private:
    // "file" is in the list so that handing the desktop a shortcut file itself is caught too, and
    // then shows up as a wrong address.
    static constexpr const char* Schemes[] = {"http", "https", "mailto", "file"};
};

// Works on the window, message boxes and child lookup of the base class; each test function and
// data row gets a window of its own from init.
class AboutTest : public mirtal::testing::WindowTest {
    Q_OBJECT

private slots:
    void init() { openOnShippedCatalogue(); }
    void cleanup() { form.reset(); }

    // Opens the box twice through the same menu action. The first round has to create it, the
    // second has to show the same object again.
    void theAboutBoxIsCreatedOnceAndClosedByEnter()
    {
        QVERIFY(!form->findChild<TAboutBox*>("AboutBox"));
        for (int round = 0; round < 2; ++round) {
            bool seen = false;
            // The timer must be set before the action is triggered: trigger() returns only once
            // the modal box is closed, so these checks run inside the box's own event loop.
            QTimer::singleShot(0, this, [&] {
                QWidget* box = nullptr;
                QTRY_VERIFY((box = QApplication::activeModalWidget()) != nullptr);
                // Whatever fails below, the box must not stay open and block the test.
                const auto closeBox = qScopeGuard([box] {
                    if (box->isVisible())
                        static_cast<QDialog*>(box)->reject();
                });
                // Focus and key presses count only in an active window, so activation is waited
                // for before focusWidget() is used.
                QVERIFY(QTest::qWaitForWindowActive(box));
                QCOMPARE(box->windowTitle(), QString("О программе"));
                QCOMPARE(box->size(), QSize(395, 266));
                QCOMPARE(box->focusWidget()->objectName(), QString("OKButton"));
                // Set before the key press, as the last step that needs the box open. A failed
                // check above leaves only the lambda, so the flag stays false and the outer test
                // notices.
                seen = true;
                QTest::keyClick(box->focusWidget(), Qt::Key_Return);
            });
            child<QAction>("miAbout")->trigger();
            QVERIFY(seen);
            // The box is still found after closing: Enter hides it and does not destroy it.
            QVERIFY(!form->findChild<TAboutBox*>("AboutBox")->isVisible());
        }
        QCOMPARE(form->findChildren<TAboutBox*>().size(), 1);
        QVERIFY(!(form->findChild<TAboutBox*>("AboutBox")->windowFlags() & Qt::WindowCloseButtonHint));
    }

    // A plain dialog or widget is not taken for one of ours by a cast by type.
    void aCastByTypeTellsOurClassesFromTheirBases()
    {
        // Both are children of the form, so findChildren would return the dialog if it matched by
        // the QDialog base instead of by the class's own meta-object.
        QDialog plain(form.get());
        QWidget widget(form.get());
        QVERIFY(form->findChildren<TAboutBox*>().isEmpty());
        QVERIFY(qobject_cast<TPaintBox*>(&widget) == nullptr);
        // The counterpart: a real paint box passes the same cast, so the null above comes from the
        // type and not from a cast that fails for everything.
        QVERIFY(qobject_cast<TPaintBox*>(child<QWidget>("PaintBox1")) != nullptr);
    }

    // Two ways to have no address: a file with the right section but no URL line, and a name with
    // no file behind it. Both must return false without a message.
    void aLinkWithoutItsFileOrAnAddressInItDoesNothing()
    {
        QTemporaryDir folder;
        QFile noAddress(folder.filePath("kel_e.url"));
        QVERIFY(noAddress.open(QIODevice::WriteOnly));
        noAddress.write("[InternetShortcut]\r\nIconIndex=0\r\n");
        noAddress.close();
        const QString before = QDir::currentPath();
        QDir::setCurrent(folder.path());
        // Declared after the folder, so it runs first on leaving: the working folder is restored
        // before the temporary one is removed.
        const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
        UrlCatcher desktop;
        QVERIFY(!TAboutBox::openShortcut("kel_e.url"));
        QVERIFY(!TAboutBox::openShortcut("kel.url"));
        QVERIFY(desktop.opened.isEmpty());
        QVERIFY(boxes.empty());
    }

    void eachLinkOpensTheAddressItsShortcutHolds_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("address");
        QTest::newRow("e-mail") << "Label1" << "mailto:mirtal@example.org";
        QTest::newRow("web page") << "Label2" << "https://example.org/mirtal/";
    }

    // The shortcut names are looked up from the working folder, so the shipped data folder is made
    // current before the box opens and the label is clicked.
    void eachLinkOpensTheAddressItsShortcutHolds()
    {
        QFETCH(QString, link);
        QFETCH(QString, address);
        const QString before = QDir::currentPath();
        QDir::setCurrent(MIRTAL_DATA_DIR);
        const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
        UrlCatcher desktop;
        QTimer::singleShot(0, this, [&] {
            QWidget* box = nullptr;
            QTRY_VERIFY((box = QApplication::activeModalWidget()) != nullptr);
            // A click on a link need not close the box, so it is always rejected here; otherwise
            // trigger() below would not return.
            const auto closeBox = qScopeGuard([box] { static_cast<QDialog*>(box)->reject(); });
            QTest::mouseClick(box->findChild<QLabel*>(link), Qt::LeftButton);
        });
        child<QAction>("miAbout")->trigger();
        // Compares the whole list, so a second opening or a file address fails as surely as a
        // wrong address.
        QCOMPARE(desktop.opened, QList<QUrl>{QUrl(address)});
    }

    // The working folder wins whenever it has the file. With the file in neither, the path in the
    // installed folder is still expected, and opening it then finds nothing.
    void aLinkFileComesFromTheWorkingFolderElseTheInstalledOne_data()
    {
        QTest::addColumn<bool>("here");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("fromWorking");
        QTest::newRow("in both") << true << true << true;
        QTest::newRow("only here") << true << false << true;
        QTest::newRow("only installed") << false << true << false;
        QTest::newRow("nowhere: nothing to open") << false << false << false;
    }

    void aLinkFileComesFromTheWorkingFolderElseTheInstalledOne()
    {
        QFETCH(bool, here);
        QFETCH(bool, installed);
        QFETCH(bool, fromWorking);
        QTemporaryDir working, data;
        for (const auto& [folder, present] : {std::pair{&working, here}, std::pair{&data, installed}})
            if (present) {
                // Opening for writing creates an empty file, which is enough because the choice
                // depends on the file being there and not on its content.
                QFile file(folder->filePath("kel.url"));
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
        QCOMPARE(dataFilePath("kel.url", working.path(), data.path()),
                 (fromWorking ? working : data).filePath("kel.url"));
    }

    void aShortcutGivesOnlyTheWebOrMailAddressOfItsUrlLine_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("address");  // empty: nothing to open
        QTest::newRow("web page") << QByteArray("[InternetShortcut]\r\nURL=https://example.org/mirtal/\r\n")
                                  << "https://example.org/mirtal/";
        QTest::newRow("e-mail") << QByteArray("[InternetShortcut]\nURL=mailto:mirtal@example.org\n")
                                << "mailto:mirtal@example.org";
        // Section and key match in any case, blanks around both are dropped, and only the first
        // "=" splits the line: "b=c" stays in the address.
        QTest::newRow("lone CR, lower-case key, blanks")
            << QByteArray("[internetshortcut]\r url = http://example.org/a?b=c \r") << "http://example.org/a?b=c";
        // BASEURL ends in "URL" but is another key in another section, so its address must not be
        // taken. The mark before the first bracket must not hide a section either.
        QTest::newRow("byte-order mark, Windows' other section")
            << QByteArray("\xEF\xBB\xBF[DEFAULT]\r\nBASEURL=https://wrong.example/\r\n[InternetShortcut]\r\n"
                          "URL=https://example.org/\r\nIDList=\r\n")
            << "https://example.org/";
        QTest::newRow("URL outside the shortcut section") << QByteArray("[DEFAULT]\nURL=https://example.org/\n")
                                                         << "";
        QTest::newRow("no section") << QByteArray("URL=https://example.org/\n") << "";
        QTest::newRow("no URL line") << QByteArray("[InternetShortcut]\nIconIndex=0\n") << "";
        QTest::newRow("empty file") << QByteArray() << "";
        QTest::newRow("empty address") << QByteArray("[InternetShortcut]\nURL=\n") << "";
        QTest::newRow("a local file") << QByteArray("[InternetShortcut]\nURL=file:///etc/passwd\n") << "";
        QTest::newRow("a script") << QByteArray("[InternetShortcut]\nURL=javascript:alert(1)\n") << "";
        QTest::newRow("ftp") << QByteArray("[InternetShortcut]\nURL=ftp://example.org/\n") << "";
        QTest::newRow("relative address") << QByteArray("[InternetShortcut]\nURL=example.org\n") << "";
        QTest::newRow("web without host") << QByteArray("[InternetShortcut]\nURL=http:///mirtal\n") << "";
        QTest::newRow("mail without address") << QByteArray("[InternetShortcut]\nURL=mailto:\n") << "";
        QTest::newRow("blank in the host") << QByteArray("[InternetShortcut]\nURL=https://exa mple.org/\n") << "";
        // The search stops at the first URL line: a refused address there is not replaced by a
        // good one further down.
        QTest::newRow("the first URL line decides")
            << QByteArray("[InternetShortcut]\nURL=file:///etc/passwd\nURL=https://example.org/\n") << "";
        // The length is passed because the data begins with a zero byte, where a plain C string
        // would end. One is taken off for the terminator that sizeof counts.
        static const char binary[] = "\x00\xFF\xFE[\x01]\nURL\x00=https://example.org/";
        QTest::newRow("binary") << QByteArray(binary, sizeof binary - 1) << "";
    }

    void aShortcutGivesOnlyTheWebOrMailAddressOfItsUrlLine()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, address);
        const std::optional<QUrl> url = shortcutUrl(bytes);
        QCOMPARE(url ? url->toString() : QString(), address);
    }
};

MIRTAL_WINDOW_TEST_MAIN(AboutTest)

#include "about_test.moc"
