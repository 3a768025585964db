#pragma once
// How the window tests, the soak test and the screenshot tool act as a user
// does, written once: a window opened on a catalogue with every message box
// it shows recorded, a pick through a list's popup, typing one character at a
// time (Cyrillic included), the text and pages of a PDF, and the test
// program's main.

#include "ui/form1.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAbstractItemView;
class QComboBox;
class QLineEdit;

namespace mirtal::testing {

struct ShownBox {
    QString title, text;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// The boxes a window or a dialog shows, its file dialogs and the main
// window's printer, each found as the child of its name.
MessageBoxes& messagesOf(QWidget& window);
FileChooser& fileChooserOf(QWidget& window);
TWindowPrinter& printerOf(TForm1& form);

// What the result on show was calculated from, as «Экспорт таблиц…» writes
// it at the head of its file; nothing while there is no result.
std::optional<RunInputs> resultInputs(TForm1& form);

// Every box the window (or a dialog with boxes of its own) shows goes to
// `boxes` instead of waiting for a user.
void recordBoxes(MessageBoxes& messages, std::vector<ShownBox>& boxes);
void recordBoxes(TForm1& form, std::vector<ShownBox>& boxes);
// The same, and a box with a button labelled `button` is answered by it.
void answerBoxes(TForm1& form, std::vector<ShownBox>& boxes, const QString& button);

// A new main window on the catalogue in `folder`, its boxes recorded, shown
// and active; false when the catalogue could not be opened or the window
// did not become active.
bool openWindow(std::unique_ptr<TForm1>& form, std::vector<ShownBox>& boxes, const std::string& folder);

// Opens the list and clicks the item at `index` (scrolled into view); false
// when the popup did not open or close again.
bool pickFromPopup(QComboBox& box, int index);
// The same by the item's text; false also when the list has no such item.
bool pickFromPopup(QComboBox& box, const QString& text);

// Opens the list's popup from the keyboard, as Alt+Down does on a focused
// list; returns the popup's view, which has the keys from then on, or
// nullptr when it did not open.
QAbstractItemView* openPopupByKey(QComboBox& box);

// Types into the edit as a user does, one key event a character: replacing
// its text, or after it.
void typeInto(QLineEdit& edit, const QString& text, bool replace = true);

// The number of pages of a PDF file, 0 when it cannot be read.
int pdfPages(const QString& path);
// The text pdftotext finds in it (with -layout when asked), empty when the
// tool is not installed.
QString pdfText(const QString& path, bool layout = false);

// The main of a window test program: the offscreen platform unless another
// is set, a settings folder of its own (the recent files never reach the
// user's), the program's own start-up settings, then the test's slots.
int runWindowTest(QObject& test, int argc, char** argv);

}  // namespace mirtal::testing

#define MIRTAL_WINDOW_TEST_MAIN(TestClass)                         \
    int main(int argc, char** argv)                                \
    {                                                              \
        TestClass test;                                            \
        return mirtal::testing::runWindowTest(test, argc, argv);   \
    }
