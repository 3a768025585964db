/*
 * Runs the command line program: parses the arguments, branches on the mode, and turns the outcome
 * into an exit status. A single run first gets the drawing module if it needs one, saves the
 * design file, computes and prints the answer, adds hints, and last writes the pictures and
 * reports. The export steps pass a status along: a value means go on, even if it already says
 * failure, and nothing means a file could not be written and the rest is skipped. Results go to
 * the output stream, messages to the error stream.
 */
#include "cli.h"

#include "answer.h"
#include "batch.h"
#include "calc/designfile.h"
#include "calc/synthesisproblem.h"
#include "clitext.h"
#include "commandlinecatalogue.h"
#include "drawing.h"
#include "explore.h"
#include "listing.h"
#include "options.h"
#include "output.h"
#include "platform/qt/qttext.h"
#include "platform/qt/replacingfile.h"
#include "request.h"
#include "settings.h"
#include "writemessage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <optional>
#include <string>
#include <tuple>

namespace mirtal::cli {

namespace {

// Flushed at once, so the result has left the program before a message about it goes to the other
// stream.
void write(std::FILE* stream, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

// A line of the standard error in the program's name.
void tell(std::FILE* err, const QString& message) { write(err, "mirtal-calc: " + message.toStdString() + "\n"); }

// Returns the status so that a caller can report and leave in one statement.
int usage(std::FILE* err, const QString& why)
{
    tell(err, why);
    return ExitUsage;
}

// Whether a file was written; what there is to say about it is said.
bool written(std::FILE* err, const QString& fileName, const WriteOutcome& outcome)
{
    write(err, writeMessage(fileName, outcome));
    return outcome.written;
}

// After a run that did not complete: where to look for what is missing.
void writeHints(const CliRequest& request, const Design& design, std::FILE* err)
{
    // A formula answered by the synthesis alone is no failure, although Calculate did not
    // complete, so it gets no hint.
    if (design.completed || (request.synthesis && formulaAlone(design, *request.synthesis)))
        return;
    // With no arguments the lists are unset as well; this test comes first so that the user is
    // pointed to the help instead of a list of parameters.
    if (request.noArguments)
        tell(err, said(TR("Cli", "параметры не заданы; их список: mirtal-calc --help")));
    else if (design.message == ListSelectionError && !request.unsetLists.isEmpty())
        tell(err, said(request.unsetLists.size() == 1 ? TR("Cli", "не задан параметр %1")
                                                      : TR("Cli", "не заданы параметры %1"),
                       request.unsetLists.join(", ")));
}

// The diagrams and the report of Calculate's design: the exit status so far,
// nothing once a file could not be written (which is said).
std::optional<int> exportCalculation(const CliRequest& request, const FreshRun& run, const DrawingModule* drawing,
                                     int status, std::FILE* err)
{
    // The drawing pointer is null unless the request draws, so it is used only under an output
    // that was asked for.
    if (const auto& diagrams = request.diagrams) {
        DiagramsPageOutcome drawn;
        if (!written(err, diagrams->fileName,
                     drawing->exportDiagrams(diagrams->fileName, diagrams->format, diagrams->size, run.design, drawn)))
            return std::nullopt;
        for (const auto& [outcome, name] :
             {std::pair{drawn.grid, TR("Cli", "в файле %1 нет структурной сетки: %2")},
              std::pair{drawn.chart, TR("Cli", "в файле %1 нет графика частот вращения: %2")}}) {
            // The file itself was written by now. A missing diagram makes the status a failure,
            // but the loop and the report go on, so the user gets everything that can be made.
            if (outcome == DiagramOutcome::Drawn)
                continue;
            tell(err, said(name, quoted(diagrams->fileName), toQString(diagramOutcomeText(outcome))));
            status = ExitFailed;
        }
    }
    if (request.report && !written(err, *request.report, drawing->exportReport(*request.report, run)))
        return std::nullopt;
    return status;
}

// The synthesis's drawings and report, as exportCalculation.
std::optional<int> exportSynthesis(const CliRequest& request, const Answer& a, const DrawingModule* drawing, int status,
                                   std::FILE* err)
{
    // Called only with a synthesis that was built; the optional is dereferenced without a test.
    const Synthesis& s = a.synthesis->synthesis;
    // The scheme stands at the modules of the strength the request asks for, or of the defaults.
    std::optional<Sizing> sizing;
    if (request.scheme)
        sizing = a.synthesis->strength ? a.synthesis->sizing : sizeSynthesis(s, StrengthSettings{});
    // The first members point at the request's optionals, so the loop handles both pictures
    // without copying them. With the chart alone no sizing is computed, and a null pointer is
    // passed for it.
    for (const auto& [picture, kind, name] :
         {std::tuple{&request.chart, SynthesisPicture::Chart,
                     TR("Cli", "в файле %1 нет графика частот вращения синтеза: размер %2x%3 слишком мал")},
          std::tuple{&request.scheme, SynthesisPicture::Scheme,
                     TR("Cli", "в файле %1 нет кинематической схемы: размер %2x%3 слишком мал")}}) {
        if (!*picture)
            continue;
        const PictureRequest& file = **picture;
        bool drawn = false;
        if (!written(err, file.fileName,
                     drawing->exportSynthesisDrawing(file.fileName, file.format, file.size, kind, s,
                                                     sizing ? &*sizing : nullptr, drawn)))
            return std::nullopt;
        // Two kinds of failure are kept apart: a file that cannot be written ends the exports
        // above, while a picture that does not fit its size only spoils the status.
        if (!drawn) {
            tell(err, said(name, quoted(file.fileName), QString::number(file.size.width()),
                           QString::number(file.size.height())));
            status = ExitFailed;
        }
    }
    if (request.synthesisReport &&
        !written(err, *request.synthesisReport,
                 drawing->exportSynthesisReport(*request.synthesisReport, {a.run.inputs, a.synthesis->settings, s})))
        return std::nullopt;
    if (const auto& file = request.designReport) {
        // A design that yields no problem still gets its report, with an empty list of groups.
        const std::optional<SynthesisProblem> problem = synthesisProblem(a.run.design);
        // Strength asked for in this run takes precedence over the saved settings.
        const DesignReport report =
            designReport(a.run.inputs, a.synthesis->settings, s, problem ? problem->groups : std::vector<GroupShape>(),
                         request.strength.value_or(request.savedStrength));
        if (!written(err, file->fileName, drawing->exportDesignReport(file->fileName, file->format, report)))
            return std::nullopt;
    }
    return status;
}

int runSingle(const CliRequest& request, std::FILE* out, std::FILE* err)
{
    const DrawingModule* drawing = nullptr;
    // Fetched before anything is saved or computed, so a module that cannot be had ends the run
    // without a design file or a result.
    if (request.draws()) {
        const auto module = drawingModule();
        if (!module) {
            write(err, "mirtal-calc: " + module.why() + "\n");
            return ExitFailed;
        }
        drawing = *module;
    }
    // A design file is a document: saved where its link points.
    if (request.saveDesign &&
        !written(err, *request.saveDesign,
                 replaceFile(*request.saveDesign,
                             QByteArray::fromStdString(designFileText({request.run, request.savedSettings, request.savedStrength})),
                             LinkTarget::Follow)))
        return ExitUsage;
    // The design file is already on disk here, so a run that fails or does not complete still
    // leaves it saved.
    const Answer a = answer(request.run, request.synthesis, request.strength);
    if (request.json)
        write(out, resultJson(a.run, request.check, a.synthesisOrNull(), JsonLayout::Indented));
    else
        write(out, resultText(a.run, request.check, a.synthesisOrNull()));
    // After the result, so that on a terminal the hint stands below the answer it explains.
    writeHints(request, a.run.design, err);

    // Having a synthesis answer does not mean a gearbox was built; only a built one can be
    // exported.
    const bool synthesised = a.synthesis && a.synthesis->synthesis.built();
    // A synthesis that was asked for but not built is a failure even when Calculate completes,
    // since exportCalculation hands this status on unless something worsens it.
    std::optional<int> status = a.synthesis && !synthesised ? ExitFailed : ExitCompleted;
    if (!a.run.design.completed) {
        // The synthesis is an answer of its own: a structure whose tooth fit
        // Calculate refuses may well be built by it. The diagrams and the
        // report are of Calculate's design and need it complete.
        if (!synthesised || request.diagrams || request.report)
            status = ExitFailed;
    } else {
        status = exportCalculation(request, a.run, drawing, *status, err);
    }
    // Skipped once a file of the calculation could not be written. A mere ExitFailed does not stop
    // it: the synthesis is still exported and the status kept.
    if (status && synthesised)
        status = exportSynthesis(request, a, drawing, *status, err);
    // Nothing means that some file could not be written, which gives the same status as a design
    // file that could not be saved.
    return status.value_or(ExitUsage);
}

// Each mode but Single returns from inside the switch; Single leaves it and goes on to runSingle
// below.
int execute(const CliRequest& request, std::FILE* in, std::FILE* out, std::FILE* err)
{
    switch (request.mode) {
    case CliMode::Help:
        write(out, helpText(Options()));
        return ExitCompleted;
    case CliMode::Version:
        write(out, toUtf8(format(TR("Cli", "mirtal-calc (Мирталь) %1"), fromUtf8(ProgramVersion))) + "\n");
        return ExitCompleted;
    case CliMode::Explore:
        return runExplore(request.explore, out, err);
    case CliMode::Batch:
        return runBatch(in, out, err, request.check);
    case CliMode::List: {
        const Listing listing = catalogueListing(commandLineCatalogue(request.catalogueFolder));
        // Printed even when it is not sound; only the exit status tells the difference.
        write(out, listing.text);
        return listing.sound ? ExitCompleted : ExitFailed;
    }
    case CliMode::Single:
        break;
    }
    return runSingle(request, out, err);
}

}  // namespace

// The initialiser of the static runs on the first call and never again, so repeated calls install
// nothing twice. The application object must exist by then, since a failed first attempt is not
// retried.
void useQtTranslations()
{
    static bool installed = [] {
        // Lives as long as the program: the application object keeps a pointer to it.
        static QTranslator qtTexts;
        const bool loaded =
            qtTexts.load(QLocale(QLocale::Russian), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        // If the texts cannot be loaded nothing is installed, and Qt's own messages stay
        // untranslated.
        return loaded && QCoreApplication::installTranslator(&qtTexts);
    }();
    (void)installed;
}

// Looks through the raw arguments without parsing them, leaving out the program name. It may say
// yes too often, as when another option's value looks like a drawing option. Both dash forms are
// tried, and a name must end the argument or be followed by "=", so a longer option that starts
// with the same letters does not match.
bool mayDraw(const QStringList& arguments)
{
    const Options options;
    for (const QCommandLineOption* option : options.drawing())
        for (const QString& name : option->names())
            for (const QString& argument : arguments.mid(1))
                for (const char* dashes : {"--", "-"})
                    if (argument == QLatin1String(dashes) + name ||
                        argument.startsWith(QLatin1String(dashes) + name + "="))
                        return true;
    return false;
}

int runCli(const QStringList& arguments, std::FILE* in, std::FILE* out, std::FILE* err)
{
    const OrWhy<CliRequest, QString> request = parseArguments(arguments);
    // Refused arguments end the run before anything is written to the output stream or to a file.
    if (!request)
        return usage(err, request.why());
    return execute(*request, in, out, err);
}

}  // namespace mirtal::cli
