#include "synthesisdialog.h"

#include "calc/drivetext.h"
#include "calc/synthesisproblem.h"
#include "calc/synthesistext.h"
#include "filechooser.h"
#include "platform/qt/qpaintercanvas.h"
#include "platform/qt/qttext.h"
#include "platform/qt/replacingfile.h"
#include "print/qt/printjob.h"
#include "qtcontrols.h"
#include "rangespinbox.h"
#include "resulttable.h"
#include "synthesisdialogtext.h"
#include "strengthpage.h"
#include "synthesisdrive.h"
#include "synthesisteeth.h"
#include "writereport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>

namespace mirtal {

namespace {

namespace ui = synthesisui;

// The form's diagrams page: a picture of the synthesis gets as much room
// where the screen allows.
constexpr QSize DrawingSize(455, 293);
// The speeds of an ordinary gearbox without scrolling where the screen has
// the room, and never fewer rows than these.
constexpr int RowsShown = 12;
constexpr int RowsAtLeast = 6;

// What the dialog shows until the first answer comes.
Synthesis underWay(const SynthesisSettings& settings)
{
    Synthesis s;
    s.targetKind = settings.targets;
    s.given = settings.teeth.has_value();
    s.message = fromQString(ui::UnderWay);
    return s;
}

// The heading without its colon: "Синтез передач", "Заданные числа зубьев".
QString headingOf(const Synthesis& synthesis)
{
    QString heading = toQString(synthesisHeading(synthesis));
    if (heading.endsWith(':'))
        heading.chop(1);
    return heading;
}

// One motor: the power the drive is drawn with is the one the box is sized
// at. A file from before the drive had settings of its own has its power in
// the sizing's alone.
Extended motorPowerOf(const SynthesisSettings& settings, const StrengthSettings& strength)
{
    return settings.drive.motorPower == DefaultMotorPower ? strength.motorPower : settings.drive.motorPower;
}

}  // namespace

std::optional<Text> missingSynthesisInputs(const RunRequest& request)
{
    return missingInputs(request, ui::Purpose.text(), true);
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

TSynthesisDialog::TSynthesisDialog(const RunRequest& request, QWidget* owner, const SynthesisSettings& settings,
                                   const StrengthSettings& strength)
    : QDialog(owner), request_(request), design_(calculate(request_)), settings_(settings),
      synthesis_(underWay(settings)), strength_(strength), shownSettings_(settings)
{
    settings_.drive.motorPower = strength_.motorPower = motorPowerOf(settings, strength);
    if (const auto problem = synthesisProblem(design_))
        runSplit_ = problem->runSplit;
    inputs_ = inputsShown(design_, request_);
    createControls();
    if (settings_.teeth)
        ToothCells->givenAll();
    // Measured in the fonts and margins the style gives them when shown.
    ensurePolished();
    showSynthesis();
    // An ordinary synthesis is answered here already.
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

bool TSynthesisDialog::savePdf(const QString& fileName)
{
    const bool existed = QFileInfo::exists(fileName);
    ReplacingFile file(fileName);
    QIODevice* device = file.open();
    const WriteOutcome outcome = !device ? file.failure()
                                 : writeSynthesisReportPdf(*device, {inputs_, shownSettings_, synthesis_}) ? file.commit()
                                                                                                      : file.abandon();
    if (!reportWrite(messages_, fileName, outcome, U"записан", existed))
        return false;
    rememberFolder(FilePurpose::SaveSynthesisReport, fileName);
    return true;
}

bool TSynthesisDialog::printOn(QPrinter& printer)
{
    const bool printed = printSynthesisReport(printer, {inputs_, shownSettings_, synthesis_});
    if (!printed)
        messages_.showError(ui::PrintFailed.text());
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
                                                      lastFolder(FilePurpose::SaveSynthesisReport) + "/" + ui::PdfName);
    if (!fileName.isEmpty())
        savePdf(fileName);
}

QString TSynthesisDialog::inputsText() const
{
    auto item = [](const std::optional<Text>& text) { return text ? toQString(*text) : QString("—"); };
    // The ratio's item without its note: "1,26 - универсальные" is φ = 1,26,
    // written with the language's decimal sign as every number shown.
    QString ratio = request_.ratio ? toQString(ratioNumberText(*request_.ratio)).trimmed() : item(request_.ratio);
    if (request_.ratio)
        ratio.replace(QChar(','), QChar(static_cast<char16_t>(decimalSign())));
    return QString(ui::InputsLine)
        .arg(toQString(design_.editIn).trimmed(), toQString(design_.editMin).trimmed(), item(request_.speeds), ratio,
             item(request_.decomposition), item(request_.variant));
}

void TSynthesisDialog::done(int result)
{
    run_.abandon();
    QDialog::done(result);
}

void TSynthesisDialog::resynthesize()
{
    SettingsNote->hide();
    TeethNote->hide();
    settings_.minTeeth = MinTeethSpin->value();
    settings_.maxToothSum = MaxSumSpin->value();
    settings_.blockGap = BlockGapSpin->value();
    settings_.constantPair = ConstantPairCheck->isChecked();
    settings_.targets = static_cast<SynthesisTargets>(TargetsList->currentData().toInt());
    settings_.box = static_cast<GearboxKind>(BoxList->currentData().toInt());
    settings_.objective = static_cast<SynthesisObjective>(ObjectiveList->currentData().toInt());
    settings_.drive = DriveBox->settings();
    settings_.formula = StructureBox->formula();
    StrengthPage->setMotorPower(settings_.drive.motorPower);
    showGivenMode();
    startRun();
}

void TSynthesisDialog::startRun()
{
    if (!settings_.formula) {
        run_.start(design_, settings_, StrengthPage->settings());
        return;
    }
    RunRequest request = request_;
    request.speeds.reset();
    run_.start(request, design_, settings_, StrengthPage->settings());
}

void TSynthesisDialog::structureChanged()
{
    settings_.split.reset();
    if (settings_.teeth) {
        settings_.teeth.reset();
        ToothCells->forget();
    }
    resynthesize();
}

void TSynthesisDialog::teethGiven(const Text& teeth)
{
    settings_.teeth = teeth;
    resynthesize();
}

void TSynthesisDialog::resynthesizeClick()
{
    settings_.teeth.reset();
    ToothCells->forget();
    resynthesize();
}

void TSynthesisDialog::synthesisFinished(const Synthesis& synthesis)
{
    // A split chosen for one kind of gearbox may not fit the other's
    // ratios: the default then takes its place, as the list shows it.
    if (!synthesis.given && settings_.split &&
        std::find(synthesis.splits.begin(), synthesis.splits.end(), *settings_.split) == synthesis.splits.end()) {
        settings_.split.reset();
        startRun();
        return;
    }
    synthesis_ = synthesis;
    shownSettings_ = settings_;
    listSplits();
    showSynthesis();
}

void TSynthesisDialog::sizingFinished(const Sizing& sizing)
{
    sizing_ = sizing;
    StrengthPage->showSizing(sizing_);
    SchemeBox->update();
}

const StrengthSettings& TSynthesisDialog::strengthSettings() const { return StrengthPage->settings(); }

void TSynthesisDialog::showProgress(bool lasting)
{
    SynthesisProgress->setValue(0);
    SynthesisProgress->setVisible(lasting);
    SynthesisCancel->setVisible(lasting);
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
    // Given teeth make their own split.
    const std::vector<int>& inUse = synthesis_.given ? synthesis_.split
                                    : settings_.split ? *settings_.split
                                                      : synthesis_.defaultSplit;
    const auto found = std::find(listed_.begin(), listed_.end(), inUse);
    SplitList->setCurrentIndex(found == listed_.end() ? -1 : static_cast<int>(found - listed_.begin()));
    showGivenMode();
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

void TSynthesisDialog::showGivenMode()
{
    const bool given = settings_.teeth.has_value();
    ResynthesizeButton->setEnabled(given);
    for (QWidget* setting : std::initializer_list<QWidget*>{MaxSumSpin, ConstantPairCheck, ObjectiveList})
        setting->setEnabled(!given);
    SplitList->setEnabled(!given && !listed_.empty());
}

void TSynthesisDialog::note(QLabel* line, const QString& text)
{
    line->setText(text);
    line->show();
}

void TSynthesisDialog::showSynthesis()
{
    // Nothing built, nothing to print.
    for (QPushButton* button : {PrintButton, SavePdfButton, SaveReportButton})
        button->setEnabled(synthesis_.built());
    Heading->setText(headingOf(synthesis_));
    ToothLabel->setText(synthesis_.given ? ui::GivenToothLabel : ui::ToothLabel);
    SpeedsLabel->setText(synthesis_.given ? ui::GivenSpeedsLabel : ui::SpeedsLabel);
    showTables();
    showFindings();
    ChartBox->update();
    SchemeBox->update();
}

void TSynthesisDialog::showTables()
{
    {
        // Filling the cells is no edit of the user's.
        const QSignalBlocker quiet(ToothTable);
        ToothTable->setRowCount(0);
        TableStringGrid teeth(*ToothTable, true);
        fillTable(teeth, synthesisToothTable(synthesis_));
        ToothTable->alignCells();
    }
    ToothCells->showing();

    SpeedsTable->setRowCount(0);
    TableStringGrid speeds(*SpeedsTable, true);
    fillTable(speeds, synthesisSpeedsTable(synthesis_));
    SpeedsTable->alignCells();
    if (const std::optional<Text> coincident = coincidentLine(synthesis_))
        for (const int number : synthesis_.coincident)
            SpeedsTable->markCoincident(number - 1, toQString(*coincident));
    // Beyond the limit says more than reached twice: its shade goes over.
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
}

void TSynthesisDialog::showFindings()
{
    const bool built = synthesis_.built();
    QStringList drive;
    if (built)
        for (const Text& line : driveLines(synthesis_))
            drive << toQString(line);
    DriveLines->setText(drive.join('\n'));
    DriveLines->setVisible(built);
    WorstLine->setText(built ? toQString(worstDeviationLine(synthesis_)) : QString());
    WorstLine->setVisible(built);
    Text verdict = verdictLine(synthesis_);
    // A run that stopped before the tooth numbers says itself why.
    if (!design_.reachedTeeth())
        if (const auto why = design_.error ? design_.error : design_.message)
            verdict += U"\n" + withLineBreaks(*why, U' ');
    Verdict->setText(toQString(verdict));

    Text rules = synthesis_.brokenRules.empty() ? NoRuleBroken : BrokenRulesHeading;
    for (const Text& rule : synthesis_.brokenRules)
        rules += U"\n  " + rule;
    BrokenRules->setText(toQString(rules));
    BrokenRules->setVisible(built && synthesis_.given);
    const std::optional<Text> limit = searchLimitLine(synthesis_);
    SearchLimit->setText(limit ? toQString(*limit) : QString());
    SearchLimit->setVisible(limit.has_value());
}


}  // namespace mirtal
