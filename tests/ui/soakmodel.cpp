/*
 * Works out from the user's actions alone what the window should show. pick() fills the lower
 * lists from blocks looked up in the catalogue lines, and calculate() makes one fresh run of the
 * current inputs and derives tag, page, result, both tables and the owed boxes from it. tag and
 * result change together in calculate() and clear(), because check() dereferences result as soon
 * as tag is 1. The methods append to boxes and leave emptying it to the caller.
 */
#include "soakmodel.h"

#include "calc/designchecktext.h"
#include "platform/convert.h"
#include "print/report.h"

#include <QFile>

#include <algorithm>

namespace mirtal::soak {

namespace {

const Text Star = U"*";

QString shown(const Text& message)
{
    QString text = QString::fromStdU32String(message);
    // The pair goes first: were a lone \r replaced before it, each \r\n would end up as two
    // newlines.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    return text;
}

ExpectedBox errorBox(const Text& message) { return {"Error", shown(message), QMessageBox::Critical, {"&Yes"}}; }

// The items of the first block keyed `key`, framed by "*" lines.
std::optional<std::vector<Text>> block(const std::vector<Text>& lines, const Text& key)
{
    // Needs a line on both sides of the key, so the search starts at 1 and stops one short of the
    // end. In *, 12, *, 3x2x2, 2x3x2, * the key 12 yields the two items after its second star; the
    // next star or the end of the lines closes the block.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        if (lines[i] != key || lines[i - 1] != Star || lines[i + 1] != Star)
            continue;
        std::vector<Text> items;
        for (std::size_t j = i + 2; j < lines.size() && lines[j] != Star; ++j)
            items.push_back(lines[j]);
        return items;
    }
    // Differs from a block with no items: pick() then leaves the lower lists as they were.
    return std::nullopt;
}

bool positiveSpeed(const Text& text) { return readSpeed(text).has_value(); }

bool hasPairRows(const StringTable& table)
{
    for (int row = 1; row < table.rowCount(); ++row)
        for (int col = 0; col < table.colCount(); ++col)
            if (!table.cell(col, row).empty())
                return true;
    return false;
}

void emptyRows(StringTable& table, int firstRow)
{
    for (int row = firstRow; row < table.rowCount(); ++row)
        for (int col = 0; col < table.colCount(); ++col)
            table.setCell(col, row, {});
}

}  // namespace

std::uint64_t Random::next()
{
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// A range of zero or less gives 0 without drawing a number, so the sequence does not move on.
int Random::below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

std::optional<Text> ListState::selectedText() const
{
    if (selected < 0)
        return std::nullopt;
    return items.at(static_cast<std::size_t>(selected));
}

QString OutcomeCounts::summary() const
{
    return QString("completed %1 (with a warning %2, warnings %3), ratio limit %4, speed error %5, list error %6, "
                   "conversion error %7")
        .arg(completed)
        .arg(completedWithWarnings)
        .arg(warnings)
        .arg(ratioLimit)
        .arg(speedError)
        .arg(listError)
        .arg(conversionError);
}

std::vector<Text> catalogueLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> raw = file.readAll().split('\n');
    // Text that ends in a newline splits into one empty piece too many; blank lines further up are
    // kept.
    if (!raw.isEmpty() && raw.back().isEmpty())
        raw.pop_back();
    std::vector<Text> lines;
    for (QByteArray line : raw) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines.push_back(QString::fromLatin1(line).toStdU32String());
    }
    return lines;
}

SoakModel::SoakModel(std::vector<Text> speedsLines, std::vector<Text> variantsLines, std::vector<Text> ratios)
    : speedsLines_(std::move(speedsLines)), variantsLines_(std::move(variantsLines))
{
    // A line after a star counts as a number of speeds when it has at most two characters: from *,
    // 12, *, 3x2x2 the list gains 12 but not 3x2x2. Writing i + 1 < size() also keeps an empty
    // catalogue from wrapping round.
    for (std::size_t i = 0; i + 1 < speedsLines_.size(); ++i)
        if (speedsLines_[i] == Star && speedsLines_[i + 1].size() < 3)
            numbVel.items.push_back(speedsLines_[i + 1]);
    geomProg.items = std::move(ratios);
    writeToothTableHeader(toothTable);
}

