#pragma once
// A table of results (the window's two, the check's, the synthesis's): read
// only unless a cell is made editable, Tab leaves it and the arrows move
// inside it, Ctrl+A selects every cell, also where a click selects only one,
// Ctrl+C hands the whole selection to a spreadsheet or a report as it stands,
// not just the current cell as a plain view would, and rows beyond the limit
// (or given by the user) are shaded alike in every dialog.

#include <QColor>
#include <QTableWidget>

namespace mirtal {

// Whether a copy starts with the header texts of the columns copied (while
// the header is shown).
enum class CopiedHeader { Without, With };

class TResultTable : public QTableWidget {
    Q_OBJECT

public:
    TResultTable(CopiedHeader header, QWidget* parent);

    // The selected cells as tab-separated text, one line per row. Every line
    // has a field for each column that has a selected cell in any row, empty
    // where its own cell is not selected, so that a ragged selection still
    // lands column under column.
    QString selectedCellsText() const;

    // The row shaded as a speed beyond the limit.
    void markBeyondLimit(int row);
    static const QColor BeyondLimit;
    // The row shaded as numbers the user gave, saying so in its tooltip.
    void markGiven(int row, const QString& tip);
    static const QColor Given;
    // The row shaded as a speed more than one combination of pairs makes.
    void markCoincident(int row, const QString& tip);
    static const QColor Coincident;

    // The first column centred, the numbers right-aligned.
    void alignCells();

    // A row as tall as its text.
    int textRowHeight() const;
    // High enough for the header and `rows` rows.
    int heightFor(int rows) const;
    // As wide as every column's text and header want, with a scroll bar beside them.
    int contentsWidth() const;
    // With a number of rows, the table asks for that many rows and all its
    // columns; with 0, for what Qt's own tables ask.
    void setRowsWanted(int rows) { rowsWanted_ = rows; updateGeometry(); }
    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CopiedHeader header_;
    int rowsWanted_ = 0;
};

}  // namespace mirtal
