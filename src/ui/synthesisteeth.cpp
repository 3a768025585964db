/*
 * Turns an edit in the tooth table's Z cells into the full given-teeth text. An edited cell's row
 * is traced back to its group and pair in the shown synthesis, the typed value is checked, and
 * either the old number is put back or the whole set of teeth goes out as one text. Rows edited so
 * far are remembered, so that showing(), called after each refill of the table, can make the cells
 * editable and shade those rows again.
 */
#include "synthesisteeth.h"

#include "calc/giventeeth.h"
#include "calc/synthesistext.h"
#include "platform/qt/qttext.h"
#include "resulttable.h"
#include "synthesisdialogtext.h"

#include <QMetaObject>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <vector>

namespace mirtal {

namespace {

// These also index synthesisToothColumns() for the gear's name in a refusal, so they must match
// that order as well as the table's.
constexpr int Z1Column = 1;
constexpr int Z2Column = 2;

// The teeth by group as the text gives them: the constant pair first, as a
// group of its own.
std::vector<std::vector<GivenPair>> teethGroups(const Synthesis& s)
{
    std::vector<std::vector<GivenPair>> groups;
    if (s.constantPair)
        groups.push_back({{s.constantPair->z1, s.constantPair->z2}});
    for (const SynthesisGroup& group : s.groups) {
        groups.emplace_back();
        for (const SynthesisPair& pair : group.pairs)
            groups.back().push_back({pair.z1, pair.z2});
    }
    return groups;
}

// As the given teeth's text: "54/53; 36/35, 40/31, 44/27; 23/90, 57/56; 23/89, 38/74".
Text textOf(const std::vector<std::vector<GivenPair>>& groups)
{
    std::vector<Text> texts;
    for (const std::vector<GivenPair>& group : groups) {
        std::vector<Text> pairs;
        for (const GivenPair& pair : group)
            pairs.push_back(toothPairText(pair.z1, pair.z2));
        texts.push_back(joined(pairs, U", "));
    }
    return joined(texts, U"; ");
}

// Where a table row is in the groups of teethGroups, and its name in a message.
struct ToothPlace {
    std::size_t group = 0, pair = 0;
    Text name;
};

// Walks the groups, with first as the table row where each begins. For groups of 1, 3, 2 and 2
// pairs, row 4 is pair 0 of group 2. A row past the last pair gives none.
std::optional<ToothPlace> placeOf(const Synthesis& s, const std::vector<std::vector<GivenPair>>& groups, int row)
{
    int first = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const int count = static_cast<int>(groups[g].size());
        if (row < first + count) {
            const auto pair = static_cast<std::size_t>(row - first);
            // Numbered as the given teeth's messages number them: group 0 the constant pair.
            const int group = static_cast<int>(g) + (s.constantPair ? 0 : 1);
            return ToothPlace{g, pair, givenPlace(group, count > 1 ? static_cast<int>(pair) + 1 : 0)};
        }
        first += count;
    }
    return std::nullopt;
}

// Nine digits at most, so the conversion after it cannot overflow. A sign is let through: "-5" is
// refused as out of range, not as no number.
bool isWholeNumber(const QString& text)
{
    static const QRegularExpression number("^[+-]?[0-9]{1,9}$");
    return number.match(text).hasMatch();
}

}  // namespace

TToothCells::TToothCells(TResultTable& table, const Synthesis& shown, QObject* parent)
    : QObject(parent), table_(table), shown_(shown)
{
    table_.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    table_.setToolTip(synthesisui::EditableTip);
    connect(&table_, &QTableWidget::itemChanged, this, &TToothCells::edited);
}

void TToothCells::showing()
{
    // Changing a cell's flags emits itemChanged, which would run edited() as if the user had
    // typed.
    const QSignalBlocker quiet(table_);
    for (int row = 0; row < table_.rowCount(); ++row) {
        for (const int col : {Z1Column, Z2Column})
            if (QTableWidgetItem* cell = table_.item(row, col))
                cell->setFlags(cell->flags() | Qt::ItemIsEditable);
        if (shown_.given && (all_ || rows_.count(row)))
            table_.markGiven(row, synthesisui::GivenRowTip);
    }
}

void TToothCells::forget()
{
    rows_.clear();
    all_ = false;
}

void TToothCells::edited(QTableWidgetItem* item)
{
    const int col = item->column();
    std::vector<std::vector<GivenPair>> groups = teethGroups(shown_);
    const std::optional<ToothPlace> place = placeOf(shown_, groups, item->row());
    if ((col != Z1Column && col != Z2Column) || !place)
        return;
    // References into the local groups: assigning teeth below changes the text built from them,
    // while shown_ stays as it was.
    GivenPair& pair = groups[place->group][place->pair];
    int& teeth = col == Z1Column ? pair.z1 : pair.z2;
    const int old = teeth;
    const QString typed = item->text().trimmed();
    const QString where = toQString(place->name);
    const QString gear = toQString(synthesisToothColumns()[static_cast<std::size_t>(col)]);
    if (!isWholeNumber(typed)) {
        refuse(item, old, QString(synthesisui::NotWholeNumber).arg(where, gear, typed).arg(old));
        return;
    }
    const long long value = typed.toLongLong();
    if (value < 1 || value > MostGivenTeeth) {
        refuse(item, old,
               QString(synthesisui::TeethOutOfRange).arg(where, gear).arg(value).arg(MostGivenTeeth).arg(old));
        return;
    }
    // Nothing to weigh anew; the empty reason keeps it silent, yet the cell is rewritten, so "+36"
    // over 36 reads "36" again.
    if (value == old) {
        refuse(item, old, QString());
        return;
    }
    teeth = static_cast<int>(value);
    rows_.insert(item->row());
    // The table is filled anew with what the teeth give; not while its
    // editor is still handing over the text.
    QMetaObject::invokeMethod(
        this, [this, teeth = textOf(groups)] { emit teethGiven(teeth); }, Qt::QueuedConnection);
}

void TToothCells::refuse(QTableWidgetItem* item, int old, const QString& why)
{
    {
        // Without the block, putting the old number back would enter edited() again.
        const QSignalBlocker quiet(table_);
        item->setText(QString::number(old));
    }
    if (!why.isEmpty())
        emit refused(why);
}

}  // namespace mirtal
