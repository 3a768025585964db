#include "windowdriver.h"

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
#include <QTemporaryDir>
#include <QTest>

namespace mirtal::testing {

void recordBoxes(TForm1& form, std::vector<ShownBox>& boxes) { recordBoxes(form.messages(), boxes); }

void recordBoxes(MessageBoxes& messages, std::vector<ShownBox>& boxes)
{
    messages.interceptor = [&boxes](QMessageBox& box) {
        QStringList buttons;
        for (QAbstractButton* button : box.buttons())
            buttons << button->text();
        boxes.push_back({box.windowTitle(), box.text(), buttons, box.icon()});
    };
}

void answerBoxes(TForm1& form, std::vector<ShownBox>& boxes, const QString& button)
{
    form.messages().interceptor = [&boxes, button](QMessageBox& box) {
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
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    return QTest::qWaitFor([view] { return !view->isVisible(); });
}

bool pickFromPopup(QComboBox& box, const QString& text)
{
    const int index = box.findText(text);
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
    return static_cast<int>(QString::fromLatin1(file.readAll()).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

QString pdfText(const QString& path, bool layout)
{
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    if (tool.isEmpty())
        return {};
    QProcess process;
    process.start(tool, layout ? QStringList{"-layout", path, "-"} : QStringList{path, "-"});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

int runWindowTest(QObject& test, int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ensureRuntimeDir();
    QTemporaryDir config;
    if (!config.isValid())
        qFatal("no folder for the settings");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication app(argc, argv);
    setUpApplication();
    return QTest::qExec(&test, argc, argv);
}

}  // namespace mirtal::testing