ListState& SoakModel::list(ListId id)
{
    switch (id) {
    case ListId::NumbVel: return numbVel;
    case ListId::GeomProg: return geomProg;
    case ListId::Stupen: return stupen;
    case ListId::Structure: break;
    }
    return structure;
}

const ListState& SoakModel::list(ListId id) const { return const_cast<SoakModel*>(this)->list(id); }

void SoakModel::pick(ListId id, int index)
{
    ListState& picked = list(id);
    picked.selected = index;
    const Text text = picked.items.at(static_cast<std::size_t>(index));
    if (id == ListId::NumbVel) {
        // Without a block for this number the lower lists stay untouched. With one, the new items
        // start unselected, and structure loses its selection but keeps its items until a stupen
        // pick replaces them.
        if (const auto items = block(speedsLines_, text)) {
            stupen = {*items, -1};
            structure.selected = -1;
        }
    } else if (id == ListId::Stupen && numbVel.selected >= 0) {
        // One-digit factors alternate with separators, so 3x2x2 has 5 characters and (5 + 1) / 2 =
        // 3 groups; the key looked up is 3.
        const Text groups = intToText((static_cast<long long>(text.size()) + 1) / 2);
        if (const auto items = block(variantsLines_, groups))
            structure = {*items, -1};
    }
}

void SoakModel::calculate()
{
    // The run gets the edits as typed; they are normalised only after it.
    const FreshRun run =
        runFresh({in, min, numbVel.selectedText(), geomProg.selectedText(), stupen.selectedText(),
                  structure.selectedText()});
    in = normalisedSpeedText(in);
    min = normalisedSpeedText(min);
    const bool listsSet = numbVel.selected >= 0 && geomProg.selected >= 0 && stupen.selected >= 0 &&
                          structure.selected >= 0;
    const bool pastListCheck = positiveSpeed(in) && positiveSpeed(min) && listsSet;

    if (run.design.completed) {
        tag = 1;
        page = 1;
        result = run;
        speedsTable = run.speedsTable;
        toothTable = run.toothTable;
        ++counts.completed;
        if (!run.design.warnings.empty())
            ++counts.completedWithWarnings;
        for (const Text& warning : run.design.warnings) {
            boxes.push_back({"Мирталь", shown(warning), QMessageBox::Warning, {}});
            ++counts.warnings;
        }
        return;
    }
    if (run.design.error) {
        boxes.push_back({"Мирталь", shown(*run.design.error), QMessageBox::Critical, {}});
        ++counts.conversionError;
    } else if (run.design.message) {
        // Any other message still owes a box but enters none of the counts.
        boxes.push_back(errorBox(*run.design.message));
        if (*run.design.message == RatioLimitError)
            ++counts.ratioLimit;
        else if (*run.design.message == SpeedInputError)
            ++counts.speedError;
        else if (*run.design.message == ListSelectionError)
            ++counts.listError;
    }
    // Once past the list check a run that fails leaves no result on show.
    if (pastListCheck) {
        tag = 0;
        result.reset();
    }
    // The pair rows are emptied just before the tooth numbers are chosen; a
    // run that got that far left in them what the fresh run left.
    if ((run.design.message && *run.design.message == RatioLimitError) || hasPairRows(run.toothTable))
        toothTable = run.toothTable;
}

// Selections go but items stay, and so does the page.
void SoakModel::clear()
{
    in.clear();
    min.clear();
    for (ListState* l : {&numbVel, &geomProg, &stupen, &structure})
        l->selected = -1;
    tag = 0;
    result.reset();
    emptyRows(speedsTable, 0);
    // Starts at 1 to keep the header row that the constructor wrote.
    emptyRows(toothTable, 1);
}

void SoakModel::print()
{
    if (tag != 1)
        boxes.push_back(errorBox(NothingToPrintError));
}

void SoakModel::check()
{
    if (tag == 1 && !checkDesign(result->design))
        boxes.push_back(errorBox(CheckUnavailable));
}

}  // namespace mirtal::soak
