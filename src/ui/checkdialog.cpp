/*
 * Builds a modal-style dialog in one pass from a finished DesignCheck and keeps no reference to it
 * afterwards. The constructor fills a table with one row per checked speed, marks the rows beyond
 * the limit, and puts the remaining findings below it as one selectable text from findingsText.
 * The table has to be filled before it is aligned, marked and measured, since those steps work on
 * the cells and rows already there.
 */
#include "checkdialog.h"

#include "calc/designchecktext.h"
#include "platform/qt/qttext.h"
#include "qtcontrols.h"
#include "resulttable.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace mirtal {

namespace {

// Each of the three sections starts with a blank line and its heading, and an empty list still
// prints NothingFound, so the reader sees that the check was made.
QString findingsText(const DesignCheck& check)
{
    Text text = limitLine(check) + U"\n";
    if (check.tooManyCombinations)
        text += tooManyCombinationsLine(check) + U"\n";
    text += U"\n" + UndercutHeading + U"\n";
    if (check.undercut.empty())
        text += U"  " + NothingFound + U"\n";
    for (const UndercutGear& gear : check.undercut)
        text += U"  " + undercutText(gear) + U"\n";
    text += U"\n" + WideGroupsHeading + U"\n";
    if (check.wideGroups.empty())
        text += U"  " + NothingFound + U"\n";
    for (const WideGroup& group : check.wideGroups)
        text += U"  " + wideGroupText(group) + U"\n";
    text += U"\n" + narrowBlocksHeading() + U"\n";
    if (check.narrowBlocks.empty())
        text += U"  " + NothingFound + U"\n";
    for (const NarrowTripleBlock& block : check.narrowBlocks)
        text += U"  " + narrowBlockText(block) + U"\n";
    // Trimming drops the line break that ends the last section, which would otherwise leave an
    // empty line in the label.
    return toQString(text).trimmed();
}

}  // namespace

TCheckDialog::TCheckDialog(const DesignCheck& check, QWidget* owner) : QDialog(owner)
{
    setObjectName("CheckDialog");
    setWindowTitle(tr("Проверка передач"));
    auto* layout = new QVBoxLayout(this);

    auto* table = new TResultTable(CopiedHeader::Without, this);
    table->setObjectName("CheckTable");
    table->setColumnCount(static_cast<int>(CheckColumns.size()));
    TableStringGrid grid(*table, true);
    fillTable(grid, checkTable(check));
    table->alignCells();
    // Row n of the table is taken to be check.speeds[n], so checkTable must keep the order of the
    // speeds and add no rows of its own.
    for (int row = 0; row < table->rowCount(); ++row)
        if (!check.speeds[static_cast<std::size_t>(row)].withinLimit)
            table->markBeyondLimit(row);
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    // Room for the speeds of an ordinary gearbox.
    table->setMinimumSize(560, table->heightFor(std::min(table->rowCount(), 18)));
    layout->addWidget(table);

    auto* findings = new QLabel(findingsText(check), this);
    findings->setObjectName("CheckFindings");
    findings->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(findings);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("Закрыть"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

}  // namespace mirtal
