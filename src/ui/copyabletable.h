#pragma once
// A table whose cells go to a spreadsheet or a report as they stand: Ctrl+A
// selects every cell, also where a click selects only one, and Ctrl+C copies
// the whole selection, not just the current cell as a plain view would.

#include <QTableWidget>

namespace mirtal {

class TCopyableTable : public QTableWidget {
    Q_OBJECT

public:
    using QTableWidget::QTableWidget;

    // With the header: a copy starts with the header texts of the columns
    // copied, while the header is shown.
    void setCopiesHeader(bool copies) { copiesHeader_ = copies; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool copiesHeader_ = false;
};

// The selected cells as tab-separated text, one line per row (with
// `withHeader`, first the header texts of the columns that have a selected
// cell).
QString selectedCellsText(const QTableWidget& table, bool withHeader);

}  // namespace mirtal
