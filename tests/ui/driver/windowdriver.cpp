/*
 * Works the main window the way a user would, through Qt events and the window's own actions.
 * Message boxes and file dialogs would block a test, so their interceptors stand in: boxes are
 * recorded or answered, and a file question gets a path at once. openWindow() gives the window
 * that most other helpers act on, and runWindowTest() prepares the process before any window
 * exists. resultInputs() reads the inputs of a result back from a real export.
 */
#include "windowdriver.h"

#include "platform/qt/qttext.h"

#include "platform/qt/runtimedir.h"
#include "ui/application.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QAction>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace mirtal::testing {

namespace {

// Looks at direct children only, so a child of the same name deeper inside a nested dialog is not
// taken by mistake. A missing child ends the process, which lets callers use the reference
// unchecked.
template <typename T>
T& childOf(QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(name, Qt::FindDirectChildrenOnly);
    if (!found)
        qFatal("no %s in the window", name);
    return *found;
}

}  // namespace

MessageBoxes& messagesOf(QWidget& window) { return childOf<MessageBoxes>(window, "MessageBoxes"); }
FileChooser& fileChooserOf(QWidget& window) { return childOf<FileChooser>(window, "FileChooser"); }
TWindowPrinter& printerOf(TForm1& form) { return childOf<TWindowPrinter>(form, "Printer"); }

void recordBoxes(TForm1& form, std::vector<ShownBox>& boxes) { recordBoxes(messagesOf(form), boxes); }

namespace {

// The fields of one line of the program's CSV: ";" between them, a field in
// quotes where it holds one, a quote doubled.
QStringList csvFields(const QString& line)
{
    // Starts with one empty field, so fields.back() is valid from the first character and an empty
    // line gives one empty field. The line a;"b;""c" gives two fields: a and b;"c.
    QStringList fields{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // Has to be tested before the plain quote below, which would otherwise end the quoted part
        // at the first of the two. The extra ++i skips the second quote.
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"')
            fields.back() += c, ++i;
        else if (c == '"')
            quoted = !quoted;
        else if (c == ';' && !quoted)
            fields << QString();
        else
            fields.back() += c;
    }
    return fields;
}

}  // namespace

std::optional<RunInputs> resultInputs(TForm1& form)
{
    if (form.Tag != 1)
        return std::nullopt;
    QTemporaryDir folder;
    const QString file = folder.filePath("result.csv");
    FileChooser& chooser = fileChooserOf(form);
    // Moved out for the export and put back before the file is opened, so the early returns
    // further down leave the chooser as it was.
    auto kept = std::move(chooser.interceptor);
    chooser.interceptor = [&](FilePurpose, const QString&) { return file; };
    // A look at the result is no export of the user's: the folder the next
    // export offers stays as it was.
    QSettings settings("mirtal", "mirtal");
    std::vector<std::pair<QString, QVariant>> before;
    for (const QString& key : settings.allKeys())
        before.emplace_back(key, settings.value(key));
    form.findChild<QAction*>("miExportTables")->trigger();
    // Clearing first also removes keys the export has added; writing the old values back would not
    // be enough for that.
    settings.clear();
    for (const auto& [key, value] : before)
        settings.setValue(key, value);
    chooser.interceptor = std::move(kept);
    QFile csv(file);
    if (!csv.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A line may hold a line break inside quotes: the six inputs follow the heading, each "label;value".
    const QStringList lines = QString::fromUtf8(csv.readAll()).split("\r\n");
    std::vector<Text> values;
    // Starts at 1 to skip the heading. A line without a second field gives an empty text, not an
    // error.
    for (qsizetype i = 1; i < lines.size() && values.size() < 6; ++i)
        values.push_back(fromQString(csvFields(lines[i]).value(1)));
    if (values.size() < 6)
        return std::nullopt;
    return RunInputs{values[0], values[1], values[2], values[3], values[4], values[5]};
}

void recordBoxes(MessageBoxes& messages, std::vector<ShownBox>& boxes)
{
    // Holds `boxes` by reference, so the vector must live as long as this interceptor can be
    // called.
    messages.interceptor = [&boxes](QMessageBox& box) {
        QStringList buttons;
        for (QAbstractButton* button : box.buttons())
            buttons << button->text();
        boxes.push_back({box.windowTitle(), box.text(), buttons, box.icon()});
    };
}

void answerBoxes(TForm1& form, std::vector<ShownBox>& boxes, const QString& button)
{
    // The label is copied into the interceptor, while `boxes` is held by reference. A box without
    // such a button is recorded and left unanswered.
    messagesOf(form).interceptor = [&boxes, button](QMessageBox& box) {
        QStringList buttons;
        QAbstractButton* answer = nullptr;
        for (QAbstractButton* b : box.buttons()) {
            buttons << b->text();
            if (b->text() == button)
                answer = b;
        }
        boxes.push_back({box.windowTitle(), box.text(), buttons, box.icon()});
        if (answer)
            answer->click();
    };
}

bool openWindow(std::unique_ptr<TForm1>& form, std::vector<ShownBox>& boxes, const std::string& folder)
{
    form = std::make_unique<TForm1>();
    // Comes before FormCreate(), so that boxes shown while the catalogue loads are recorded too.
    recordBoxes(*form, boxes);
    if (!form->FormCreate(folder))
        return false;
    form->show();
    return QTest::qWaitForWindowActive(form.get());
}

bool pickFromPopup(QComboBox& box, int index)
{
    box.showPopup();
    QAbstractItemView* view = box.view();
    if (!QTest::qWaitForWindowExposed(view->window()))
        return false;
    const QModelIndex item = view->model()->index(index, 0);
    // Must come before visualRect(): the rectangle is in viewport coordinates, and a click outside
    // the viewport would miss the item.
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    return QTest::qWaitFor([view] { return !view->isVisible(); });
}

bool pickFromPopup(QComboBox& box, const QString& text)
{
    const int index = box.findText(text);
    // The last comparison catches a click that closed the popup but chose another item. With
    // duplicate texts the first one is picked.
    return index >= 0 && pickFromPopup(box, index) && box.currentIndex() == index;
}

QAbstractItemView* openPopupByKey(QComboBox& box)
{
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* view = box.view();
    return QTest::qWaitForWindowExposed(view->window()) ? view : nullptr;
}

void typeInto(QLineEdit& edit, const QString& text, bool replace)
{
    edit.setFocus();
    if (replace) {
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Delete);
    } else {
        QTest::keyClick(&edit, Qt::Key_End);
    }
    // One key event per character: QTest's own typing turns text into Latin-1.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString(ch), {});
}

int pdfPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // [^s] keeps out the "/Type /Pages" nodes of the page tree. Latin-1 maps each byte to one
    // character, so binary parts of the file do no harm to the search.
    return static_cast<int>(QString::fromLatin1(file.readAll()).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

QString pdfText(const QString& path, bool layout)
{
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    if (tool.isEmpty())
        return {};
    QProcess process;
    // The "-" sends the text to standard output, which is read once the process has ended.
    process.start(tool, layout ? QStringList{"-layout", path, "-"} : QStringList{path, "-"});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

int runWindowTest(QObject& test, int argc, char** argv)
{
    // The platform is chosen when QApplication is constructed, so this has to be set before it.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ensureRuntimeDir();
    QTemporaryDir config;
    if (!config.isValid())
        qFatal("no folder for the settings");
    // Set before the application so that settings opened later land here. `config` is declared
    // before `app` and therefore outlives it; the folder is removed when this function returns.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication app(argc, argv);
    setUpApplication();
    return QTest::qExec(&test, argc, argv);
}

}  // namespace mirtal::testing
