#include "synthesisdialog.h"

#include "calc/synthesisproblem.h"
#include "calc/synthesistext.h"
#include "diagrams/kinematicscheme.h"
#include "diagrams/synthesischart.h"
#include "filechooser.h"
#include "platform/qt/qpaintercanvas.h"
#include "platform/qt/replacingfile.h"
#include "print/qt/printjob.h"
#include "platform/qt/qttext.h"
#include "qtcontrols.h"
#include "rangespinbox.h"
#include "resulttable.h"
#include "writereport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace mirtal {

namespace {

// The form's diagrams page: a picture of the synthesis gets as much room
// where the screen allows, and never less than the smaller size.
constexpr QSize DrawingSize(455, 293);
constexpr QSize DrawingAtLeast(320, 180);
// The speeds of an ordinary gearbox without scrolling where the screen has
// the room, and never fewer rows than these.
constexpr int RowsShown = 12;
constexpr int RowsAtLeast = 6;

QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// A list of fixed choices whose item data is the value chosen.
QComboBox* choiceList(QWidget* parent, const char* name, std::initializer_list<std::pair<QString, int>> items)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (const auto& [text, value] : items)
        box->addItem(text, value);
    return box;
}

TResultTable* synthesisTable(QWidget* parent, const char* name)
{
    auto* table = new TResultTable(CopiedHeader::With, parent);
    table->setObjectName(name);
    table->setColumnCount(static_cast<int>(synthesisToothColumns().size()));
    table->setWordWrap(false);
    return table;
}

}  // namespace

std::optional<Text> missingSynthesisInputs(const RunRequest& request)
{
    return missingInputs(request, U"синтеза передач", true);
}

TSynthesisPaintBox::TSynthesisPaintBox(const Synthesis& synthesis, QWidget* parent)
    : QWidget(parent), synthesis_(synthesis)
{
}

QSize TSynthesisPaintBox::sizeHint() const { return DrawingSize; }

void TSynthesisPaintBox::paintEvent(QPaintEvent*)
{
    if (!Drawing || !synthesis_.built())
        return;
    QPainter painter(this);
    QPainterCanvas canvas(painter);
    Drawing(canvas, 0, 0, static_cast<Int16>(height()), static_cast<Int16>(width()), synthesis_);
}

TSynthesisDialog::TSynthesisDialog(const RunRequest& request, QWidget* owner, const SynthesisSettings& settings)
    : QDialog(owner), request_(request), design_(calculate(request_)), settings_(settings)
{
    if (const auto problem = synthesisProblem(design_))
        runSplit_ = problem->runSplit;
    inputs_ = inputsShown(design_, request_);
    createControls();
    // Measured in the fonts and margins the style gives them when shown.
    ensurePolished();
    resynthesize();
    // Room for the columns of the first synthesis, for the speeds of an
    // ordinary gearbox and the form's picture size where the screen has it;
    // what a later synthesis shows wider scrolls.
    for (TResultTable* table : {ToothTable, SpeedsTable}) {
        table->setMinimumSize(table->contentsWidth(), table->heightFor(RowsAtLeast));
        table->setRowsWanted(RowsShown);
    }
    QSize size = sizeHint();
    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size.expandedTo(minimumSizeHint()));
}

