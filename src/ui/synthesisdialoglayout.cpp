// The synthesis dialog's controls, where they sit and what each change does.

#include "synthesisdialog.h"

#include "calc/synthesisproblem.h"
#include "calc/synthesistext.h"
#include "designreportsaver.h"
#include "diagrams/kinematicscheme.h"
#include "diagrams/synthesischart.h"
#include "rangespinbox.h"
#include "resulttable.h"
#include "synthesisdialogtext.h"
#include "strengthpage.h"
#include "strengthpagetext.h"
#include "synthesisdrive.h"
#include "synthesisteeth.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace mirtal {

namespace {

namespace ui = synthesisui;

// The form's diagrams page: a picture of the synthesis never gets less room.
constexpr QSize DrawingAtLeast(320, 180);

// The name becomes the object name, by which Qt's findChild() can find the label. The parent owns
// the label, so nobody here deletes it.
QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// A line of findings, selectable to be copied; hidden until it has something to say.
QLabel* findingsLine(QWidget* parent, const char* name)
{
    QLabel* line = label(parent, name, QString());
    line->setWordWrap(true);
    line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    line->hide();
    return line;
}

// A list of fixed choices whose item data is the value chosen.
QComboBox* choiceList(QWidget* parent, const char* name, std::initializer_list<std::pair<QString, int>> items,
                      int chosen)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (const auto& [text, value] : items)
        box->addItem(text, value);
    // The value is looked up in the item data, so the items may change places without touching the
    // callers. A value that no item carries gives -1, and the list then starts with nothing
    // selected.
    box->setCurrentIndex(box->findData(chosen));
    return box;
}

// A spin box with its range beside it, in a row of the settings grid.
TRangeSpinBox* rangeSpin(QGridLayout* grid, int row, const char* name, const char* rangeName, const QString& text,
                         int lowest, int highest, int value)
{
    // The grid must already be laid on its widget, as it is in createSettings(); otherwise
    // parentWidget() is null and the controls start without a parent.
    QWidget* parent = grid->parentWidget();
    auto* spin = new TRangeSpinBox(parent);
    spin->setObjectName(name);
    spin->rangeLabel()->setObjectName(rangeName);
    // The limits go in before the value, because a spin box cuts a value to the range it has at
    // that moment.
    spin->setLimits(lowest, highest);
    spin->setValue(value);
    // The label's object name follows from the spin box's: "MinTeethSpin" gives "MinTeethLabel".
    // The temporary byte array lives until the whole statement ends, which is long enough for
    // label() to copy the name.
    grid->addWidget(label(parent, QByteArray(name).replace("Spin", "Label").constData(), text + ":"), row, 0);
    grid->addWidget(spin, row, 1);
    grid->addWidget(spin->rangeLabel(), row, 2);
    return spin;
}

// Serves both tables, so the speeds table starts with as many columns as the tooth table. Rows and
// headers are left to the code that fills them.
TResultTable* synthesisTable(QWidget* parent, const char* name)
{
    auto* table = new TResultTable(CopiedHeader::With, parent);
    table->setObjectName(name);
    table->setColumnCount(static_cast<int>(synthesisToothColumns().size()));
    table->setWordWrap(false);
    return table;
}

}  // namespace

