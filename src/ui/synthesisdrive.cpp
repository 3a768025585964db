/*
 * Lets the user set the drive in front of the gearbox and choose where the structure comes from.
 * Both widgets work alike: they hold the last accepted value, announce a different one with
 * changed and send a ready message with refused when an entry is not taken. The value is stored
 * before changed is emitted, so a listener can read it at once. Neither calculates gears; that is
 * left to whoever listens.
 */
#include "synthesisdrive.h"

#include "calc/designchecktext.h"
#include "calc/formula.h"
#include "calc/strengthkeys.h"
#include "platform/qt/qttext.h"
#include "rangedoublespinbox.h"
#include "rangespinbox.h"
#include "synthesisdialogtext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace mirtal {

namespace {

namespace ui = synthesisui;

// Between the settings of one line.
constexpr int SettingGap = 24;
// Beyond this no motor turns; a lower speed of a two-speed motor below it.
constexpr int FastestMotor = 100000;

QLabel* nameLabel(QWidget* parent, const char* name, const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text + ":", parent);
    label->setObjectName(name);
    label->setBuddy(buddy);
    return label;
}

// Hiding the range label does not hide the range from refusals, which take it from rangeText().
TRangeSpinBox* wholeSpin(QWidget* parent, const char* name, int lowest, int highest, int value)
{
    auto* spin = new TRangeSpinBox(parent);
    spin->setObjectName(name);
    // The range is in the tooltip: the section has no room for a label of it.
    spin->rangeLabel()->hide();
    spin->setLimits(lowest, highest);
    spin->setValue(value);
    return spin;
}

TRangeDoubleSpinBox* decimalSpin(QWidget* parent, const char* name, int decimals, Extended lowest, Extended highest,
                                 Extended value)
{
    auto* spin = new TRangeDoubleSpinBox(decimals, parent);
    spin->setObjectName(name);
    spin->setLimits(static_cast<double>(lowest), static_cast<double>(highest));
    // One step moves the last digit but one: with 2 decimals it is 0.1, with 3 it is 0.01.
    spin->setSingleStep(std::pow(10.0, -decimals + 1));
    spin->setValue(static_cast<double>(value));
    return spin;
}

}  // namespace

// Takes the start settings into the controls and then reads them back, since limits and rounding
// may have altered a value on the way in. Nobody is connected yet, so a changed emitted here goes
// unheard, and the owner has to ask for the settings.
TDriveBox::TDriveBox(const DriveSettings& start, Extended inputSpeed, QWidget* parent)
    : QWidget(parent), settings_(start), inputSpeed_(inputSpeed)
{
    setObjectName("DriveGroup");
    createControls(new QGridLayout(this));
    connectControls();
    showInUse();
    // The higher speed is the window's, whatever the file said.
    readControls();
}