void TSynthesisDialog::createControls()
{
    setObjectName("SynthesisDialog");
    setWindowTitle("Синтез передач");
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);

    Heading = label(this, "Heading", "Синтез передач");
    QFont bold = Heading->font();
    bold.setBold(true);
    Heading->setFont(bold);
    layout->addWidget(Heading);
    InputsLine = label(this, "InputsLine", inputsText());
    InputsLine->setWordWrap(true);
    InputsLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(InputsLine);

    auto* settings = new QGroupBox("Настройки синтеза", this);
    settings->setObjectName("SettingsGroup");
    auto* grid = new QGridLayout(settings);
    const SynthesisSettings& defaults = settings_;

    MinTeethSpin = new TRangeSpinBox(settings);
    MinTeethSpin->setObjectName("MinTeethSpin");
    MinTeethSpin->rangeLabel()->setObjectName("MinTeethRange");
    MinTeethSpin->setLimits(MinTeethLowest, MinTeethHighest);
    MinTeethSpin->setValue(defaults.minTeeth);
    grid->addWidget(label(settings, "MinTeethLabel", "Наименьшее число зубьев:"), 0, 0);
    grid->addWidget(MinTeethSpin, 0, 1);
    grid->addWidget(MinTeethSpin->rangeLabel(), 0, 2);

    // No sum below twice the least teeth can be built, so none is offered.
    MaxSumSpin = new TRangeSpinBox(settings);
    MaxSumSpin->setObjectName("MaxSumSpin");
    MaxSumSpin->rangeLabel()->setObjectName("MaxSumRange");
    MaxSumSpin->setLimits(2 * defaults.minTeeth, MaxToothSumHighest);
    MaxSumSpin->setValue(defaults.maxToothSum);
    grid->addWidget(label(settings, "MaxSumLabel", "Наибольшая сумма зубьев:"), 1, 0);
    grid->addWidget(MaxSumSpin, 1, 1);
    grid->addWidget(MaxSumSpin->rangeLabel(), 1, 2);

    ConstantPairCheck = new QCheckBox("Постоянная передача перед первой группой", settings);
    ConstantPairCheck->setObjectName("ConstantPairCheck");
    ConstantPairCheck->setChecked(defaults.constantPair);
    grid->addWidget(ConstantPairCheck, 2, 0, 1, 3);

    TargetsList = choiceList(settings, "TargetsList",
                             {{"стандартный ряд", static_cast<int>(SynthesisTargets::Standard)},
                              {"номинальный ряд", static_cast<int>(SynthesisTargets::Nominal)}});
    TargetsList->setCurrentIndex(TargetsList->findData(static_cast<int>(defaults.targets)));
    grid->addWidget(label(settings, "TargetsLabel", "Цели:"), 0, 4);
    grid->addWidget(TargetsList, 0, 5);

    BoxList = choiceList(settings, "BoxList",
                         {{"скоростей (отношения от 1/4 до 2)", static_cast<int>(GearboxKind::Speed)},
                          {"подач (отношения от 1/5 до 2,8)", static_cast<int>(GearboxKind::Feed)}});
    BoxList->setCurrentIndex(BoxList->findData(static_cast<int>(defaults.box)));
    grid->addWidget(label(settings, "BoxLabel", "Коробка:"), 1, 4);
    grid->addWidget(BoxList, 1, 5);

    SplitList = new QComboBox(settings);
    SplitList->setObjectName("SplitList");
    SplitList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    grid->addWidget(label(settings, "SplitLabel", "Распределение редукции:"), 2, 4);
    grid->addWidget(SplitList, 2, 5);
    grid->setColumnMinimumWidth(3, 24);
    grid->setColumnStretch(6, 1);
    // What the spin boxes would not take, said until the next setting taken.
    SettingsNote = label(settings, "SettingsNote", QString());
    SettingsNote->setWordWrap(true);
    SettingsNote->hide();
    grid->addWidget(SettingsNote, 3, 0, 1, 7);
    layout->addWidget(settings);

    auto* tables = new QHBoxLayout;
    auto* teeth = new QVBoxLayout;
    ToothLabel = label(this, "ToothLabel", "Синтез: числа зубьев");
    ToothTable = synthesisTable(this, "ToothTable");
    teeth->addWidget(ToothLabel);
    teeth->addWidget(ToothTable);
    auto* speeds = new QVBoxLayout;
    SpeedsLabel = label(this, "SpeedsLabel", "Синтез: частоты вращения, об/мин");
    SpeedsTable = synthesisTable(this, "SpeedsTable");
    speeds->addWidget(SpeedsLabel);
    speeds->addWidget(SpeedsTable);
    tables->addLayout(teeth);
    tables->addLayout(speeds);
    layout->addLayout(tables);

    WorstLine = label(this, "WorstLine", QString());
    WorstLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(WorstLine);
    Verdict = label(this, "Verdict", QString());
    Verdict->setWordWrap(true);
    Verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(Verdict);

    Drawings = new QTabWidget(this);
    Drawings->setObjectName("Drawings");
    ChartBox = new TSynthesisPaintBox(synthesis_, Drawings);
    ChartBox->setObjectName("ChartBox");
    ChartBox->Drawing = drawSynthesisChart;
    SchemeBox = new TSynthesisPaintBox(synthesis_, Drawings);
    SchemeBox->setObjectName("SchemeBox");
    SchemeBox->Drawing = drawKinematicScheme;
    for (TSynthesisPaintBox* box : {ChartBox, SchemeBox})
        box->setMinimumSize(DrawingAtLeast);
    Drawings->addTab(ChartBox, "График частот");
    Drawings->addTab(SchemeBox, "Кинематическая схема");
    layout->addWidget(Drawings, 1);

    Buttons = new QDialogButtonBox(this);
    Buttons->setObjectName("Buttons");
    PrintButton = Buttons->addButton("Печать…", QDialogButtonBox::ActionRole);
    PrintButton->setObjectName("PrintButton");
    SavePdfButton = Buttons->addButton("Сохранить PDF…", QDialogButtonBox::ActionRole);
    SavePdfButton->setObjectName("SavePdfButton");
    for (QPushButton* button : {PrintButton, SavePdfButton})
        button->setAutoDefault(false);
    connect(PrintButton, &QPushButton::clicked, this, [this] { printClick(); });
    connect(SavePdfButton, &QPushButton::clicked, this, [this] { savePdfClick(); });
    CloseButton = Buttons->addButton("Закрыть", QDialogButtonBox::RejectRole);
    CloseButton->setObjectName("CloseButton");
    // Enter in a spin box takes the value typed; it must not close the dialog.
    CloseButton->setAutoDefault(false);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(Buttons);

    connect(MinTeethSpin, &QSpinBox::valueChanged, this, [this](int minTeeth) {
        {
            const QSignalBlocker quiet(MaxSumSpin);
            MaxSumSpin->setLimits(2 * minTeeth, MaxToothSumHighest);
        }
        resynthesize();
    });
    connect(MaxSumSpin, &QSpinBox::valueChanged, this, [this] { resynthesize(); });
    for (const auto& [spin, name] : {std::pair{MinTeethSpin, "Наименьшее число зубьев"},
                                     std::pair{MaxSumSpin, "Наибольшая сумма зубьев"}})
        connect(spin, &TRangeSpinBox::refused, this, [this, spin = spin, name = name](const QString& typed, int kept) {
            SettingsNote->setText(QString("%1: %2 — вне пределов %3; оставлено %4.")
                                      .arg(name, typed, spin->rangeText())
                                      .arg(kept));
            SettingsNote->show();
        });
    connect(ConstantPairCheck, &QCheckBox::toggled, this, [this] { resynthesize(); });
    connect(TargetsList, &QComboBox::currentIndexChanged, this, [this] { resynthesize(); });
    connect(BoxList, &QComboBox::currentIndexChanged, this, [this] { resynthesize(); });
    connect(SplitList, &QComboBox::currentIndexChanged, this, [this](int index) { splitChosen(index); });
}

