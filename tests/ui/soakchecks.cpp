// The checks after every action of a soak session: nothing left open, the
// boxes shown, the marker, the page, the inputs, both tables and the diagrams
// exactly as the model has them.

#include "soaksession.h"

#include "diagrams/diagrams.h"
#include "platform/qt/qpaintercanvas.h"
#include "platform/qt/qttext.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace mirtal::soak {

void SoakSession::verify()
{
    QVERIFY2(watcher_.unexpected.isEmpty(), qPrintable("unexpected dialog: " + watcher_.unexpected.join(", ")));
    QVERIFY(form_->isVisible());
    settle();
    if (QTest::currentTestFailed())
        return;
    verifyBoxes();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(form_->Tag, model_.tag);
    QCOMPARE(driver_.notebook()->currentIndex(), model_.page);
    const std::optional<RunInputs> inputs = testing::resultInputs(*form_);
    QCOMPARE(inputs.has_value(), model_.tag == 1);
    if (model_.tag == 1)
        QVERIFY(*inputs == model_.result->inputs);
    verifyInputs();
    if (QTest::currentTestFailed())
        return;
    verifyTables();
    if (QTest::currentTestFailed())
        return;
    verifyDiagrams();
}

// Whatever opened during the action has closed again. The offscreen platform
// has no window manager to hand the activation back to the main window when a
// popup or a dialog closes, so this does it.
void SoakSession::settle()
{
    QCoreApplication::processEvents();
    const auto others = [this] {
        QStringList open;
        for (const QWidget* widget : QApplication::topLevelWidgets())
            if (widget != form_.get() && widget->isVisible())
                open << nameOf(widget);
        return open;
    };
    QTRY_VERIFY2(others().isEmpty(), qPrintable("still open: " + others().join(", ")));
    QVERIFY2(!form_->menuBar()->activeAction(), "the menu bar still holds a menu");
    if (QApplication::activeWindow() != form_.get()) {
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
}

void SoakSession::verifyBoxes()
{
    const std::vector<ExpectedBox> expected = std::move(model_.boxes);
    const std::vector<ShownBox> seen = std::move(shown_);
    model_.boxes.clear();
    shown_.clear();
    if (seen.size() != expected.size()) {
        QStringList texts;
        for (const ShownBox& box : seen)
            texts << box.title + ": " + box.text;
        QFAIL(qPrintable(QString("%1 boxes shown, %2 expected: %3")
                             .arg(seen.size())
                             .arg(expected.size())
                             .arg(texts.join(" | "))));
    }
    for (std::size_t i = 0; i < seen.size(); ++i) {
        QCOMPARE(seen[i].title, expected[i].title);
        QCOMPARE(seen[i].text, expected[i].text);
        QCOMPARE(seen[i].icon, expected[i].icon);
        if (expected[i].buttons.isEmpty())
            QCOMPARE(seen[i].buttons.size(), 1);
        else
            QCOMPARE(seen[i].buttons, expected[i].buttons);
    }
}

void SoakSession::verifyInputs()
{
    QCOMPARE(driver_.edit(EditId::Vhod)->text(), toQString(model_.in));
    QCOMPARE(driver_.edit(EditId::MinVyh)->text(), toQString(model_.min));
    for (ListId id : {ListId::NumbVel, ListId::GeomProg, ListId::Stupen, ListId::Structure}) {
        const QComboBox* box = driver_.list(id);
        const ListState& state = model_.list(id);
        QStringList items;
        for (const Text& item : state.items)
            items << toQString(item);
        QStringList shownItems;
        for (int i = 0; i < box->count(); ++i)
            shownItems << box->itemText(i);
        if (shownItems != items)
            QFAIL(qPrintable(box->objectName() + ": " + shownItems.join(", ") + " instead of " + items.join(", ")));
        if (box->currentIndex() != state.selected)
            QFAIL(qPrintable(QString("%1 selects %2 instead of %3")
                                 .arg(box->objectName())
                                 .arg(box->currentIndex())
                                 .arg(state.selected)));
    }
}

void SoakSession::verifyTables()
{
    const auto mismatch = [](const char* table, int col, int row, const QString& shown, const QString& want) {
        return QString("%1 (%2, %3): «%4», expected «%5»").arg(table).arg(col).arg(row).arg(shown, want);
    };
    // The results page makes its tables when it is first shown or written:
    // until then the tables of the model must be as a fresh start has them.
    if (!driver_.made<QTableWidget>("StringGrid1")) {
        MemoryTable freshTeeth(6, ToothTableInitialRows);
        writeToothTableHeader(freshTeeth);
        QCOMPARE(model_.toothTable.rowCount(), freshTeeth.rowCount());
        for (int row = 0; row < freshTeeth.rowCount(); ++row)
            for (int col = 0; col < 6; ++col)
                QCOMPARE(model_.toothTable.cell(col, row), freshTeeth.cell(col, row));
        for (int row = 0; row < SpeedsTableRows; ++row)
            for (int col = 0; col < SpeedsTableCols; ++col)
                QVERIFY(model_.speedsTable.cell(col, row).empty());
        return;
    }
    const auto* speeds = driver_.child<QTableWidget>("StringGrid1");
    QCOMPARE(speeds->rowCount(), SpeedsTableRows);
    for (int row = 0; row < SpeedsTableRows; ++row)
        for (int col = 0; col < SpeedsTableCols; ++col) {
            const QString want = toQString(model_.speedsTable.cell(col, row));
            if (cellText(speeds, row, col) != want)
                QFAIL(qPrintable(mismatch("StringGrid1", col, row, cellText(speeds, row, col), want)));
        }
    // Row 0 of the tooth table is its header; the grid's rows follow it. The
    // grid only grows, so it may have rows beyond the run's: they are empty.
    const auto* teeth = driver_.child<QTableWidget>("StringGrid2");
    for (int col = 0; col < 6; ++col)
        QCOMPARE(teeth->horizontalHeaderItem(col)->text(), toQString(model_.toothTable.cell(col, 0)));
    QVERIFY(teeth->rowCount() + 1 >= model_.toothTable.rowCount());
    for (int row = 1; row <= teeth->rowCount(); ++row)
        for (int col = 0; col < 6; ++col) {
            const QString want = row < model_.toothTable.rowCount() ? toQString(model_.toothTable.cell(col, row)) : "";
            if (cellText(teeth, row - 1, col) != want)
                QFAIL(qPrintable(mismatch("StringGrid2", col, row, cellText(teeth, row - 1, col), want)));
        }
}

// The drawing of the result on show over `base`, or `base` alone. A line that
// leaves the paint box is cut where the box ends, and where it is cut moves
// its pixels: so for the screen the drawing is made as the window makes it, on
// a surface of the window's size with the box's place and clip.
QImage SoakSession::expectedDiagrams(const QImage& base, bool onScreen) const
{
    if (model_.tag != 1)
        return base;
    const QWidget* box = driver_.child<QWidget>("PaintBox1");
    const QRect place = onScreen ? QRect(box->mapTo(form_.get(), QPoint(0, 0)), box->size()) : box->rect();
    QImage surface(onScreen ? form_->size() : box->size(), QImage::Format_RGB32);
    QPainter painter(&surface);
    painter.drawImage(place.topLeft(), base);
    painter.setClipRect(place);
    painter.translate(place.topLeft());
    QPainterCanvas canvas(painter);
    drawDiagramsPage(canvas, static_cast<Int16>(box->height()), static_cast<Int16>(box->width()),
                     model_.result->design);
    painter.end();
    return surface.copy(place);
}

// Leaves both pictures in the temporary folder for a look at what differs.
QString SoakSession::keep(const QImage& shown, const QImage& expected) const
{
    const QString stem = QDir::temp().filePath(QString("mirtal-soak-%1").arg(seed_));
    shown.save(stem + "-shown.png");
    expected.save(stem + "-expected.png");
    QString what = model_.tag == 1 ? "the diagrams are not the result's" : "the diagrams page is not empty";
    if (model_.result) {
        const RunInputs& in = model_.result->inputs;
        what += QString(" (%1, %2, %3, %4, %5, %6)")
                    .arg(toQString(in.in), toQString(in.min), toQString(in.speeds), toQString(in.ratio),
                         toQString(in.decomposition), toQString(in.variant));
    }
    return what + "; see " + stem + "-*.png";
}

void SoakSession::verifyDiagrams()
{
    QImage shown, expected;
    bool same = false;
    if (model_.page == 1) {
        // What the screen shows, once the pending repaints are done.
        expected = expectedDiagrams(background_, true);
        same = QTest::qWaitFor([&] { return (shown = driver_.diagramsOnScreen()) == expected; }, 1000);
    } else {
        shown = driver_.diagramsRendered();
        QImage base = shown;
        base.fill(driver_.child<QWidget>("PaintBox1")->palette().color(QPalette::Window));
        expected = expectedDiagrams(base, false);
        same = shown == expected;
    }
    if (!same)
        QFAIL(qPrintable(keep(shown, expected)));
}

}  // namespace mirtal::soak