void TDriveBox::createControls(QGridLayout* grid)
{
    const DriveSettings& s = settings_;
    MotorPowerSpin = decimalSpin(this, "MotorPowerSpin", 2, MotorPowerLowest, MotorPowerHighest, s.motorPower);

    // Below the higher speed, which is the input speed, so that the two differ.
    const int fastest = std::clamp(static_cast<int>(std::ceil(inputSpeed_)) - 1, 1, FastestMotor);
    // Without a saved low speed, half the input speed is proposed: for 2920 the limit is 2919 and
    // the proposal 1460. A saved speed may come from a design with a faster input, so it is
    // clamped to the limit as well.
    const int low = s.twoSpeed ? static_cast<int>(std::lround(s.twoSpeed->low))
                               : static_cast<int>(std::lround(inputSpeed_ / 2));
    TwoSpeedCheck = new QCheckBox(ui::TwoSpeedMotor, this);
    TwoSpeedCheck->setObjectName("TwoSpeedCheck");
    TwoSpeedCheck->setChecked(s.twoSpeed.has_value());
    LowSpeedSpin = wholeSpin(this, "LowSpeedSpin", 1, fastest, std::clamp(low, 1, fastest));
    // Must follow wholeSpin(), which sets the limits: the tooltip present by then is kept as the
    // second line.
    LowSpeedSpin->setToolTip(QString(ui::HighSpeedTip).arg(toQString(shortNumberText(inputSpeed_, 2))) + "\n" +
                             LowSpeedSpin->toolTip());

    BeltCheck = new QCheckBox(ui::Belt, this);
    BeltCheck->setObjectName("BeltCheck");
    BeltCheck->setChecked(s.belt);
    SlipSpin = decimalSpin(this, "SlipSpin", 3, 0, SlipHighest, s.slip);
    // Both limits are the ends of the table of standard pulleys, which must therefore stay in
    // ascending order. Whole numbers between the standard diameters are accepted too.
    PulleyMinSpin = wholeSpin(this, "PulleyMinSpin", StandardPulleys.front(), StandardPulleys.back(), s.pulleyMin);
    PulleyMaxSpin = wholeSpin(this, "PulleyMaxSpin", StandardPulleys.front(), StandardPulleys.back(), s.pulleyMax);

    // The motor, then the belt, each what it turns on beside it.
    grid->addWidget(nameLabel(this, "MotorPowerLabel", ui::MotorPowerName, MotorPowerSpin), 0, 0);
    grid->addWidget(MotorPowerSpin, 0, 2);
    grid->addWidget(TwoSpeedCheck, 1, 0);
    grid->addWidget(nameLabel(this, "LowSpeedLabel", ui::LowSpeedName, LowSpeedSpin), 1, 1);
    grid->addWidget(LowSpeedSpin, 1, 2);
    grid->addWidget(BeltCheck, 2, 0);
    // Starts at the belt's own row, so the slip stands beside the check box. After three passes it
    // is 5, the empty row below, which takes the spare height.
    int row = 2;
    for (const auto& [name, text, spin] :
         {std::tuple<const char*, QString, QAbstractSpinBox*>{"SlipLabel", ui::SlipName, SlipSpin},
          {"PulleyMinLabel", ui::PulleyMinName, PulleyMinSpin},
          {"PulleyMaxLabel", ui::PulleyMaxName, PulleyMaxSpin}}) {
        grid->addWidget(nameLabel(this, name, text, spin), row, 1);
        grid->addWidget(spin, row++, 2);
    }
    grid->setColumnMinimumWidth(0, SettingGap * 8);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(row, 1);
}

void TDriveBox::connectControls()
{
    for (TRangeDoubleSpinBox* spin : {MotorPowerSpin, SlipSpin}) {
        connect(spin, &QDoubleSpinBox::valueChanged, this, &TDriveBox::readControls);
        // This spin box reports the kept value as text, so all four markers are filled in one
        // call. The whole-number boxes report an int, which goes in by a second arg().
        connect(spin, &TRangeDoubleSpinBox::refused, this, [this, spin](const QString& typed, const QString& kept) {
            const QString name = spin == MotorPowerSpin ? QString(ui::MotorPowerName) : QString(ui::SlipName);
            emit refused(QString(ui::OutOfRange).arg(name, typed, spin->rangeText(), kept));
        });
    }
    for (const auto& [spin, name] : {std::pair{LowSpeedSpin, ui::LowSpeedName}, std::pair{PulleyMinSpin, ui::PulleyMinName},
                                     std::pair{PulleyMaxSpin, ui::PulleyMaxName}}) {
        connect(spin, &QSpinBox::valueChanged, this, &TDriveBox::readControls);
        connect(spin, &TRangeSpinBox::refused, this, [this, spin = spin, name = name](const QString& typed, int kept) {
            emit refused(QString(ui::OutOfRange).arg(name, typed, spin->rangeText()).arg(kept));
        });
    }
    for (QCheckBox* check : {TwoSpeedCheck, BeltCheck})
        connect(check, &QCheckBox::toggled, this, [this] {
            showInUse();
            readControls();
        });
}

// Any change reads all the controls anew, starting from a copy of the present settings. If the
// result equals them, nothing is announced, so listeners do not calculate again in vain. The
// belt's values are read even while it is off, and a switched-off low speed stays in its spin box,
// so both are there again when turned back on.
void TDriveBox::readControls()
{
    DriveSettings s = settings_;
    s.motorPower = decimalValue(MotorPowerSpin->value());
    s.twoSpeed.reset();
    if (TwoSpeedCheck->isChecked())
        s.twoSpeed = MotorSpeeds{static_cast<Extended>(LowSpeedSpin->value()), inputSpeed_};
    s.belt = BeltCheck->isChecked();
    s.slip = decimalValue(SlipSpin->value());
    s.pulleyMin = PulleyMinSpin->value();
    s.pulleyMax = PulleyMaxSpin->value();
    if (s == settings_)
        return;
    // Stored first, because the dialog's handler calls settings() while the signal is being
    // delivered.
    settings_ = s;
    emit changed();
}