bool TSynthesisDialog::savePdf(const QString& fileName)
{
    const bool existed = QFileInfo::exists(fileName);
    ReplacingFile file(fileName);
    QIODevice* device = file.open();
    const WriteOutcome outcome = !device ? file.failure()
                                 : writeSynthesisReportPdf(*device, {inputs_, settings_, synthesis_}) ? file.commit()
                                                                                                      : file.abandon();
    if (!reportWrite(messages_, fileName, outcome, U"записан", existed))
        return false;
    rememberFolder(FilePurpose::SaveSynthesisReport, fileName);
    return true;
}

bool TSynthesisDialog::printOn(QPrinter& printer)
{
    const bool printed = printSynthesisReport(printer, {inputs_, settings_, synthesis_});
    if (!printed)
        messages_.showError(U"Ошибка!\rНе удалось начать печать!");
    return printed;
}

void TSynthesisDialog::printClick()
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer_.get(), this);
    dialog.setObjectName("PrintDialog");
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() == QDialog::Accepted)
        printOn(*printer_);
}

void TSynthesisDialog::savePdfClick()
{
    const QString fileName = FileChooser(this).choose(FilePurpose::SaveSynthesisReport,
                                                      lastFolder(FilePurpose::SaveSynthesisReport) + "/синтез.pdf");
    if (!fileName.isEmpty())
        savePdf(fileName);
}

QString TSynthesisDialog::inputsText() const
{
    auto item = [](const std::optional<Text>& text) { return text ? toQString(*text) : QString("—"); };
    // The ratio's item without its note: "1,26 - универсальные" is φ = 1,26.
    const QString ratio = request_.ratio ? toQString(ratioNumberText(*request_.ratio)).trimmed() : item(request_.ratio);
    return QString("Исходные данные: nвх = %1 об/мин, nmin = %2 об/мин, число скоростей %3, φ = %4, разложение %5, "
                   "вариант %6")
        .arg(toQString(design_.editIn).trimmed(), toQString(design_.editMin).trimmed(), item(request_.speeds), ratio,
             item(request_.decomposition), item(request_.variant));
}

