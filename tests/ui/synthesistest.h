#pragma once
// What the tests of the synthesis dialog share: the dialog's tables and lines
// compared with what the core gives for the same inputs, a cell edited as a
// user edits it, and designs slow enough to watch.

#include "calc/designfile.h"
#include "calc/synthesisproblem.h"
#include "calc/synthesistext.h"
#include "platform/qt/qttext.h"
#include "ui/synthesisdialog.h"
#include "windowtest.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace mirtal::testing {

inline const RunRequest WorkedExample{U"1450", U"100", Text(U"12"), Text(U"1,26 - универсальные"), Text(U"3x2x2"),
                                      Text(U"1-3-2")};

// What the core gives for the request.
inline Synthesis coreSynthesis(const RunRequest& request, const SynthesisSettings& settings)
{
    return synthesizeRun(calculate(request), settings);
}

inline SynthesisSettings withTeeth(const Text& teeth, SynthesisSettings settings = {})
{
    settings.teeth = teeth;
    return settings;
}

inline QStringList texts(const SynthesisRow& row)
{
    QStringList texts;
    for (const Text& cell : row)
        texts << toQString(cell);
    return texts;
}

// The header, then the rows.
inline std::vector<QStringList> coreTable(const SynthesisRow& header, const std::vector<SynthesisRow>& rows)
{
    std::vector<QStringList> table{texts(header)};
    for (const SynthesisRow& row : rows)
        table.push_back(texts(row));
    return table;
}

// The header and every row as the table shows them.
inline std::vector<QStringList> shownTable(const QTableWidget& table)
{
    std::vector<QStringList> rows(1);
    for (int col = 0; col < table.columnCount(); ++col)
        rows[0] << (table.horizontalHeaderItem(col) ? table.horizontalHeaderItem(col)->text() : QString());
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList texts;
        for (int col = 0; col < table.columnCount(); ++col)
            texts << (table.item(row, col) ? table.item(row, col)->text() : QString());
        rows.push_back(texts);
    }
    return rows;
}

inline QStringList listItems(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

template <typename T>
T* shown(TSynthesisDialog& dialog, const char* name)
{
    T* widget = dialog.findChild<T*>(name);
    if (!widget)
        qFatal("no control %s in the synthesis", name);
    return widget;
}

inline std::vector<QStringList> coreToothTable(const Synthesis& s)
{
    return coreTable(synthesisToothColumns(), synthesisToothRows(s));
}

// The dialog's tables, lines and split are those of the core's synthesis.
inline void expectShows(TSynthesisDialog& dialog, const Synthesis& expected)
{
    QCOMPARE(shownTable(*shown<QTableWidget>(dialog, "ToothTable")), coreToothTable(expected));
    QCOMPARE(shownTable(*shown<QTableWidget>(dialog, "SpeedsTable")),
             coreTable(synthesisSpeedColumns(expected.targetKind), synthesisSpeedRows(expected)));
    QCOMPARE(shown<QLabel>(dialog, "Verdict")->text(), toQString(verdictLine(expected)));
    if (expected.built())
        QCOMPARE(shown<QLabel>(dialog, "WorstLine")->text(), toQString(worstDeviationLine(expected)));
    QCOMPARE(dialog.synthesis().split, expected.split);
}

// The same, once the dialog has the answer: for a run that may take longer
// than the dialog waits before it goes on.
inline void expectShowsOnceDone(TSynthesisDialog& dialog, const Synthesis& expected)
{
    QTRY_COMPARE_WITH_TIMEOUT(shownTable(*shown<QTableWidget>(dialog, "ToothTable")), coreToothTable(expected), 20000);
    QTRY_COMPARE(shown<QLabel>(dialog, "Verdict")->text(), toQString(verdictLine(expected)));
    expectShows(dialog, expected);
}

// A tooth table's cell typed into as a user does: F2, the text, Enter. The
// keys go to the editor itself, wherever the platform's focus is.
inline void editCell(QTableWidget& table, int row, int col, const QString& text)
{
    // A cell opens once the answer under way has come: under the sanitizers
    // the weighing of the last cell typed may outlast the dialog's wait.
    QLineEdit* editor = nullptr;
    const auto visibleEditor = [&] {
        for (QLineEdit* line : table.viewport()->findChildren<QLineEdit*>())
            if (line->isVisible())
                return line;
        return static_cast<QLineEdit*>(nullptr);
    };
    // Called again by the wait once it holds, so an open editor is left open.
    const auto opened = [&] {
        if ((editor = visibleEditor()))
            return true;
        table.setFocus();
        table.setCurrentCell(row, col);
        QTest::keyClick(&table, Qt::Key_F2);
        return (editor = visibleEditor()) != nullptr;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(opened(), "no editor", 10000);
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

inline QByteArray threadName(const QString& task)
{
    QFile comm(task + "/comm");
    return comm.open(QIODevice::ReadOnly) ? comm.readAll() : QByteArray();
}

// The threads the process runs now under its own name: the main thread and
// every thread started without a name of its own, as the synthesis starts
// them; not Qt's, which name theirs ("Thread (pooled)" of the pool that
// converts images, "QtTest Watchdog").
inline int threadCount()
{
    const QByteArray own = threadName("/proc/self");
    int count = 0;
    const QDir tasks("/proc/self/task");
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        count += threadName(tasks.filePath(task)) == own;
    return count;
}

// Designs whose synthesis lasts at the widest teeth (least 12, sums up to
// 200, a feed box): 2 speeds as 1x1x1x1x2 at 1,06 runs until the search's
// work budget is spent (about half a second to a second here) and says so;
// 4 speeds as 1x1x1x2x2 takes about 40 ms at the default settings and half a
// second at the widest.
inline const QByteArray SlowSpeeds = "*\n2\n*\n1x1x1x1x2\n*\n4\n*\n1x1x1x2x2\n";
inline const QByteArray SlowVariants = "*\n5\n*\n1-2-3-4-5\n";
inline const RunRequest BudgetDesign{U"1450", U"31,5", Text(U"2"), Text(U"1,06 - вспомогательное"),
                                     Text(U"1x1x1x1x2"), Text(U"1-2-3-4-5")};
inline const RunRequest WidestSlowDesign{U"1450", U"31,5", Text(U"4"), Text(U"1,06 - вспомогательное"),
                                         Text(U"1x1x1x2x2"), Text(U"1-2-3-4-5")};

inline SynthesisSettings widestTeeth()
{
    SynthesisSettings s;
    s.minTeeth = 12;
    s.maxToothSum = 200;
    s.box = GearboxKind::Feed;
    return s;
}

// A design file of the request and the settings in `folder`, for the window to open.
inline QString designFile(const QTemporaryDir& folder, const RunRequest& request, const SynthesisSettings& settings)
{
    const QString path = folder.filePath("design.mirtal");
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    out.write(QByteArray::fromStdString(designFileText({request, settings})));
    return path;
}

}  // namespace mirtal::testing
