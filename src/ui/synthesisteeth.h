#pragma once
// The engineer's own tooth numbers in the synthesis dialog. The tooth table's
// Z1 and Z2 cells are editable: an edit taken gives every tooth number of the
// table as the text the synthesis weighs (the constant pair first when there
// is one, then the groups in shaft order, each slowest first); a cell that is
// no whole number of teeth is refused with a line saying why, its old value
// back. The rows the engineer gave are shaded.

#include "calc/synthesis.h"

#include <QObject>
#include <QString>

#include <set>

class QTableWidgetItem;

namespace mirtal {

class TResultTable;

class TToothCells : public QObject {
    Q_OBJECT

public:
    // The cells of `table`, whose rows are the tooth rows of `shown`.
    TToothCells(TResultTable& table, const Synthesis& shown, QObject* parent);

    // Once the table shows the synthesis: the Z cells editable, and the rows
    // given shaded where the synthesis weighs given teeth.
    void showing();
    // Teeth that came with the settings: every row counts as given, as which
    // of them were typed is not known.
    void givenAll() { all_ = true; }
    // Back to the synthesis: no row given.
    void forget();

signals:
    // The table's teeth with the edit taken, in the next turn of the event
    // loop, once the table has ended its edit.
    void teethGiven(const mirtal::Text& teeth);
    // An edit refused: why, in a line.
    void refused(const QString& why);

private:
    void edited(QTableWidgetItem* item);
    void refuse(QTableWidgetItem* item, int old, const QString& why);

    TResultTable& table_;
    const Synthesis& shown_;
    std::set<int> rows_;  // edited, by table row
    bool all_ = false;
};

}  // namespace mirtal
