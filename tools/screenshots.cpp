// Takes the pictures of the window for the documentation: the three pages
// after the worked example, the check, the variant explorer, the tooth
// synthesis and the About box, as the screen shows them, in Russian or, with
// "en", in English.
// Run under a real X server, e.g. xvfb-run: screenshots DATA_DIR OUT_DIR [ru|en].

#include "driver/windowdriver.h"
#include "platform/qt/translation.h"
#include "ui/application.h"
#include "ui/form1.h"
#include "ui/languagechoice.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

// Finds the list by its object name and picks the item by the text it shows. A failed pick is only
// reported on stderr and the run goes on, so the later pictures then show the window without that
// choice.
void pick(QWidget* form, const char* name, const QString& text)
{
    if (!mirtal::testing::pickFromPopup(*form->findChild<QComboBox*>(name), text))
        std::fprintf(stderr, "screenshots: no pick of %s in %s\n", qPrintable(text), name);
}

// The ratio's item as the list shows it in the language.
void pickRatio(QWidget* form, const QString& item)
{
    auto* box = form->findChild<QComboBox*>("CBGeomProg");
    // findData matches the data stored with the item, not its visible text, so the same Russian
    // key finds the ratio when the list is shown in English.
    if (!mirtal::testing::pickFromPopup(*box, box->findData(item)))
        std::fprintf(stderr, "screenshots: no pick of %s in CBGeomProg\n", qPrintable(item));
}

void type(QWidget* form, const char* name, const QString& text)
{
    mirtal::testing::typeInto(*form->findChild<QLineEdit*>(name), text);
}

// Photographs the screen area under the window's frame, not the widget, so the picture includes
// the title bar, if there is one, and whatever lies on top.
void shoot(QWidget* window, const QString& path)
{
    // Waiting here keeps events running, which lets the window finish painting before the grab.
    QTest::qWait(400);
    const QRect frame = window->frameGeometry();
    QGuiApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).save(path);
    std::printf("%s\n", qPrintable(path));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The third argument is read only when argc is 4. Without it the language is Russian, and a
    // name that is not recognised leaves the optional empty, which ends in the usage message
    // below.
    const std::optional<mirtal::Language> language =
        argc == 4 ? mirtal::languageNamed(QString::fromLocal8Bit(argv[3])) : mirtal::Language::Russian;
    if ((argc != 3 && argc != 4) || !language) {
        std::fputs("usage: screenshots DATA_DIR OUT_DIR [ru|en]\n", stderr);
        return 2;
    }
    mirtal::useStartLanguage(language);
    mirtal::setUpApplication();
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);
    QDir::setCurrent(QString::fromLocal8Bit(argv[1]));

    mirtal::TForm1 form;
    if (!form.FormCreate())
        return 1;
    form.show();
    // Exposure is enough for a picture. Waiting for activation would fail on a bare X server,
    // where no window becomes active without a window manager.
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    type(&form, "EdVhod", "1450");
    type(&form, "EdMinVyh", "100");
    pick(&form, "CBNumbVel", "12");
    pickRatio(&form, "1,26 - универсальные");
    // The groups must multiply out to the speeds picked above: 3 x 2 x 2 = 12.
    pick(&form, "CBStupen", "3x2x2");
    pick(&form, "CBStructure", "1-3-2");
    shoot(&form, out + "/inputs.png");
    form.findChild<QPushButton*>("BBtnOK")->click();
    auto* notebook = form.findChild<QTabWidget*>("TabbedNotebook1");
    // No page is selected here: the picture relies on the button's click having brought the
    // diagrams forward.
    shoot(&form, out + "/diagrams.png");
    notebook->setCurrentIndex(2);
    shoot(&form, out + "/results.png");
    notebook->setCurrentIndex(0);

    // The timer has to be armed before the action is triggered, because trigger returns only after
    // the modal dialog closes. It fires inside the dialog's own event loop, and does nothing if no
    // dialog is up.
    QTimer::singleShot(500, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            shoot(dialog, out + "/check.png");
            // Closing the dialog is what lets the trigger call below return and the run continue.
            dialog->accept();
        }
    });
    form.findChild<QAction*>("miCheck")->trigger();

    QTimer::singleShot(500, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            shoot(dialog, out + "/explorer.png");
            dialog->reject();
        }
    });
    form.findChild<QAction*>("miExplore")->trigger();

    QTimer::singleShot(500, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            shoot(dialog, out + "/synthesis.png");
            // The drive's page, with a belt and an overlapping formula.
            if (auto* pages = dialog->findChild<QTabWidget*>("SettingsPages")) {
                pages->setCurrentIndex(1);
                if (auto* belt = dialog->findChild<QCheckBox*>("BeltCheck"))
                    belt->setChecked(true);
                if (auto* structure = dialog->findChild<QComboBox*>("StructureList"))
                    structure->setCurrentIndex(1);
                if (auto* formula = dialog->findChild<QLineEdit*>("FormulaEdit")) {
                    // Sizes with steps in brackets: 3(1) gives 0, 1, 2; 2(3) extends that to 0..5;
                    // 2(5) adds 5 to each, giving 5..10. Position 5 is reached twice, so 12
                    // combinations give 11 different speeds.
                    formula->setText("3(1)·2(3)·2(5)");
                    // setText does not emit editingFinished, so it is emitted by hand, as if the
                    // user had left the field.
                    emit formula->editingFinished();
                }
                shoot(dialog, out + "/synthesis-drive.png");
                pages->setCurrentIndex(0);
                shoot(dialog, out + "/synthesis-formula.png");
            }
            if (auto* tabs = dialog->findChild<QTabWidget*>("Drawings")) {
                tabs->setCurrentIndex(tabs->count() - 1);
                shoot(dialog, out + "/synthesis-strength.png");
                // grab renders the whole widget, including parts scrolled out of view, which the
                // screen picture above cannot show.
                if (auto* page = tabs->currentWidget()->findChild<QWidget*>("StrengthContents"))
                    page->grab().save(out + "/synthesis-strength-page.png");
            }
            dialog->reject();
        }
    });
    form.findChild<QAction*>("miSynthesis")->trigger();

    // The report through the print dialog's print to file, as a user prints it.
    mirtal::testing::printerOf(form).printer().setOutputFormat(QPrinter::PdfFormat);
    // The output file is set before the print action runs, so accepting the dialog prints to it.
    mirtal::testing::printerOf(form).printer().setOutputFileName(out + "/report.pdf");
    QTimer::singleShot(500, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            shoot(dialog, out + "/print-dialog.png");
            dialog->accept();
        }
    });
    form.findChild<QAction*>("miPrint")->trigger();
    std::printf("%s\n", qPrintable(out + "/report.pdf"));

    QTimer::singleShot(500, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        shoot(box, out + "/about.png");
        // The cast is not checked at run time: the About box has to stay a QDialog.
        static_cast<QDialog*>(box)->accept();
    });
    form.findChild<QAction*>("miAbout")->trigger();
    return 0;
}