// Builds the dialog from top to bottom. The controls take their starting values from settings_,
// design_ and strength_, so those members must be filled before this is called.
void TSynthesisDialog::createControls()
{
    setObjectName("SynthesisDialog");
    setWindowTitle(ui::Title);
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);

    Heading = label(this, "Heading", ui::Title);
    QFont bold = Heading->font();
    bold.setBold(true);
    Heading->setFont(bold);
    layout->addWidget(Heading);
    InputsLine = label(this, "InputsLine", inputsText());
    InputsLine->setWordWrap(true);
    InputsLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(InputsLine);
    // The drive on a page of its own beside the settings: the dialog fits
    // the smallest screen the window fits.
    auto* settingsPages = new QTabWidget(this);
    settingsPages->setObjectName("SettingsPages");
    settingsPages->addTab(createSettings(), ui::SettingsGroup);
    DriveBox = new TDriveBox(settings_.drive, design_.inputSpeed, settingsPages);
    settingsPages->addTab(DriveBox, ui::DriveGroup);
    layout->addWidget(settingsPages);
    // What the settings would not take, said until the next setting taken,
    // whichever page it was on.
    SettingsNote = findingsLine(this, "SettingsNote");
    layout->addWidget(SettingsNote);
    layout->addLayout(createTables());

    DriveLines = findingsLine(this, "DriveLines");
    layout->addWidget(DriveLines);
    WorstLine = findingsLine(this, "WorstLine");
    Verdict = findingsLine(this, "Verdict");
    // findingsLine() hides what it makes. The verdict alone is shown from the start, while the
    // other lines wait for something to say.
    Verdict->show();
    BrokenRules = findingsLine(this, "BrokenRules");
    SearchLimit = findingsLine(this, "SearchLimit");
    for (QLabel* line : {WorstLine, Verdict, BrokenRules, SearchLimit})
        layout->addWidget(line);

    Drawings = new QTabWidget(this);
    Drawings->setObjectName("Drawings");
    // Both picture boxes keep a reference to synthesis_, not a copy. A new answer must therefore
    // be assigned to that same member, and the boxes repainted, for the pictures to follow.
    ChartBox = new TSynthesisPaintBox(synthesis_, Drawings);
    ChartBox->setObjectName("ChartBox");
    ChartBox->Drawing = drawSynthesisChart;
    SchemeBox = new TSynthesisPaintBox(synthesis_, Drawings);
    SchemeBox->setObjectName("SchemeBox");
    // The scheme needs the sizing as well, for which SynthesisDrawing has no parameter, so a
    // lambda adds it. It reaches sizing_ through the dialog at each painting and so draws the
    // sizing of that moment.
    SchemeBox->Drawing = [this](Canvas& canvas, Int16 Left, Int16 Top, Int16 Height, Int16 Width, const Synthesis& s) {
        drawKinematicScheme(canvas, Left, Top, Height, Width, s, &sizing_);
    };
    for (TSynthesisPaintBox* box : {ChartBox, SchemeBox})
        box->setMinimumSize(DrawingAtLeast);
    Drawings->addTab(ChartBox, ui::ChartTab);
    Drawings->addTab(SchemeBox, ui::SchemeTab);
    StrengthPage = new TStrengthPage(strength_, Drawings);
    Drawings->addTab(StrengthPage, strengthui::Tab);
    // The stretch gives the drawings the height that is gained when the dialog is made taller.
    layout->addWidget(Drawings, 1);
    layout->addLayout(createButtons());
    // Connected last: the starting values are in the controls by now, so setting them has started
    // no synthesis. It also needs the widgets that createTables() and createButtons() make, since
    // a connection to a null pointer fails.
    connectSettings();
}

