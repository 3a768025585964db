// «Сохранить отчёт…» of the synthesis dialog: the file chosen gets the design
// report of the synthesis on show, a PDF or an OpenDocument text by its
// extension; a file that cannot be written is named and the old one stays.

#include "driver/windowdriver.h"
#include "ui/designreportsaver.h"
#include "ui/filechooser.h"
#include "ui/synthesisdialog.h"
#include "synthesistest.h"
#include "windowtest.h"

#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace mirtal;
using namespace mirtal::testing;

// Opens the synthesis dialog over the worked example and saves its report, once through the button
// and once by calling the saver directly.
class DesignReportTest : public mirtal::testing::WindowTest {
    Q_OBJECT

private slots:
    void init() { openOnShippedCatalogue(); }
    void cleanup() { form.reset(); }

    // The dialog offers both forms; the file's extension chooses.
    void savesTheReportAsTheExtensionChooses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");  // of the file written
        // The first bytes tell the two forms apart: a PDF begins with its own mark, and an
        // OpenDocument text is a ZIP package, which begins with PK.
        QTest::newRow("pdf") << "проект.pdf" << QByteArray("%PDF");
        QTest::newRow("odt") << "проект.odt" << QByteArray("PK");
        // The extension counts in any case.
        QTest::newRow("upper case") << "ПРОЕКТ.ODT" << QByteArray("PK");
    }

    // The dialog is answered with a path in a temporary folder, and the file is read back only
    // after the work in the dialog is done.
    void savesTheReportAsTheExtensionChooses()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        enterWorkedExample();
        QTemporaryDir folder;
        const QString target = folder.filePath(name);
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            FilePurpose asked{};
            // The interceptor refers to local variables, so it may be called only while this
            // lambda is running.
            mirtal::testing::fileChooserOf(dialog).interceptor = [&](FilePurpose purpose, const QString&) {
                asked = purpose;
                return target;
            };
            QPushButton* button = in<QPushButton>(dialog, "SaveReportButton");
            QCOMPARE(button->text(), QString("Сохранить отчёт…"));
            QVERIFY(button->isEnabled());
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(asked, FilePurpose::SaveDesignReport);
        }));
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().startsWith(start));
        // Only the PDF is searched for text; for the other form the opening bytes are the whole
        // check.
        if (start == "%PDF") {
            const QString text = mirtal::testing::pdfText(target);
            // The middle line is a full worked speed: the product of the four gear pairs gives
            // 100,36, which is 0,36 % above the required 100. The report must describe the same
            // synthesis as the dialog shows.
            for (const char* expected :
                 {"Мирталь — кинематический расчёт и расчёт на прочность",
                  "n1 = 1450 · 54/53 · 36/35 · 23/90 · 23/89 = 100,36 об/мин, +0,36 %", "Сумма межосевых расстояний"})
                QVERIFY2(text.contains(QString(expected)), expected);
        }
        QVERIFY(boxes.empty());
    }

    // Two failures, each with one message and no file: a folder that does not exist, and an
    // extension that is neither of the two forms.
    void aReportThatCannotBeWrittenIsNamed()
    {
        enterWorkedExample();
        QTemporaryDir folder;
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            std::vector<ShownBox> shown;
            // The dialog's messages are recorded in a list of their own, so the counts below are
            // for this saver alone.
            recordBoxes(messagesOf(dialog), shown);
            auto* saver = dialog.findChild<DesignReportSaver*>("DesignReportSaver");
            QVERIFY(saver);
            const QString missing = folder.filePath("no such folder/проект.odt");
            QVERIFY(!saver->save(missing));
            QCOMPARE(shown.size(), std::size_t(1));
            QVERIFY(shown[0].text.contains(missing));
            QVERIFY(!QFile::exists(missing));
            const QString other = folder.filePath("проект.docx");
            QVERIFY(!saver->save(other));
            // The count goes on from the first failure. This message must name both allowed
            // extensions as well as the refused path.
            QCOMPARE(shown.size(), std::size_t(2));
            QVERIFY(shown[1].text.contains(".pdf") && shown[1].text.contains(".odt") && shown[1].text.contains(other));
            QVERIFY(!QFile::exists(other));
        }));
    }

    // Nothing built, no report.
    void isOfferedOnlyWhenTheSynthesisBuiltABox()
    {
        enterWorkedExample();
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            // With at least 40 teeth on a gear and at most 80 in a pair, only 40 and 40 fit, a
            // ratio of 1, so the speed cannot be brought down from 1450 to 100.
            typeNumber(*in<QSpinBox>(dialog, "MinTeethSpin"), 40);
            typeNumber(*in<QSpinBox>(dialog, "MaxSumSpin"), 80);
            QVERIFY(!dialog.synthesis().built());
            QVERIFY(!in<QPushButton>(dialog, "SaveReportButton")->isEnabled());
            // A sum of 200 allows pairs such as 40 and 160. The button must come back by itself
            // once a box can be built again.
            typeNumber(*in<QSpinBox>(dialog, "MaxSumSpin"), 200);
            QVERIFY(in<QPushButton>(dialog, "SaveReportButton")->isEnabled());
        }));
    }
};

MIRTAL_WINDOW_TEST_MAIN(DesignReportTest)

#include "designreport_test.moc"