void TSynthesisDialog::resynthesize()
{
    SettingsNote->hide();
    settings_.minTeeth = MinTeethSpin->value();
    settings_.maxToothSum = MaxSumSpin->value();
    settings_.constantPair = ConstantPairCheck->isChecked();
    settings_.targets = static_cast<SynthesisTargets>(TargetsList->currentData().toInt());
    settings_.box = static_cast<GearboxKind>(BoxList->currentData().toInt());
    synthesizeNow();
    listSplits();
    showSynthesis();
}

void TSynthesisDialog::synthesizeNow()
{
    // Nothing thrown may reach the event loop: what went wrong is shown in
    // place of the synthesis.
    try {
        synthesis_ = synthesizeRun(design_, settings_);
        // A split chosen for one kind of gearbox may not fit the other's
        // ratios: the default then takes its place, as the list shows it.
        if (settings_.split && std::find(synthesis_.splits.begin(), synthesis_.splits.end(), *settings_.split) ==
                                   synthesis_.splits.end()) {
            settings_.split.reset();
            synthesis_ = synthesizeRun(design_, settings_);
        }
    } catch (const std::exception& e) {
        synthesis_ = Synthesis();
        synthesis_.targetKind = settings_.targets;
        synthesis_.message = U"Внутренняя ошибка программы: " + fromUtf8(e.what());
    }
}

void TSynthesisDialog::listSplits()
{
    QStringList texts;
    for (const std::vector<int>& split : synthesis_.splits)
        texts << toQString(splitChoiceText(split, synthesis_, runSplit_));
    const QSignalBlocker quiet(SplitList);
    QStringList shown;
    for (int i = 0; i < SplitList->count(); ++i)
        shown << SplitList->itemText(i);
    if (texts != shown) {
        SplitList->clear();
        SplitList->addItems(texts);
        listed_ = synthesis_.splits;
    }
    const std::vector<int>& inUse = settings_.split ? *settings_.split : synthesis_.defaultSplit;
    const auto found = std::find(listed_.begin(), listed_.end(), inUse);
    SplitList->setCurrentIndex(found == listed_.end() ? -1 : static_cast<int>(found - listed_.begin()));
    SplitList->setEnabled(!listed_.empty());
}

void TSynthesisDialog::splitChosen(int index)
{
    if (index < 0 || index >= static_cast<int>(listed_.size()))
        return;
    const std::vector<int>& split = listed_[static_cast<std::size_t>(index)];
    // The default item stands for the default, whatever it is for the settings to come.
    if (split == synthesis_.defaultSplit)
        settings_.split.reset();
    else
        settings_.split = split;
    resynthesize();
}

void TSynthesisDialog::showSynthesis()
{
    // Nothing built, nothing to print.
    for (QPushButton* button : {PrintButton, SavePdfButton})
        button->setEnabled(synthesis_.built());
    ToothTable->setRowCount(0);
    TableStringGrid teeth(*ToothTable, true);
    fillTable(teeth, synthesisToothTable(synthesis_));
    ToothTable->alignCells();

    SpeedsTable->setRowCount(0);
    TableStringGrid speeds(*SpeedsTable, true);
    fillTable(speeds, synthesisSpeedsTable(synthesis_));
    SpeedsTable->alignCells();
    for (std::size_t k = 0; k < synthesis_.speeds.size(); ++k)
        if (!synthesis_.speeds[k].withinLimit)
            SpeedsTable->markBeyondLimit(static_cast<int>(k));

    // The last column fills the rest of the table, but never narrower than
    // its text: a stretched section keeps the width it had when it began
    // to stretch.
    for (TResultTable* table : {ToothTable, SpeedsTable}) {
        table->horizontalHeader()->setStretchLastSection(false);
        table->resizeColumnsToContents();
        table->horizontalHeader()->setStretchLastSection(true);
    }

    WorstLine->setText(synthesis_.built() ? toQString(worstDeviationLine(synthesis_)) : QString());
    WorstLine->setVisible(synthesis_.built());
    Text verdict = verdictLine(synthesis_);
    // A run that stopped before the tooth numbers says itself why.
    if (!design_.reachedTeeth())
        if (const auto why = design_.error ? design_.error : design_.message)
            verdict += U"\n" + withLineBreaks(*why, U' ');
    Verdict->setText(toQString(verdict));

    ChartBox->update();
    SchemeBox->update();
}

}  // namespace mirtal