// Lays the settings out in one grid. Columns 0 to 2 hold a label, its spin box and its range,
// column 3 is a gap, columns 4 and 5 hold the lists with their labels, and column 6 takes the
// spare width. The structure goes below both halves, in rows 4 and 5.
QWidget* TSynthesisDialog::createSettings()
{
    auto* settings = new QWidget(this);
    settings->setObjectName("SettingsGroup");
    auto* grid = new QGridLayout(settings);
    const SynthesisSettings& start = settings_;

    MinTeethSpin = rangeSpin(grid, 0, "MinTeethSpin", "MinTeethRange", ui::MinTeethName, MinTeethLowest,
                             MinTeethHighest, start.minTeeth);
    // No sum below twice the least teeth can be built, so none is offered.
    MaxSumSpin = rangeSpin(grid, 1, "MaxSumSpin", "MaxSumRange", ui::MaxSumName, 2 * start.minTeeth,
                           MaxToothSumHighest, start.maxToothSum);
    BlockGapSpin = rangeSpin(grid, 2, "BlockGapSpin", "BlockGapRange", ui::BlockGapName, 0, BlockGapHighest,
                             start.blockGap);
    ConstantPairCheck = new QCheckBox(ui::ConstantPair, settings);
    ConstantPairCheck->setObjectName("ConstantPairCheck");
    ConstantPairCheck->setChecked(start.constantPair);
    grid->addWidget(ConstantPairCheck, 3, 0, 1, 3);

    TargetsList = choiceList(settings, "TargetsList",
                             {{ui::StandardTargets, static_cast<int>(SynthesisTargets::Standard)},
                              {ui::NominalTargets, static_cast<int>(SynthesisTargets::Nominal)}},
                             static_cast<int>(start.targets));
    BoxList = choiceList(settings, "BoxList",
                         {{ui::SpeedBox, static_cast<int>(GearboxKind::Speed)},
                          {ui::FeedBox, static_cast<int>(GearboxKind::Feed)}},
                         static_cast<int>(start.box));
    ObjectiveList = choiceList(settings, "ObjectiveList",
                               {{ui::LeastDeviation, static_cast<int>(SynthesisObjective::Deviation)},
                                {ui::LeastSize, static_cast<int>(SynthesisObjective::Size)}},
                               static_cast<int>(start.objective));
    // Starts empty, as listSplits() fills it once splits are known. By default a combo box fixes
    // its width at the first show, so the policy is set to let it follow texts that arrive later.
    SplitList = new QComboBox(settings);
    SplitList->setObjectName("SplitList");
    SplitList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The row moves on only in the second addWidget() of each pass, so a label and its list share
    // one: the targets are in row 0, the split in row 3.
    int row = 0;
    for (const auto& [name, text, list] : {std::tuple{"TargetsLabel", ui::Targets, TargetsList},
                                           {"BoxLabel", ui::Box, BoxList},
                                           {"ObjectiveLabel", ui::Objective, ObjectiveList},
                                           {"SplitLabel", ui::Split, SplitList}}) {
        grid->addWidget(label(settings, name, text), row, 4);
        grid->addWidget(list, row++, 5);
    }
    grid->setColumnMinimumWidth(3, 24);
    grid->setColumnStretch(6, 1);
    StructureBox = new TStructureChoice(start.formula, design_.speedCount, settings);
    // The structure choice makes its label and its speeds line as children of the settings page,
    // not of itself. They can thus take cells of this grid and line up with the other labels.
    grid->addWidget(StructureBox->label(), 4, 0);
    grid->addWidget(StructureBox, 4, 1, 1, 6);
    grid->addWidget(StructureBox->speedsLine(), 5, 1, 1, 6);
    return settings;
}

// The layouts are made without a parent and pass to the dialog's layout when the caller adds them.
// The widgets get the dialog as parent at once.
QLayout* TSynthesisDialog::createTables()
{
    auto* tables = new QHBoxLayout;
    auto* teeth = new QVBoxLayout;
    auto* toothHead = new QHBoxLayout;
    ToothLabel = label(this, "ToothLabel", ui::ToothLabel);
    ResynthesizeButton = new QPushButton(ui::Resynthesize, this);
    ResynthesizeButton->setObjectName("ResynthesizeButton");
    ResynthesizeButton->setToolTip(ui::ResynthesizeTip);
    // Push buttons in a QDialog are auto-default, so Enter pressed in a field could click this one
    // and start the search again over the teeth just typed.
    ResynthesizeButton->setAutoDefault(false);
    toothHead->addWidget(ToothLabel, 1);
    toothHead->addWidget(ResynthesizeButton);
    ToothTable = synthesisTable(this, "ToothTable");
    ToothCells = new TToothCells(*ToothTable, synthesis_, this);
    TeethNote = findingsLine(this, "TeethNote");
    teeth->addLayout(toothHead);
    teeth->addWidget(ToothTable);
    teeth->addWidget(TeethNote);

    auto* speeds = new QVBoxLayout;
    SpeedsLabel = label(this, "SpeedsLabel", ui::SpeedsLabel);
    SpeedsTable = synthesisTable(this, "SpeedsTable");
    // The labels of both tables on one line, whatever the button's height.
    SpeedsLabel->setMinimumHeight(ResynthesizeButton->sizeHint().height());
    speeds->addWidget(SpeedsLabel);
    speeds->addWidget(SpeedsTable);
    tables->addLayout(teeth);
    tables->addLayout(speeds);
    return tables;
}

