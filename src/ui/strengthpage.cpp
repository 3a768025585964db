/*
 * Builds a scrolling page of strength settings above two result tables and their text lines. The
 * state it turns on is settings_: the constructor fills the controls from it, and a change in a
 * control runs readControls, which reads the controls back, stores the outcome and emits changed()
 * if anything differs. A sizing comes in by showSizing, which replaces the tables and lines and
 * leaves settings_ alone. Controls are connected only once they hold their first value, because
 * readControls needs all of them to exist.
 */
#include "strengthpage.h"

#include "calc/sizingtext.h"
#include "calc/strengthkeys.h"
#include "platform/format.h"
#include "platform/language.h"
#include "platform/qt/qttext.h"
#include "qtcontrols.h"
#include "resulttable.h"
#include "strengthpagetext.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QScrollBar>
#include <QVBoxLayout>

namespace mirtal {

namespace {

namespace ui = strengthui;

// The preset's stresses and a typed one alike, to a tenth of a megapascal.
constexpr int StressDecimals = 1;

// The numbers in the language's own form, as every number the dialog shows.
QLocale numberLocale()
{
    // The decimal sign stands for the language: a comma gives the Russian form, anything else the
    // English one.
    return decimalSign() == U',' ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale(QLocale::English, QLocale::UnitedStates);
}

QLabel* line(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    // Lets the user mark the text with the mouse and copy it into a report.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The height is left to fill, which fixes it anew for each grid; a copy from the table takes the
// column headers along.
TResultTable* sizingTable(QWidget* parent, const char* name)
{
    auto* table = new TResultTable(CopiedHeader::With, parent);
    table->setObjectName(name);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    // As wide as the page: a table wider than that scrolls on its own, the settings stay in view.
    table->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return table;
}

// Replaces the whole table by the grid, whose first row is the header and the rest the body. An
// empty grid leaves no columns.
void fill(TResultTable& table, const SizingGrid& grid)
{
    // Dropping the rows first deletes their items, so no cell of an earlier, longer sizing stays
    // behind.
    table.setRowCount(0);
    table.setColumnCount(grid.empty() ? 0 : static_cast<int>(grid.front().size()));
    TableStringGrid cells(table, true);
    fillTable(cells, grid);
    table.alignCells();
    table.resizeColumnsToContents();
    // The header row is not counted as a body row: a grid of 5 rows asks for the header and 4
    // more. The horizontal scroll bar's height is added whether it shows or not, so that it never
    // covers the last row. With every row in view, the page does the vertical scrolling.
    table.setFixedHeight(table.heightFor(static_cast<int>(grid.size()) - 1) +
                         table.horizontalScrollBar()->sizeHint().height());
}

}  // namespace

TStrengthPage::TStrengthPage(const StrengthSettings& settings, QWidget* parent)
    : QScrollArea(parent), settings_(settings)
{
    setObjectName("StrengthPage");
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(this);
    page->setObjectName("StrengthContents");
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(createSettings(page));
    DesignSpeedLine = line(page, "DesignSpeedLine");
    layout->addWidget(DesignSpeedLine);
    auto* shafts = new QLabel(ui::Shafts, page);
    shafts->setObjectName("ShaftLabel");
    layout->addWidget(shafts);
    ShaftTable = sizingTable(page, "ShaftTable");
    layout->addWidget(ShaftTable);
    auto* groups = new QLabel(ui::Groups, page);
    groups->setObjectName("GroupLabel");
    layout->addWidget(groups);
    GroupTable = sizingTable(page, "GroupTable");
    layout->addWidget(GroupTable);
    SizingTotal = line(page, "SizingTotal");
    SizingFindings = line(page, "SizingFindings");
    layout->addWidget(SizingTotal);
    layout->addWidget(SizingFindings);
    layout->addStretch(1);
    // The scroll area takes the page only after its layout is set, as QScrollArea requires for the
    // page to be sized and shown properly.
    setWidget(page);
    // The stress boxes have held the typed stresses up to here; with a preset chosen, its own take
    // their place and the boxes are locked.
    showMaterial();
}

// Lays the settings out in three pairs of grid columns, label and control, starting at columns 0,
// 2 and 4. Each list must keep its items in the order of its enum's values, since the index is
// cast to the enum and back.
QWidget* TStrengthPage::createSettings(QWidget* parent)
{
    auto* box = new QGroupBox(ui::SettingsGroup, parent);
    box->setObjectName("StrengthSettingsGroup");
    auto* grid = new QGridLayout(box);
    const SizingSettings& s = settings_.sizing;
    BeltEfficiencySpin = spin(grid, 0, 0, "BeltEfficiencySpin", ui::BeltEfficiency, EfficiencyRange, 3, s.beltEfficiency);
    GearEfficiencySpin = spin(grid, 1, 0, "GearEfficiencySpin", ui::GearEfficiency, EfficiencyRange, 3, s.gearEfficiency);
    BearingEfficiencySpin =
        spin(grid, 2, 0, "BearingEfficiencySpin", ui::BearingEfficiency, EfficiencyRange, 3, s.bearingEfficiency);
    WidthFactorSpin = spin(grid, 0, 2, "WidthFactorSpin", ui::WidthFactor, WidthFactorRange, 1, s.widthFactor);
    BendingLoadSpin = spin(grid, 1, 2, "BendingLoadSpin", ui::BendingLoad, LoadFactorRange, 2, s.bendingLoadFactor);
    ContactLoadSpin = spin(grid, 2, 2, "ContactLoadSpin", ui::ContactLoad, LoadFactorRange, 2, s.contactLoadFactor);
    ShearStressSpin = spin(grid, 3, 2, "ShearStressSpin", ui::ShearStress, ShearStressRange, 1, s.shearStress);
    DesignSpeedList = list(grid, 3, 0, "DesignSpeedList", ui::DesignSpeed, {QString("1/3"), QString("1/4")},
                           static_cast<int>(s.designSpeed));
    DesignSpeedList->setToolTip(ui::DesignSpeedTip);
    QStringList materials;
    for (const MaterialPreset preset :
         {MaterialPreset::Improved40X, MaterialPreset::Induction40X, MaterialPreset::CaseHardened20X})
        materials << toQString(materialText(preset));
    // The typed material comes after the presets, at the index that readControls casts to
    // MaterialPreset::Typed.
    materials << ui::TypedMaterial;
    MaterialList = list(grid, 0, 4, "MaterialList", ui::Material, materials, static_cast<int>(s.material));
    // A long name is cut in the box and read whole in its list.
    MaterialList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    MaterialList->setMinimumContentsLength(14);
    // Overrides the fixed size policy that list gives, so that this box alone widens with the
    // page.
    MaterialList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ContactStressSpin =
        spin(grid, 1, 4, "ContactStressSpin", ui::ContactStress, ContactStressRange, StressDecimals, s.typedContactStress);
    BendingStressSpin =
        spin(grid, 2, 4, "BendingStressSpin", ui::BendingStress, BendingStressRange, StressDecimals, s.typedBendingStress);
    LeastModuleSpin = spin(grid, 4, 0, "LeastModuleSpin", ui::LeastModule, LeastModuleRange, 3, s.leastModule);
    ModuleRowsList = list(grid, 4, 2, "ModuleRowsList", ui::ModuleRows, {ui::FirstRow, ui::BothRows},
                          static_cast<int>(s.moduleRows));
    // Column 5 holds the material list, so the spare width goes there and not between the other
    // controls.
    grid->setColumnStretch(5, 1);
    return box;
}

// Adds a number box and its label at the given cell; the box takes the column to the right, so col
// + 1 must be free.
QDoubleSpinBox* TStrengthPage::spin(QGridLayout* grid, int row, int col, const char* name, const QString& text,
                                    SettingRange range, int decimals, Extended value)
{
    QWidget* parent = grid->parentWidget();
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setLocale(numberLocale());
    // Decimals, then range, then value: the box rounds and clamps as it is set. With Qt's default
    // of 2 decimals a value of 0.995 would be rounded, and with its default top of 99.99 a larger
    // stress would be cut.
    box->setDecimals(decimals);
    box->setRange(static_cast<double>(range.lo), static_cast<double>(range.hi));
    // A finely graded factor moves by 0.01 a click; a box with one decimal, such as a stress, by
    // 1.
    box->setSingleStep(decimals >= 2 ? 0.01 : 1);
    box->setValue(static_cast<double>(value));
    // Holds valueChanged back while digits are being typed, so that a half-typed number does not
    // start a new sizing.
    box->setKeyboardTracking(false);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    box->setToolTip(QString(ui::Range).arg(box->locale().toString(range.lo == 0 ? 0. : double(range.lo), 'g', 6),
                                           box->locale().toString(double(range.hi), 'g', 6)));
    auto* label = new QLabel(text, parent);
    // The label is named after its box: "BeltEfficiencySpin" gives "BeltEfficiencyLabel".
    label->setObjectName(QByteArray(name).replace("Spin", "Label").constData());
    label->setBuddy(box);
    grid->addWidget(label, row, col);
    grid->addWidget(box, row, col + 1);
    // Connected after setValue, as the other controls' pointers may still be null and readControls
    // follows them all.
    connect(box, &QDoubleSpinBox::valueChanged, this, [this] { readControls(); });
    return box;
}

// The counterpart of spin for a choice from a list; chosen is the index of the first item shown.
QComboBox* TStrengthPage::list(QGridLayout* grid, int row, int col, const char* name, const QString& text,
                               const QStringList& items, int chosen)
{
    QWidget* parent = grid->parentWidget();
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    box->setCurrentIndex(chosen);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* label = new QLabel(text, parent);
    label->setObjectName(QByteArray(name).replace("List", "Label").constData());
    label->setBuddy(box);
    grid->addWidget(label, row, col);
    grid->addWidget(box, row, col + 1);
    // After setCurrentIndex for the same reason as in spin.
    connect(box, &QComboBox::currentIndexChanged, this, [this] { readControls(); });
    return box;
}

// Runs on a change in any control and reads them together, so no control needs a handler of its
// own.
void TStrengthPage::readControls()
{
    // Starts from a copy, so that what has no control here, such as the motor's power, is carried
    // over.
    StrengthSettings s = settings_;
    SizingSettings& z = s.sizing;
    z.beltEfficiency = decimalValue(BeltEfficiencySpin->value());
    z.gearEfficiency = decimalValue(GearEfficiencySpin->value());
    z.bearingEfficiency = decimalValue(BearingEfficiencySpin->value());
    z.designSpeed = static_cast<DesignSpeedRule>(DesignSpeedList->currentIndex());
    z.widthFactor = decimalValue(WidthFactorSpin->value());
    z.bendingLoadFactor = decimalValue(BendingLoadSpin->value());
    z.contactLoadFactor = decimalValue(ContactLoadSpin->value());
    z.material = static_cast<MaterialPreset>(MaterialList->currentIndex());
    // A preset's stresses on show are not the user's.
    if (z.material == MaterialPreset::Typed) {
        z.typedContactStress = decimalValue(ContactStressSpin->value());
        z.typedBendingStress = decimalValue(BendingStressSpin->value());
    }
    z.shearStress = decimalValue(ShearStressSpin->value());
    z.leastModule = decimalValue(LeastModuleSpin->value());
    z.moduleRows = static_cast<ModuleRows>(ModuleRowsList->currentIndex());
    // Must be worked out before settings_ is overwritten below.
    const bool materialChanged = z.material != settings_.sizing.material;
    if (s == settings_)
        return;
    // Stored before showMaterial, which reads the new material from it, and before changed(),
    // whose receivers ask settings() for the new values.
    settings_ = s;
    if (materialChanged)
        showMaterial();
    emit changed();
}

void TStrengthPage::showMaterial()
{
    const SizingSettings& s = settings_.sizing;
    const bool typed = s.material == MaterialPreset::Typed;
    const AllowedStresses stresses = typed ? AllowedStresses{s.typedContactStress, s.typedBendingStress}
                                           : presetStresses(s.material);
    for (const auto& [box, value] :
         {std::pair{ContactStressSpin, stresses.contact}, std::pair{BendingStressSpin, stresses.bending}}) {
        // Keeps setValue from running readControls while the second box may still show its old
        // stress. The block ends with each turn of the loop, so the user's own edits are heard
        // again.
        const QSignalBlocker quiet(box);
        box->setValue(static_cast<double>(value));
        box->setEnabled(typed);
        box->setToolTip(typed ? box->toolTip() : QString(ui::PresetTip));
    }
}

// Also takes a sizing that came to nothing: each line is set anew, to empty text where there is
// nothing to say, so no earlier result stays on show.
void TStrengthPage::showSizing(const Sizing& sizing)
{
    fill(*ShaftTable, shaftGrid(sizing));
    fill(*GroupTable, groupGrid(sizing));
    QStringList head;
    if (!sizing.shafts.empty())
        head << toQString(designSpeedLine(sizing, settings_.sizing));
    if (sizing.motorCoupled)
        head << toQString(CoupledMotorLine);
    DesignSpeedLine->setText(head.join('\n'));
    SizingTotal->setText(sizing.sized() ? toQString(totalCentreDistanceLine(sizing)) : QString());
    QStringList findings;
    if (sizing.message)
        findings << toQString(withLineBreaks(*sizing.message, U'\n'));
    // The heading stands only above warnings. A one-line message with two warnings thus gives four
    // lines: the message, the heading and the two.
    if (!sizing.warnings.empty())
        findings << toQString(TR("Sizing", "Тонкие ободья:"));
    for (const Text& warning : sizing.warnings)
        findings << toQString(warning);
    SizingFindings->setText(findings.join('\n'));
    // Hidden when empty, so that it takes no room in the layout.
    SizingFindings->setVisible(!findings.isEmpty());
}

}  // namespace mirtal
