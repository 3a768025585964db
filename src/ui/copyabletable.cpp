/*
 * Turns a table's selection into tab-separated text and puts it on the clipboard. The key handler
 * takes over the platform's Copy and Select All shortcuts and leaves other keys to QTableWidget.
 */
#include "copyabletable.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>

#include <map>
#include <set>

namespace mirtal {

void TCopyableTable::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(
            selectedCellsText(*this, copiesHeader_ && !horizontalHeader()->isHidden()));
        event->accept();
        return;
    }
    // Straight to the selection model: the view's own Ctrl+A does nothing
    // where a click selects a single cell.
    if (event->matches(QKeySequence::SelectAll)) {
        // An empty table has no last cell to end the range at, so the selection stays as it is.
        if (rowCount() > 0 && columnCount() > 0)
            selectionModel()->select(
                QItemSelection(model()->index(0, 0), model()->index(rowCount() - 1, columnCount() - 1)),
                QItemSelectionModel::ClearAndSelect);
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

QString selectedCellsText(const QTableWidget& table, bool withHeader)
{
    // Sorted maps put the cells in row and column order, whatever order they were selected in.
    // Cells (2,1), (0,3) and (0,1) give two lines: columns 1 and 3 of row 0, then column 1 of row
    // 2.
    std::map<int, std::map<int, QString>> cells;
    std::set<int> columns;
    for (const QModelIndex& index : table.selectionModel()->selectedIndexes()) {
        cells[index.row()][index.column()] = index.data().toString();
        columns.insert(index.column());
    }
    QStringList lines;
    if (withHeader && !cells.empty()) {
        QStringList texts;
        for (const int col : columns) {
            const QTableWidgetItem* item = table.horizontalHeaderItem(col);
            // A column without a header item still adds an empty field, which keeps later headers
            // over their columns.
            texts << (item ? item->text() : QString());
        }
        lines << texts.join('\t');
    }
    for (const auto& [row, rowCells] : cells) {
        QStringList texts;
        for (const auto& [col, text] : rowCells)
            texts << text;
        lines << texts.join('\t');
    }
    return lines.join('\n');
}

}  // namespace mirtal