QLayout* TSynthesisDialog::createButtons()
{
    // Only a synthesis that lasts shows how far it got, with a way to stop it.
    auto* row = new QHBoxLayout;
    SynthesisProgress = new QProgressBar(this);
    SynthesisProgress->setObjectName("SynthesisProgress");
    // A thousand steps let the bar move by less than one per cent. A share of 0.25 arrives as 250
    // and reads as 25 %.
    SynthesisProgress->setRange(0, 1000);
    SynthesisProgress->setFormat("%p %");
    SynthesisProgress->hide();
    SynthesisCancel = new QPushButton(ui::Cancel, this);
    SynthesisCancel->setObjectName("SynthesisCancel");
    SynthesisCancel->setAutoDefault(false);
    SynthesisCancel->hide();
    connect(SynthesisCancel, &QPushButton::clicked, this, [this] { run_.stop(); });

    Buttons = new QDialogButtonBox(this);
    Buttons->setObjectName("Buttons");
    // A button of the action role does not close the dialog, so its click is connected separately
    // below. The close button has the reject role and works through the box's rejected signal.
    PrintButton = Buttons->addButton(ui::Print, QDialogButtonBox::ActionRole);
    PrintButton->setObjectName("PrintButton");
    SavePdfButton = Buttons->addButton(ui::SavePdf, QDialogButtonBox::ActionRole);
    SavePdfButton->setObjectName("SavePdfButton");
    for (QPushButton* button : {PrintButton, SavePdfButton})
        button->setAutoDefault(false);
    connect(PrintButton, &QPushButton::clicked, this, [this] { printClick(); });
    connect(SavePdfButton, &QPushButton::clicked, this, [this] { savePdfClick(); });
    // Passed on as a callable, so the report is put together from what is on show when it is
    // called. It takes shownSettings_ and not settings_, because the controls may already be ahead
    // of the synthesis on show. Without a synthesis problem the list of group shapes is empty.
    const auto report = [this] {
        const std::optional<SynthesisProblem> problem = synthesisProblem(design_);
        return designReport(inputs_, shownSettings_, synthesis_, problem ? problem->groups : std::vector<GroupShape>(),
                            strengthSettings());
    };
    SaveReportButton = (new DesignReportSaver(this, messages_, report))->addButton(Buttons);
    CloseButton = Buttons->addButton(ui::Close, QDialogButtonBox::RejectRole);
    CloseButton->setObjectName("CloseButton");
    // Enter in a spin box takes the value typed; it must not close the dialog.
    CloseButton->setAutoDefault(false);
    // reject() ends in done(), which the dialog overrides to cancel a synthesis under way, so this
    // button needs no handling of its own for that.
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    row->addWidget(SynthesisProgress, 1);
    row->addWidget(SynthesisCancel);
    row->addWidget(Buttons);
    return row;
}

