/*
 * Carries out the main window's commands: loading the catalogue, calculating, drawing, printing,
 * checking, exploring and synthesising. FormCreate has to succeed first, since it fills the list
 * of speeds the other commands start from. Calculate stores the finished design with its inputs in
 * calculated_, and drawing, printing and checking work from that stored result, whatever the edits
 * hold by then. The explorer and the synthesis dialog read the inputs as they stand instead.
 * Synthesis settings go out through settingsFor and come back through keepSettings, which ties a
 * split to the structure it was chosen for.
 */
#include "form1.h"

#include "about.h"
#include "calc/designchecktext.h"
#include "catalogue/cataloguefolder.h"
#include "catalogue/explorecandidates.h"
#include "checkdialog.h"
#include "datafolder.h"
#include "explorerdialog.h"
#include "lazypage.h"
#include "diagrams/diagrams.h"
#include "paintbox.h"
#include "platform/convert.h"
#include "platform/language.h"
#include "platform/qt/qpaintercanvas.h"
#include "platform/qt/qttext.h"
#include "print/qt/printjob.h"
#include "print/report.h"
#include "synthesisdialog.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrintDialog>
#include <QScopeGuard>
#include <QScreen>
#include <QShowEvent>
#include <QTabWidget>

#include <exception>

namespace mirtal {

TForm1::TForm1()
{
    createControls();
    createMenu();
    watchForChanges();
}

TForm1::~TForm1() { FormDestroy(); }

bool TForm1::FormCreate(const std::string& folder)
{
    // A returned value is the failure's message; on failure neither the list of speeds nor the
    // examples are filled.
    if (const auto failure = loadCatalogue(folder, catalogue_)) {
        messages_.showError(*failure);
        return false;
    }
    // The lists only: the results page writes its tooth table's header when it is made.
    ComboPickList numbersOfSpeeds(*CBNumbVel);
    fillNumbersOfSpeeds(catalogue_, numbersOfSpeeds);
    listExamples(folder);
    return true;
}

bool TForm1::FormCreate()
{
    // encodeName turns the paths into bytes in the encoding Qt uses for file names, so folders
    // with non-ASCII names survive the step to std::string.
    const CatalogueLocation location = locateCatalogue(QFile::encodeName(QDir::currentPath()).toStdString(),
                                                       QFile::encodeName(installedDataFolder()).toStdString());
    if (location.missing) {
        messages_.showError(*location.missing);
        return false;
    }
    return FormCreate(location.folder);
}

void TForm1::FormDestroy()
{
    catalogue_.CatalogueSpeeds.clear();
    catalogue_.CatalogueVariants.clear();
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A show event comes each time the window is shown again; centring only at the first leaves a
    // window the user has moved where it is.
    if (shown_)
        return;
    shown_ = true;
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void TForm1::guarded(void (TForm1::*handler)())
{
    guarded([this, handler] { (this->*handler)(); });
}

void TForm1::guarded(const std::function<void()>& handler)
{
    // The conversion error is caught first so that its own message is shown, without the internal
    // error prefix. The handler's caller carries on normally after either message.
    try {
        handler();
    } catch (const EConvertError& e) {
        messages_.showConversionError(e.message());
    } catch (const std::exception& e) {
        messages_.showConversionError(format(TR("Window", "Внутренняя ошибка программы: %1"), fromUtf8(e.what())));
    }
}

TForm1::Controls TForm1::controls() const
{
    // Until the page is built the two grid pointers are null, and dereferencing them below would
    // be undefined.
    TabPage3->build();
    return {LineEditControl(*EdVhod),        LineEditControl(*EdMinVyh),      ComboPickList(*CBNumbVel),
            ComboPickList(*CBGeomProg),      ComboPickList(*CBStupen),        ComboPickList(*CBStructure),
            TableStringGrid(*StringGrid1, false), TableStringGrid(*StringGrid2, true)};
}

CalcForm TForm1::calcForm(Controls& c)
{
    return {c.EdVhod,      c.EdMinVyh,    c.CBNumbVel, c.CBGeomProg, c.CBStupen, c.CBStructure,
            c.StringGrid1, c.StringGrid2, messages_,   Tag,
            [this] {
                // update() only schedules the repaint, so the diagrams are drawn after control
                // returns to the event loop, when calculated_ is already settled.
                TabbedNotebook1->setCurrentIndex(1);
                PaintBox1->update();
            }};
}

void TForm1::BBtnOKClick()
{
    // A malformed list item leaves the run by an exception after the marker
    // was cleared; the inputs of the result must go with the result then too.
    const auto dropStaleResult = qScopeGuard([this] {
        if (Tag != 1)
            calculated_.reset();
    });
    Controls c = controls();
    CalcForm form = calcForm(c);
    const RunRequest request = requestOf(form);
    const Design design = calculate(request);
    CalcState = recordOver(CalcState, design);
    // Stored before the result is shown, so that a repaint finds it. A design that is not
    // completed leaves the older result here, and the guard above drops it on the way out unless
    // Tag is 1.
    if (design.completed)
        calculated_ = Calculated{inputsShown(design, request), design};
    showCalculation(form, design);
}

void TForm1::BBtnClearClick()
{
    Controls c = controls();
    c.EdVhod.setText({});
    c.EdMinVyh.setText({});
    for (PickList* list : {&c.CBNumbVel, &c.CBGeomProg, &c.CBStupen, &c.CBStructure})
        list->selectNone();
    // The marker and the stored result are cleared together: a result may exist only while Tag is
    // 1. The repaint requested below then draws nothing.
    Tag = 0;
    calculated_.reset();
    clearTableRows(c.StringGrid1, 0);
    clearTableRows(c.StringGrid2, 1);
    PaintBox1->update();
}

void TForm1::CBNumbVelChange()
{
    Controls c = controls();
    CatalogueLists lists{c.CBNumbVel, c.CBStupen, c.CBStructure};
    // The qualification is needed: inside the class the plain name finds this member, which hides
    // the free function of the same name.
    mirtal::CBNumbVelChange(catalogue_, lists);
}

void TForm1::CBStupenChange()
{
    Controls c = controls();
    CatalogueLists lists{c.CBNumbVel, c.CBStupen, c.CBStructure};
    mirtal::CBStupenChange(catalogue_, lists);
}

void TForm1::PaintBox1Paint(QPainter& painter)
{
    if (Tag != 1 || !calculated_)
        return;
    QPainterCanvas canvas(painter);
    const DiagramsPageOutcome drawn = drawDiagramsPage(canvas, static_cast<Int16>(PaintBox1->height()),
                                                       static_cast<Int16>(PaintBox1->width()), calculated_->design);
    // Painting also updates the calculation state, but a drawing that reports no extent leaves the
    // previous one in place.
    if (drawn.ChartExtent)
        CalcState.ChartExtent = *drawn.ChartExtent;
}

void TForm1::miPrintClick()
{
    if (Tag != 1 || !calculated_) {
        messages_.showError(NothingToPrintError);
        return;
    }
    QPrintDialog dialog(&printer(), this);
    dialog.setObjectName("PrintDialog1");
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The page setup dialog works on this same printer object, so the settings made there apply
    // here.
    if (!printResult(printer()))
        messages_.showError(TR("Window", "Ошибка!\rНе удалось начать печать!"));
}

bool TForm1::printResult(QPrinter& target)
{
    if (!calculated_)
        return false;
    // The inputs printed are those of the result beside them, not whatever
    // the edits and lists hold by now.
    const Controls c = controls();
    // The tables are read from the grids while the inputs and drawings come from calculated_, so
    // both must belong to the same calculation. False means either no result or a print that
    // failed.
    return printReport(target, asShown(calculated_->inputs), c.StringGrid1, c.StringGrid2, calculated_->design);
}

void TForm1::miPrintSetupClick()
{
    QPageSetupDialog dialog(&printer(), this);
    dialog.setObjectName("PrinterSetupDialog1");
    dialog.exec();
}

void TForm1::miExitClick() { close(); }

void TForm1::miCheckClick()
{
    std::optional<DesignCheck> check;
    if (Tag == 1 && calculated_)
        check = checkDesign(calculated_->design);
    if (!check) {
        messages_.showError(CheckUnavailable);
        return;
    }
    TCheckDialog dialog(*check, this);
    dialog.exec();
}

void TForm1::miExploreClick()
{
    // The edits are read as they stand; Calculate normalises them once a design is chosen.
    const Controls c = controls();
    const Text in = c.EdVhod.text(), min = c.EdMinVyh.text();
    if (const auto problem = exploreInputsProblem(in, min, c.CBNumbVel.hasSelection(), c.CBGeomProg.hasSelection())) {
        messages_.showError(*problem);
        return;
    }
    auto candidates = exploreCandidates(catalogue_, c.CBNumbVel.selectedText());
    if (!candidates) {
        messages_.showError(format(TR("Window", "Ошибка! В каталоге нет разложений для числа скоростей %1!"),
                                   c.CBNumbVel.selectedText()));
        return;
    }
    ExploreRequest request{in, min, c.CBNumbVel.selectedText(), c.CBGeomProg.selectedText(), std::move(*candidates)};
    // Every design of the sweep with its own default split.
    request.synthesis = synthesisSettings_;
    // Cleared in the request's copy only; the window's own settings keep their split and teeth.
    request.synthesis->split.reset();
    request.synthesis->teeth.reset();
    request.strength = strengthSettings_;
    TExplorerDialog dialog(std::move(request), this);
    // The signal arrives while exec() below is still running, so openSynthesis runs nested inside
    // this handler and may change the window's settings before the explorer closes.
    connect(&dialog, &TExplorerDialog::synthesisRequested, this, &TForm1::openSynthesis);
    const int result = dialog.exec();
    // An exception from a worker is thrown again only here, after the dialog's event loop has
    // ended, and before any choice is looked at.
    if (dialog.failure())
        std::rethrow_exception(dialog.failure());
    if (result != QDialog::Accepted || !dialog.chosen())
        return;
    pickDesign(dialog.chosen()->decomposition, dialog.chosen()->variant.value_or(Text()));
}

void TForm1::miSynthesisClick()
{
    // The inputs as they stand, whatever the result on show: the dialog
    // calculates them for itself and leaves the window's result alone.
    Controls c = controls();
    const RunRequest request = requestOf(calcForm(c));
    if (const auto missing = missingSynthesisInputs(request)) {
        messages_.showError(*missing);
        return;
    }
    TSynthesisDialog dialog(request, this, settingsFor(request), strengthSettings_);
    dialog.exec();
    // The settings are kept however the dialog was closed, since the result of exec() is not
    // consulted.
    keepSettings(dialog.settings(), dialog.strengthSettings(), request);
}

void TForm1::openSynthesis(const RunRequest& design)
{
    // Over the explorer that asked for it, which stays open beneath.
    auto* owner = qobject_cast<QWidget*>(sender());
    // The explorer's design is the structure asked for, not a formula typed before.
    SynthesisSettings settings = settingsFor(design);
    // Dropped from a copy, but keepSettings below stores whatever the dialog returns, so the
    // formula typed before is not restored afterwards.
    settings.formula.reset();
    TSynthesisDialog dialog(design, owner ? owner : this, settings, strengthSettings_);
    dialog.exec();
    keepSettings(dialog.settings(), dialog.strengthSettings(), design);
}

namespace {

// All four fields must match: a request that differs only in its ratio counts as another
// structure, while a difference in any other input does not.
bool sameStructure(const RunRequest& a, const RunRequest& b)
{
    return a.speeds == b.speeds && a.ratio == b.ratio && a.decomposition == b.decomposition && a.variant == b.variant;
}

}  // namespace

SynthesisSettings TForm1::settingsFor(const RunRequest& request) const
{
    // Works on a copy. With a split kept for structure A, a request for B gets the default one,
    // yet asking for A again still finds its split unless keepSettings was called in between.
    SynthesisSettings settings = synthesisSettings_;
    if (!splitFor_ || !sameStructure(*splitFor_, request)) {
        settings.split.reset();
        settings.teeth.reset();
    }
    return settings;
}

void TForm1::keepSettings(const SynthesisSettings& settings, const StrengthSettings& strength,
                          const RunRequest& chosenFor)
{
    // These belong together: the split in the settings has meaning only for the request stored in
    // splitFor_. The title follows because the synthesis settings are part of the design file and
    // can make it modified.
    synthesisSettings_ = settings;
    strengthSettings_ = strength;
    splitFor_ = chosenFor;
    updateTitle();
}

void TForm1::pickDesign(const Text& decomposition, const Text& variant)
{
    // findText matches the whole text and its case by default. A miss here leaves the lists as
    // they were.
    const int d = CBStupen->findText(toQString(decomposition));
    if (d < 0) {
        messages_.showError(format(TR("Window", "Ошибка! Разложения %1 нет в списке!"), quoted(decomposition)));
        return;
    }
    CBStupen->setCurrentIndex(d);
    // Must come before the variant is looked up, because the variants offered depend on the
    // decomposition. The guard reports an exception and returns, so the lookup still follows.
    guarded(&TForm1::CBStupenChange);
    const int v = CBStructure->findText(toQString(variant));
    // At this point the decomposition has already been switched, and it stays so; only the
    // calculation is skipped.
    if (v < 0) {
        messages_.showError(format(TR("Window", "Ошибка! Структурного варианта %1 нет в списке!"), quoted(variant)));
        return;
    }
    CBStructure->setCurrentIndex(v);
    guarded(&TForm1::BBtnOKClick);
}

void TForm1::miAboutClick()
{
    // Made once and reused; the window is its parent and deletes it.
    if (!AboutBox)
        AboutBox = new TAboutBox(this);
    AboutBox->exec();
}

}  // namespace mirtal
