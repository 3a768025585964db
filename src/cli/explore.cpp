#include "explore.h"

#include "calc/explorertext.h"
#include "catalogue/explorecandidates.h"
#include "cli.h"
#include "output.h"
#include "platform/memorycontrols.h"
#include "platform/qt/qttext.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace mirtal::cli {

namespace {

void write(std::FILE* stream, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

void fail(std::FILE* err, Text message)
{
    write(err, "mirtal-calc: " + toUtf8(withLineBreaks(std::move(message), U' ')) + "\n");
}

QJsonValue textOrNull(const std::optional<Text>& text)
{
    return text ? QJsonValue(toQString(*text)) : QJsonValue(QJsonValue::Null);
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
        array.append(QJsonObject{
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
        });
    }
    return array;
}

std::string exploreText(const std::vector<ExploredDesign>& designs)
{
    MemoryTable table(ExplorerColumnCount, static_cast<int>(designs.size()) + 1);
    for (int col = 0; col < ExplorerColumnCount; ++col)
        table.setCell(col, 0, ExplorerColumns[static_cast<std::size_t>(col)]);
    for (std::size_t k = 0; k < designs.size(); ++k) {
        const auto cells = explorerCells(designs[k], static_cast<int>(k) + 1);
        for (int col = 0; col < ExplorerColumnCount; ++col)
            table.setCell(col, static_cast<int>(k) + 1, cells[static_cast<std::size_t>(col)]);
    }
    return alignedTable(table, 0) + toUtf8(explorerSummary(designs)) + "\n";
}

int runExplore(const ExploreOptions& options, std::FILE* out, std::FILE* err)
{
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
    if (const auto failure = loadCatalogue(options.catalogueFolder, catalogue)) {
        fail(err, *failure);
        return ExitFailed;
    }
    auto candidates = exploreCandidates(catalogue, *options.speeds);
    if (!candidates) {
        fail(err, U"в каталоге нет разложений для числа скоростей «" + *options.speeds + U"»");
        return ExitFailed;
    }
    const std::vector<ExploredDesign> designs =
        exploreVariants({options.in, options.min, *options.speeds, *options.ratio, std::move(*candidates)});
    if (options.json)
        write(out, QJsonDocument(exploreJson(designs)).toJson(QJsonDocument::Indented).toStdString());
    else
        write(out, exploreText(designs));
    return ExitCompleted;
}

}  // namespace mirtal::cli
