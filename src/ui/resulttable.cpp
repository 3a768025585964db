/*
 * Shows results in a read-only table whose rows can be coloured and whose selection can be copied
 * as tab-separated text. The marking methods and alignCells change only items that already exist,
 * so the cells must be filled first. keyPressEvent handles Copy and Select All itself and leaves
 * other keys to the base class. The size methods work from the font, header and contents, and
 * sizeHint uses them once rowsWanted_ is positive.
 */
#include "resulttable.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>

#include <algorithm>

#include <map>
#include <set>

namespace mirtal {

const QColor TResultTable::BeyondLimit(255, 214, 214);
const QColor TResultTable::Given(214, 228, 255);
const QColor TResultTable::Coincident(255, 240, 196);

TResultTable::TResultTable(CopiedHeader header, QWidget* parent) : QTableWidget(parent), header_(header)
{
    verticalHeader()->hide();
    // heightFor counts with the same row height, so the two must change together.
    verticalHeader()->setDefaultSectionSize(textRowHeight());
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Tab goes on to the next control, as everywhere else in a dialog; the
    // arrows walk the cells.
    setTabKeyNavigation(false);
}

QString TResultTable::selectedCellsText() const
{
    // Ordered containers put rows and columns in table order, whatever order the cells were
    // selected in.
    std::map<int, std::map<int, QString>> cells;
    std::set<int> columns;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        cells[index.row()][index.column()] = index.data().toString();
        columns.insert(index.column());
    }
    QStringList lines;
    auto line = [&](auto textOf) {
        QStringList texts;
        for (const int col : columns)
            texts << textOf(col);
        lines << texts.join('\t');
    };
    // An empty selection gives empty text, not a header line alone.
    if (header_ == CopiedHeader::With && !horizontalHeader()->isHidden() && !columns.empty())
        line([this](int col) {
            const QTableWidgetItem* item = horizontalHeaderItem(col);
            return item ? item->text() : QString();
        });
    // Each line covers every column selected in any row, so columns stay aligned when pasted.
    // Selecting row 0, column 1 and row 2, column 3 gives two lines of two fields, each with one
    // field empty; row 1 is left out.
    for (const auto& [row, texts] : cells)
        line([&texts = texts](int col) {
            const auto found = texts.find(col);
            return found == texts.end() ? QString() : found->second;
        });
    return lines.join('\n');
}

// Sets only the background: a tip from an earlier mark stays, while a later mark replaces the
// colour.
void TResultTable::markBeyondLimit(int row)
{
    for (int col = 0; col < columnCount(); ++col)
        if (QTableWidgetItem* cell = item(row, col))
            cell->setBackground(BeyondLimit);
}

void TResultTable::markCoincident(int row, const QString& tip)
{
    for (int col = 0; col < columnCount(); ++col)
        if (QTableWidgetItem* cell = item(row, col)) {
            cell->setBackground(Coincident);
            cell->setToolTip(tip);
        }
}

void TResultTable::markGiven(int row, const QString& tip)
{
    for (int col = 0; col < columnCount(); ++col)
        if (QTableWidgetItem* cell = item(row, col)) {
            cell->setBackground(Given);
            cell->setToolTip(tip);
        }
}

void TResultTable::alignCells()
{
    // The first column is centred and the rest are right-aligned, so that the ends of their
    // numbers line up.
    for (int row = 0; row < rowCount(); ++row)
        for (int col = 0; col < columnCount(); ++col)
            if (QTableWidgetItem* cell = item(row, col))
                cell->setTextAlignment(col == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
}

int TResultTable::textRowHeight() const { return fontMetrics().height() + 4; }

int TResultTable::heightFor(int rows) const
{
    // For 5 rows of 20 pixels, a header of 24 and a frame of 1 this gives 24 + 100 + 2 + 2 = 128.
    return horizontalHeader()->sizeHint().height() + rows * textRowHeight() + 2 * frameWidth() + 2;
}

int TResultTable::contentsWidth() const
{
    // Room for a vertical scroll bar is counted in even when none is shown. Each column then takes
    // the wider of its contents and its header.
    int width = 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    for (int col = 0; col < columnCount(); ++col)
        width += std::max(sizeHintForColumn(col), horizontalHeader()->sectionSizeHint(col));
    return width;
}

QSize TResultTable::sizeHint() const
{
    return rowsWanted_ > 0 ? QSize(contentsWidth(), heightFor(rowsWanted_)) : QTableWidget::sizeHint();
}

void TResultTable::keyPressEvent(QKeyEvent* event)
{
    // Returning here keeps the base class from doing its own copy, which would replace this text
    // on the clipboard.
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(selectedCellsText());
        event->accept();
        return;
    }
    // Straight to the selection model: the view's own Ctrl+A does nothing
    // where a click selects a single cell.
    if (event->matches(QKeySequence::SelectAll)) {
        // An empty table has no corner cells to span, so nothing is selected, though the key still
        // counts as handled.
        if (rowCount() > 0 && columnCount() > 0)
            selectionModel()->select(
                QItemSelection(model()->index(0, 0), model()->index(rowCount() - 1, columnCount() - 1)),
                QItemSelectionModel::ClearAndSelect);
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

}  // namespace mirtal