void TDriveBox::showInUse()
{
    LowSpeedSpin->setEnabled(TwoSpeedCheck->isChecked());
    for (QWidget* setting : std::initializer_list<QWidget*>{SlipSpin, PulleyMinSpin, PulleyMaxSpin})
        setting->setEnabled(BeltCheck->isChecked());
}

// The label and the speeds line belong to the parent, not to this widget, so that the owner can
// place them in its own grid. The formula and the list's index are set before the connections, so
// construction announces nothing.
TStructureChoice::TStructureChoice(const std::optional<Text>& formula, int windowSpeeds, QWidget* parent)
    : QWidget(parent), formula_(formula), windowSpeeds_(windowSpeeds), label_(new QLabel(ui::Structure, parent))
{
    setObjectName("StructureChoice");
    label_->setObjectName("StructureLabel");
    StructureList = new QComboBox(this);
    StructureList->setObjectName("StructureList");
    // The order is relied on below: index 1 means the formula, both in the handler and in take().
    StructureList->addItems({ui::WindowStructure, ui::FormulaStructure});
    StructureList->setCurrentIndex(formula_ ? 1 : 0);
    label_->setBuddy(StructureList);
    FormulaEdit = new QLineEdit(formula_ ? toQString(*formula_) : QString(), this);
    FormulaEdit->setObjectName("FormulaEdit");
    FormulaEdit->setToolTip(ui::FormulaTip);
    FormulaEdit->setPlaceholderText("3(1)·2(3)·2(6)");
    // Wide enough for a long sample formula, with two underscores as a margin.
    FormulaEdit->setMinimumWidth(FormulaEdit->fontMetrics().horizontalAdvance("2эл(3)·3(1)·2(3)·2(6)__"));
    FormulaEdit->setEnabled(formula_.has_value());
    FormulaSpeedsLine = new QLabel(parent);
    FormulaSpeedsLine->setObjectName("FormulaSpeedsLine");
    FormulaSpeedsLine->setWordWrap(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(StructureList);
    row->addWidget(FormulaEdit, 1);
    showSpeeds();

    // Choosing the formula announces nothing while the field is empty, and the window's structure
    // stays in force until a formula is taken. Going back drops formula_ but leaves the text in
    // the field, so choosing the formula again takes it up at once.
    connect(StructureList, &QComboBox::currentIndexChanged, this, [this](int index) {
        FormulaEdit->setEnabled(index == 1);
        if (index == 1) {
            FormulaEdit->setFocus();
            if (!FormulaEdit->text().trimmed().isEmpty())
                take();
            return;
        }
        formula_.reset();
        showSpeeds();
        emit changed();
    });
    // editingFinished comes on Enter and again when the field loses focus; the comparison in
    // take() stops the same formula from being announced twice.
    connect(FormulaEdit, &QLineEdit::editingFinished, this, &TStructureChoice::take);
}

void TStructureChoice::take()
{
    const Text typed = fromQString(FormulaEdit->text().trimmed());
    if (StructureList->currentIndex() != 1 || typed.empty() || typed == formula_)
        return;
    // A formula that cannot be read leaves formula_ as it was, so the last good structure stays in
    // use, while the typed text remains in the field to be corrected.
    const OrWhy<StructuralFormula, Text> read = readFormula(typed);
    if (!read) {
        emit refused(toQString(read.why()));
        return;
    }
    formula_ = typed;
    showSpeeds();
    emit changed();
}

// Tells the user when the formula overrides the window's number of speeds. With 12 in the window,
// a formula giving 11 shows the line and one giving 12 hides it. A stored formula that cannot be
// read counts as the window's number, so the line stays hidden.
void TStructureChoice::showSpeeds()
{
    int speeds = windowSpeeds_;
    if (formula_)
        if (const OrWhy<StructuralFormula, Text> read = readFormula(*formula_))
            speeds = read->speeds;
    const bool differs = speeds != windowSpeeds_;
    FormulaSpeedsLine->setText(differs ? QString(ui::FormulaSpeeds).arg(speeds).arg(windowSpeeds_) : QString());
    FormulaSpeedsLine->setVisible(differs);
}

}  // namespace mirtal
