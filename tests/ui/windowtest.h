#pragma once
// The fixture of the window tests: a main window on the shipped catalogue,
// the controls found by their names, and the user's ways of filling them in.

#include "calc/calcstate.h"
#include "diagrams/diagrams.h"
#include "platform/qt/qpaintercanvas.h"
#include "ui/form1.h"
#include "ui/synthesisdialog.h"
#include "driver/windowdriver.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace mirtal::testing {

// What the diagrams draw of the window's record: its groups, speeds and steps.
inline Design drawnFrom(const TCalcState& record)
{
    Design design;
    for (int i = 1; i <= record.GroupCount; ++i)
        design.groups.push_back({record.GroupSize[i], record.GroupChar[i], record.GroupReduction[i]});
    design.speedCount = record.SpeedCount;
    design.totalSteps = record.TotalSteps;
    return design;
}

class WindowTest : public QObject {
    Q_OBJECT

protected:
    void openOnShippedCatalogue()
    {
        CalcState = TCalcState();
        boxes.clear();
        QVERIFY(openWindow(form, boxes, MIRTAL_DATA_DIR));
    }

    std::unique_ptr<TForm1> form;
    std::vector<ShownBox> boxes;

    template <typename T>
    T* child(const char* name)
    {
        T* widget = form->findChild<T*>(name);
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }

    QTabWidget* notebook() { return child<QTabWidget>("TabbedNotebook1"); }
    QTableWidget* speedsTable() { return child<QTableWidget>("StringGrid1"); }
    QTableWidget* toothTable() { return child<QTableWidget>("StringGrid2"); }

    // A pick as the user makes it: open the list and click the item.
    void pick(const char* listName, const QString& text)
    {
        QVERIFY2(pickFromPopup(*child<QComboBox>(listName), text),
                 qPrintable(QString("%1: no pick of %2").arg(listName, text)));
    }

    void type(const char* editName, const QString& text)
    {
        typeInto(*child<QLineEdit>(editName), text);
    }

    // A new window over a catalogue of our own, written into `folder`.
    void restartWithCatalogue(const QTemporaryDir& folder, const QByteArray& speeds, const QByteArray& variants)
    {
        for (const auto& [name, bytes] : {std::pair{"mirtal.sk", speeds}, std::pair{"mirtal.ss", variants}}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        QVERIFY(openWindow(form, boxes, folder.path().toStdString()));
    }

    // Both speeds typed and the four lists picked, in the order of the page.
    void enterDesign(const QString& in, const QString& min, const QString& speeds, const QString& ratio,
                     const QString& decomposition, const QString& variant)
    {
        type("EdVhod", in);
        type("EdMinVyh", min);
        pick("CBNumbVel", speeds);
        pick("CBGeomProg", ratio);
        pick("CBStupen", decomposition);
        pick("CBStructure", variant);
    }

    void enterWorkedExample() { enterDesign("1450", "100", "12", "1,26 - универсальные", "3x2x2", "1-3-2"); }

    // The synthesis dialog opened from the menu, `use` run on it, and closed.
    bool withSynthesis(const std::function<void(TSynthesisDialog&)>& use)
    {
        bool seen = false;
        QTimer::singleShot(0, this, [&] {
            QWidget* widget = nullptr;
            QTRY_VERIFY((widget = QApplication::activeModalWidget()) != nullptr);
            auto* dialog = qobject_cast<TSynthesisDialog*>(widget);
            QVERIFY(dialog);
            const auto close = qScopeGuard([dialog] {
                if (dialog->isVisible())
                    QTest::mouseClick(dialog->findChild<QPushButton*>("CloseButton"), Qt::LeftButton);
            });
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            seen = true;
            use(*dialog);
        });
        child<QAction>("miSynthesis")->trigger();
        return seen;
    }

    template <typename T>
    static T* in(TSynthesisDialog& dialog, const char* name)
    {
        T* widget = dialog.findChild<T*>(name);
        if (!widget)
            qFatal("no control %s in the synthesis", name);
        return widget;
    }

    // A number typed into a spin box; Enter takes it and leaves the dialog open.
    static void typeNumber(QSpinBox& spin, int value)
    {
        spin.setFocus();
        QTest::keyClick(&spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&spin, QString::number(value));
        QTest::keyClick(&spin, Qt::Key_Return);
    }

    QString cell(QTableWidget* table, int row, int col)
    {
        const QTableWidgetItem* item = table->item(row, col);
        return item ? item->text() : QString();
    }

    // What the diagrams page shows, and what the drawing code gives for the
    // same state on an image of the same size.
    QImage paintBoxImage() { return child<QWidget>("PaintBox1")->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QImage expectedDiagrams(bool drawn)
    {
        QWidget* box = child<QWidget>("PaintBox1");
        QImage image = paintBoxImage();
        image.fill(box->palette().color(QPalette::Window));
        if (drawn) {
            QPainter painter(&image);
            QPainterCanvas canvas(painter);
            drawDiagramsPage(canvas, static_cast<Int16>(box->height()), static_cast<Int16>(box->width()),
                             drawnFrom(CalcState));
        }
        return image;
    }
};

}  // namespace mirtal::testing