void TSynthesisDialog::connectSettings()
{
    // The lowest sum follows the least teeth: 20 teeth make it 40. The new limit can push the sum
    // up, and its valueChanged would then start a synthesis of its own. The blocker holds that
    // signal back until the inner block ends, and the single synthesis starts when both values are
    // settled.
    connect(MinTeethSpin, &QSpinBox::valueChanged, this, [this](int minTeeth) {
        {
            const QSignalBlocker quiet(MaxSumSpin);
            MaxSumSpin->setLimits(2 * minTeeth, MaxToothSumHighest);
        }
        resynthesize();
    });
    for (TRangeSpinBox* spin : {MaxSumSpin, BlockGapSpin})
        connect(spin, &QSpinBox::valueChanged, this, [this] { resynthesize(); });
    // The init captures copy the pointer and the name out of the loop's pair, which is gone by the
    // time the signal comes. Copying a DialogText copies just a pointer to its literal.
    for (const auto& [spin, name] : {std::pair{MinTeethSpin, ui::MinTeethName}, std::pair{MaxSumSpin, ui::MaxSumName},
                                     std::pair{BlockGapSpin, ui::BlockGapName}})
        connect(spin, &TRangeSpinBox::refused, this, [this, spin = spin, name = name](const QString& typed, int kept) {
            note(SettingsNote, QString(ui::OutOfRange).arg(name, typed, spin->rangeText()).arg(kept));
        });
    connect(ConstantPairCheck, &QCheckBox::toggled, this, [this] { resynthesize(); });
    for (QComboBox* list : {TargetsList, BoxList, ObjectiveList})
        connect(list, &QComboBox::currentIndexChanged, this, [this] { resynthesize(); });
    // Unlike the lists above, this one has no value of an enumeration behind its items: the index
    // is a place in listed_, so the choice has a handler of its own.
    connect(SplitList, &QComboBox::currentIndexChanged, this, [this](int index) { splitChosen(index); });
    connectDrive();

    connect(ToothCells, &TToothCells::teethGiven, this, &TSynthesisDialog::teethGiven);
    connect(ToothCells, &TToothCells::refused, this, [this](const QString& why) { note(TeethNote, why); });
    connect(ResynthesizeButton, &QPushButton::clicked, this, &TSynthesisDialog::resynthesizeClick);

    connect(&run_, &TSynthesisRun::finished, this, &TSynthesisDialog::synthesisFinished);
    connect(&run_, &TSynthesisRun::sized, this, &TSynthesisDialog::sizingFinished);
    // A strength setting does not alter the teeth, so the synthesis on show is sized again without
    // a new search. The answer comes back through the sized signal to sizingFinished().
    connect(StrengthPage, &TStrengthPage::changed, this,
            [this] { run_.resize(synthesis_, StrengthPage->settings()); });
    connect(&run_, &TSynthesisRun::lasting, this, &TSynthesisDialog::showProgress);
    // The share runs up to 1 for a finished search and is scaled to the bar's maximum, so the
    // range can be changed in createButtons() alone.
    connect(&run_, &TSynthesisRun::progressed, this, [this](double share) {
        SynthesisProgress->setValue(static_cast<int>(share * SynthesisProgress->maximum()));
    });
}

void TSynthesisDialog::connectDrive()
{
    // When the signal comes, settings_.drive still holds the drive as it was before, and the test
    // relies on that: it must run before the new settings are taken. Only turning the two-speed
    // motor on or off counts as a new structure. Another low speed, power or belt keeps the split
    // and the teeth and just calculates again.
    connect(DriveBox, &TDriveBox::changed, this, [this] {
        // A two-speed motor makes the first group its electric one.
        if (DriveBox->settings().twoSpeed.has_value() != settings_.drive.twoSpeed.has_value())
            structureChanged();
        else
            resynthesize();
    });
    // Each change the structure choice reports means another formula or a return to the window's
    // structure, so no comparison is needed here.
    connect(StructureBox, &TStructureChoice::changed, this, &TSynthesisDialog::structureChanged);
    connect(DriveBox, &TDriveBox::refused, this, [this](const QString& why) { note(SettingsNote, why); });
    connect(StructureBox, &TStructureChoice::refused, this, [this](const QString& why) { note(SettingsNote, why); });
}

}  // namespace mirtal
