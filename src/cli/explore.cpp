/*
 * Carries the explorer from its options to printed output. runExplore checks the inputs, loads the
 * catalogue, picks the candidates for the number of speeds, has exploreOnEveryCore build and rank
 * the designs, and prints them through exploreJson or exploreText. A refusal along the way puts
 * one message on the error stream and leaves the output stream untouched. Both formatters keep the
 * order they are given, so the designs must arrive ranked.
 */
#include "explore.h"

#include "calc/explorertext.h"
#include "catalogue/explorecandidates.h"
#include "cli.h"
#include "everycore.h"
#include "output.h"
#include "platform/language.h"
#include "platform/memorycontrols.h"
#include "platform/qt/qttext.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace mirtal::cli {

namespace {

void write(std::FILE* stream, const std::string& text)
{
    // The length is passed explicitly, and the flush hands the text on at once instead of leaving
    // it in the stream's buffer.
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

void fail(std::FILE* err, Text message)
{
    // Line breaks turn into spaces so that each failure stays a single line, which scripts can
    // read line by line.
    write(err, "mirtal-calc: " + toUtf8(withLineBreaks(std::move(message), U' ')) + "\n");
}

QJsonValue textOrNull(const std::optional<Text>& text)
{
    // Absent text becomes null, which keeps it distinct from text that is present but empty.
    return text ? QJsonValue(toQString(*text)) : QJsonValue(QJsonValue::Null);
}

QJsonObject synthesisSummaryJson(const ExploredSynthesis& s)
{
    // Figures the synthesis did not reach are written as null rather than left out, so the summary
    // has the same keys for every design.
    const QJsonValue null(QJsonValue::Null);
    return QJsonObject{
        {"worst_deviation_percent",
         s.worstDeviationPercent ? QJsonValue(static_cast<double>(*s.worstDeviationPercent)) : null},
        {"within_limit", s.withinLimit},
        {"total_sum", s.totalSum ? QJsonValue(*s.totalSum) : null},
        {"message", textOrNull(s.message)},
        {"total_centre_distance", s.totalCentreDistance ? QJsonValue(static_cast<double>(*s.totalCentreDistance)) : null},
        {"sizing_message", textOrNull(s.sizingMessage)},
    };
}

bool synthesised(const std::vector<ExploredDesign>& designs)
{
    // One synthesised design is enough to give the whole table the synthesis columns.
    return std::any_of(designs.begin(), designs.end(), [](const ExploredDesign& d) { return d.synthesis.has_value(); });
}

}  // namespace

QJsonArray exploreJson(const std::vector<ExploredDesign>& designs)
{
    QJsonArray array;
    for (const ExploredDesign& d : designs) {
        QJsonArray sums;
        for (int sum : d.toothSums)
            sums.append(sum);
        const QJsonValue null(QJsonValue::Null);
        // For a design that did not complete, within_limit is null instead of false, so it is not
        // mistaken for one that completed and missed the limit. An empty formula is null as well.
        QJsonObject object{
            {"decomposition", toQString(d.decomposition)},
            {"variant", textOrNull(d.variant)},
            {"formula", d.formula.empty() ? null : QJsonValue(toQString(d.formula))},
            {"completed", d.completed},
            {"message", textOrNull(d.message)},
            {"tooth_sums", sums},
            {"gears", d.gears},
            {"max_teeth", d.maxTeeth},
            {"worst_deviation_percent",
             d.worstDeviationPercent ? QJsonValue(static_cast<double>(*d.worstDeviationPercent)) : null},
            {"within_limit", d.completed ? QJsonValue(d.withinLimit) : null},
            {"undercut", d.undercut},
            {"fan", d.fan},
        };
        // Here the key itself is left out, so its presence tells a reader that synthesis was run
        // for this design.
        if (d.synthesis)
            object.insert("synthesis", synthesisSummaryJson(*d.synthesis));
        array.append(object);
    }
    return array;
}

std::string exploreText(const std::vector<ExploredDesign>& designs)
{
    const bool withSynthesis = synthesised(designs);
    const int columns = ExplorerColumnCount + (withSynthesis ? ExplorerSynthesisColumnCount : 0);
    // The extra row is the heading in row 0; with no designs the table is that heading alone.
    MemoryTable table(columns, static_cast<int>(designs.size()) + 1);
    for (int col = 0; col < ExplorerColumnCount; ++col)
        table.setCell(col, 0, ExplorerColumns[static_cast<std::size_t>(col)]);
    if (withSynthesis)
        for (int col = 0; col < ExplorerSynthesisColumnCount; ++col)
            table.setCell(ExplorerColumnCount + col, 0, ExplorerSynthesisColumns[static_cast<std::size_t>(col)]);
    for (std::size_t k = 0; k < designs.size(); ++k) {
        // Designs start below the heading, so the first is in row 1; the same number is passed to
        // explorerCells as the design's place.
        const int row = static_cast<int>(k) + 1;
        const auto cells = explorerCells(designs[k], row);
        for (int col = 0; col < ExplorerColumnCount; ++col)
            table.setCell(col, row, cells[static_cast<std::size_t>(col)]);
        if (!withSynthesis)
            continue;
        // Asked of every design once the columns exist, even one without a synthesis of its own,
        // so that the row is filled to its full width.
        const auto synthesisCells = explorerSynthesisCells(designs[k]);
        for (int col = 0; col < ExplorerSynthesisColumnCount; ++col)
            table.setCell(ExplorerColumnCount + col, row, synthesisCells[static_cast<std::size_t>(col)]);
    }
    std::string out = alignedTable(table, 0) + toUtf8(explorerSummary(designs)) + "\n";
    // The title is printed only when there are lines to go under it; the sizing list below follows
    // the same rule.
    if (const std::vector<Text> notBuilt = synthesisNotBuiltLines(designs); !notBuilt.empty()) {
        out += toUtf8(SynthesisNotBuiltTitle) + "\n";
        for (const Text& line : notBuilt)
            out += "  " + toUtf8(line) + "\n";
    }
    if (const std::vector<Text> notSized = notSizedLines(designs); !notSized.empty()) {
        out += toUtf8(NotSizedTitle) + "\n";
        for (const Text& line : notSized)
            out += "  " + toUtf8(line) + "\n";
    }
    return out;
}

int runExplore(const ExploreOptions& options, std::FILE* out, std::FILE* err)
{
    // This has to precede everything else: speeds and ratio are optional and are dereferenced
    // further down without another test. A missing input is a usage error (2), an unacceptable one
    // below is a failure (1).
    if (const auto missing =
            missingExploreInputs(options.in, options.min, options.speeds.has_value(), options.ratio.has_value())) {
        fail(err, *missing);
        return ExitUsage;
    }
    if (const auto problem = exploreInputsProblem(options.in, options.min, true, true)) {
        fail(err, *problem);
        return ExitFailed;
    }
    Catalogue catalogue;
    if (const auto failure = loadCatalogueAt(options.catalogue, catalogue)) {
        fail(err, *failure);
        return ExitFailed;
    }
    // The number of speeds is looked up as the typed text, and that text is quoted back when the
    // catalogue has nothing for it.
    auto candidates = exploreCandidates(catalogue, *options.speeds);
    if (!candidates) {
        fail(err, format(TR("Cli", "в каталоге нет разложений для числа скоростей %1"), quoted(*options.speeds)));
        return ExitFailed;
    }
    // The candidates are moved into the request and must not be used after this.
    ExploreRequest request{options.in, options.min, *options.speeds, *options.ratio, std::move(*candidates),
                           options.synthesis};
    request.strength = options.strength;
    request.objective = options.objective;
    // An exception from any design leaves through this call before anything is printed, whereas a
    // design that merely did not complete stays in the list with its message.
    const std::vector<ExploredDesign> designs = exploreOnEveryCore(std::move(request));
    // Indented JSON already ends with a line break, so none is added.
    if (options.json)
        write(out, QJsonDocument(exploreJson(designs)).toJson(QJsonDocument::Indented).toStdString());
    else
        write(out, exploreText(designs));
    return ExitCompleted;
}

}  // namespace mirtal::cli
