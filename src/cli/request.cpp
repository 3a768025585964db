/*
 * Turns the argument list into one CliRequest, or into the first usage error met. The parser reads
 * the arguments and parseProblem() settles what it cannot take; then requestOf() finds the mode
 * and builds the request. A design file, or the defaults, gives the base for the inputs, the
 * synthesis settings and the strength settings; each option given replaces its own part, and the
 * merged settings are checked after that. A helper reports a problem either as a message in an
 * optional or as a Refusal in an OrWhy, and its caller passes it on at once.
 */
#include "request.h"

#include "calc/designfile.h"
#include "cli.h"
#include "clitext.h"
#include "commandlinecatalogue.h"
#include "driveoptions.h"
#include "languageoption.h"
#include "options.h"
#include "picturesize.h"
#include "platform/qt/qttext.h"
#include "platform/qt/translation.h"
#include "strengthoptions.h"
#include "synthesisoptions.h"

#include <QCommandLineParser>
#include <QFile>

#include <algorithm>
#include <map>

namespace mirtal::cli {

namespace {

using Refused = Refusal<QString>;

// An option given more than once: QCommandLineParser would keep the last
// value without a word.
std::optional<QString> repeatedOption(const QCommandLineParser& parser, const Options& options)
{
    // The parser lists a name for each time it was given, so one option written in its short and
    // its long form shows up under two names. Counting under the last of its names adds the two
    // up, and the message is returned as soon as a count reaches two.
    std::map<QString, int> given;
    for (const QString& name : parser.optionNames())
        for (const QCommandLineOption* option : options.each())
            if (option->names().contains(name) && ++given[option->names().constLast()] == 2)
                return said(TR("Cli", "параметр %1 задан больше одного раза"), dashed(*option));
    return std::nullopt;
}

// Two modes at once, or an option the chosen mode would not read.
std::optional<QString> modeConflict(const QCommandLineParser& parser, const Options& options)
{
    // The first mode whose option is set decides, and the loop returns after looking at it alone.
    // A mode without an option matches at once, so it has to stand after all the others in
    // modes(), or they would never be reached.
    for (const Options::Mode& mode : options.modes()) {
        if (mode.option && !parser.isSet(*mode.option))
            continue;
        // The mode's own option, the help and the language go with any mode; every other option
        // that is set must be among those the mode reads.
        for (const QCommandLineOption* other : options.each()) {
            if (other == mode.option || other == &options.help || other == &options.lang ||
                mode.reads.contains(other) || !parser.isSet(*other))
                continue;
            // The run without a mode option has no second option to name in the conflict, so it
            // gets a message of its own.
            if (!mode.option)
                return said(TR("Cli", "параметр %1 задаётся только вместе с --list или --explore"), dashed(*other));
            return said(TR("Cli", "параметр %1 нельзя сочетать с %2"), dashed(*mode.option), dashed(*other));
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Qt reads an argument that is not UTF-8 with U+FFFD in place of each bad
// byte; a file of that name would be another file than the one meant.
std::optional<QString> pathNotUtf8(const QCommandLineParser& parser, const Options& options)
{
    for (const QCommandLineOption* option :
         QList{&options.catalogue, &options.design, &options.saveDesign} + options.drawing())
        if (parser.isSet(*option) && parser.value(*option).contains(QChar::ReplacementCharacter))
            return said(TR("Cli", "путь %1 параметра %2 не является текстом UTF-8"), quoted(parser.value(*option)),
                        dashed(*option));
    return std::nullopt;
}

// What the parser refuses, in the program's words.
std::optional<QString> parseProblem(QCommandLineParser& parser, const Options& options, const QStringList& arguments)
{
    if (!parser.parse(arguments)) {
        // The parser words its messages as it parses: once more, in Russian.
        // Its own texts are English already.
        if (language() == Language::Russian) {
            useQtTranslations();
            parser.parse(arguments);
        }
        // An unknown option can be named in the program's own words. For other failures there is
        // only the parser's text, which is why it was parsed again above once the translations
        // were in place.
        const QStringList unknown = parser.unknownOptionNames();
        return unknown.isEmpty() ? said(TR("Cli", "неверные параметры: %1"), parser.errorText())
                                 : said(TR("Cli", "неизвестный параметр %1"), quoted(dashed(unknown.first())));
    }
    if (!parser.positionalArguments().isEmpty())
        return said(TR("Cli", "лишний аргумент %1"), quoted(parser.positionalArguments().first()));
    // Checked before the mode is known, so a wrong language is a usage error even beside --help.
    // The same holds for the repeated options below.
    if (parser.isSet(options.lang) && !languageNamed(parser.value(options.lang)))
        return languageRefusal(parser.value(options.lang));
    return repeatedOption(parser, options);
}

// nullopt means the option was not given. A value given as empty text is still a value, and
// replaces the one of a design file.
std::optional<Text> listValue(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    if (!parser.isSet(option))
        return std::nullopt;
    return fromQString(parser.value(option));
}

// On the command line a point in the ratio's number is read as the decimal
// comma, as in the speeds: --ratio 1.26 is the item «1,26».
std::optional<Text> ratioValue(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    std::optional<Text> ratio = listValue(parser, option);
    if (ratio) {
        // Only as many leading characters as the number has are changed, so a point further on in
        // the item stays a point. This relies on the number standing at the very start of the
        // text.
        const std::size_t number = ratioNumberText(*ratio).size();
        std::replace(ratio->begin(), ratio->begin() + static_cast<std::ptrdiff_t>(number), U'.', U',');
    }
    return ratio;
}

// The options over `base` (a design file's inputs, or none): each one given
// replaces its text.
RunRequest requestFromOptions(const QCommandLineParser& parser, const Options& o, const RunRequest& base)
{
    // The two plain texts and the four optional items are merged by the same rule, but an item
    // that neither the command line nor the base has stays nullopt, which unsetListOptions() later
    // looks for.
    auto edit = [&](const QCommandLineOption& option, const Text& kept) {
        return parser.isSet(option) ? fromQString(parser.value(option)) : kept;
    };
    auto list = [&](const std::optional<Text>& given, const std::optional<Text>& kept) { return given ? given : kept; };
    // The values fill RunRequest by position, so their order has to follow its fields.
    return {edit(o.in, base.in),
            edit(o.min, base.min),
            list(listValue(parser, o.speeds), base.speeds),
            list(ratioValue(parser, o.ratio), base.ratio),
            list(listValue(parser, o.decomposition), base.decomposition),
            list(listValue(parser, o.variant), base.variant)};
}

// The list options a run without a selection was not given (nor its design file).
QStringList unsetListOptions(const QCommandLineParser& parser, const Options& o, const RunRequest& request)
{
    QStringList missing;
    const std::pair<const QCommandLineOption*, const std::optional<Text>*> lists[] = {
        {&o.speeds, &request.speeds},
        {&o.ratio, &request.ratio},
        {&o.decomposition, &request.decomposition},
        {&o.variant, &request.variant}};
    // The request is already merged, so an item from the design file counts as present here and
    // its option is not hinted at.
    for (const auto& [option, item] : lists)
        if (!parser.isSet(*option) && !*item)
            missing << dashed(*option);
    return missing;
}

// The synthesis settings the options give over `settings`.
OrWhy<SynthesisSettings, QString> settingsOverOptions(const QCommandLineParser& parser, const Options& o,
                                                      SynthesisSettings settings)
{
    // Shared by the readers below: the one that fails leaves its message here and returns false.
    // An option that is not set returns true and keeps the setting it found.
    QString why;
    auto whole = [&](const QCommandLineOption& option, int& target) {
        if (!parser.isSet(option))
            return true;
        bool ok = false;
        // On a failure toInt() returns 0, which lands in the target too. That does no harm, since
        // `settings` is a copy and is dropped with the refusal. Digits too large for an int fail
        // in the same way as letters.
        target = parser.value(option).toInt(&ok);
        if (!ok)
            why = said(TR("Cli", "значение %1 параметра %2 должно быть целым числом"), quoted(parser.value(option)),
                       dashed(option));
        return ok;
    };
    // For values with a fixed set of words or a form of their own: `read` returns an optional, and
    // an empty one is refused with `expected` as the description of what would have been accepted.
    auto named = [&](const QCommandLineOption& option, const Phrase& expected, auto read, auto& target) {
        if (!parser.isSet(option))
            return true;
        const auto item = read(parser.value(option));
        if (!item) {
            why = said(TR("Cli", "значение %1 параметра %2 должно быть %3"), quoted(parser.value(option)),
                       dashed(option), toQString(expected));
            return false;
        }
        target = *item;
        return true;
    };
    // Case matters here: "ON" is refused, not read as true.
    auto onOff = [](const QString& text) -> std::optional<bool> {
        if (text == "on")
            return true;
        if (text == "off")
            return false;
        return std::nullopt;
    };
    // The chain stops at the first reader that fails, so `why` holds the message of that option
    // alone. With several bad values the one reported is the first in this order, not the first on
    // the command line.
    if (!whole(o.zmin, settings.minTeeth) || !whole(o.maxSum, settings.maxToothSum) ||
        !named(o.targets, TR("Cli", "standard или nominal"), targetsNamed, settings.targets) ||
        !named(o.constantPair, TR("Cli", "on или off"), onOff, settings.constantPair) ||
        !named(o.box, TR("Cli", "speed или feed"), boxNamed, settings.box) ||
        !named(o.split, TR("Cli", "auto или целыми числами через запятую"), splitNamed, settings.split) ||
        !named(o.objective, TR("Cli", "deviation или size"), objectiveNamed, settings.objective) ||
        !whole(o.blockGap, settings.blockGap))
        return Refused{why};
    if (parser.isSet(o.teeth))
        settings.teeth = fromQString(parser.value(o.teeth));
    if (const auto problem = readDriveOptions(parser, o, settings))
        return Refused{*problem};
    // Runs on the merged settings, after every option is in place, so a value kept from the design
    // file is checked together with the ones given over it.
    if (const auto problem = synthesisSettingsProblem(settings))
        return Refused{toQString(*problem)};
    return settings;
}

// Whether the run synthesises: --synthesize, or --teeth weighed as a synthesis.
bool synthesising(const QCommandLineParser& parser, const Options& o)
{
    return parser.isSet(o.synthesize) || parser.isSet(o.teeth);
}

// The synthesis settings of the command line over `settings` (a design
// file's, or the defaults). Only a synthesis and --save-design read them:
// without either there are none, and a setting given is a usage error.
OrWhy<std::optional<SynthesisSettings>, QString> settingsFromOptions(const QCommandLineParser& parser, const Options& o,
                                                                     SynthesisSettings settings)
{
    // The exports need a synthesis to write. --save-design does not excuse them as it does the
    // settings checked next, so they are looked at first and on their own.
    if (!synthesising(parser, o))
        for (const QCommandLineOption* option : o.synthesisExports())
            if (parser.isSet(*option))
                return Refused{said(TR("Cli", "параметр %1 задаётся только вместе с --synthesize"), dashed(*option))};
    if (!synthesising(parser, o) && !parser.isSet(o.saveDesign)) {
        for (const QCommandLineOption* option : o.synthesisSettings() + o.singleSynthesisSettings())
            if (parser.isSet(*option))
                return Refused{said(TR("Cli", "параметр %1 задаётся только вместе с --synthesize или --save-design"),
                                    dashed(*option))};
        // An empty optional is a success, not a refusal: requestOf() then keeps the design file's
        // settings as the saved ones.
        return std::optional<SynthesisSettings>();
    }
    const OrWhy<SynthesisSettings, QString> read = settingsOverOptions(parser, o, settings);
    if (!read)
        return Refused{read.why()};
    return std::optional<SynthesisSettings>(*read);
}

// The strength settings of the command line over `settings`. A single run
// sizes with --strength, which needs a synthesis; the explorer sizes whatever
// it synthesises; --save-design keeps them. A setting nothing reads is a
// usage error.
OrWhy<StrengthSettings, QString> strengthFromOptions(const QCommandLineParser& parser, const Options& o,
                                                     const StrengthSettings& settings)
{
    // A synthesis is needed in either mode, so this test comes before the two are told apart.
    const bool exploring = parser.isSet(o.explore);
    if (parser.isSet(o.strength) && !synthesising(parser, o))
        return Refused{said(TR("Cli", "параметр %1 задаётся только вместе с --synthesize или --teeth"), dashed(o.strength))};
    // Under --explore it is --synthesize that makes the strength settings count; --save-design has
    // no part in that. Elsewhere --strength or --save-design does, so a setting beside
    // --synthesize alone is refused.
    const bool read = exploring ? parser.isSet(o.synthesize) : parser.isSet(o.strength) || parser.isSet(o.saveDesign);
    if (!read)
        for (const QCommandLineOption* option : o.strengthSettings() + QList{&o.rank})
            if (parser.isSet(*option))
                return Refused{exploring ? said(TR("Cli", "параметр %1 задаётся только вместе с --synthesize"),
                                                dashed(*option))
                                         : said(TR("Cli", "параметр %1 задаётся только вместе с --strength или "
                                                          "--save-design"),
                                                dashed(*option))};
    // Reached also when nothing reads the settings. No option changes them then, but those of the
    // design file are still checked, and bad ones end the run with a usage error.
    return strengthOverOptions(parser, o, settings);
}

// What --explore asks for: its inputs, the synthesis and sizing of every
// design, and their order.
OrWhy<ExploreOptions, QString> exploreOptionsOf(const QCommandLineParser& parser, const Options& o, const CliRequest& r,
                                                const StrengthSettings& strength)
{
    // Filled by position, and from fields of `r` that the caller must have set before: the
    // catalogue folder, json and the synthesis. The inputs come from the command line alone; those
    // of a design file are not passed in.
    ExploreOptions explore{commandLineCatalogue(r.catalogueFolder),
                           fromQString(parser.value(o.in)),
                           fromQString(parser.value(o.min)),
                           listValue(parser, o.speeds),
                           ratioValue(parser, o.ratio),
                           r.json,
                           r.synthesis,
                           strength};
    // Without the option the objective keeps the default of ExploreOptions.
    if (parser.isSet(o.rank)) {
        const auto objective = rankNamed(parser.value(o.rank));
        if (!objective)
            return Refused{said(TR("Cli", "значение %1 параметра %2 должно быть %3"), quoted(parser.value(o.rank)),
                                dashed(o.rank), toQString(TR("Cli", "deviation или centres")))};
        explore.objective = *objective;
    }
    return explore;
}

// A picture option with the --size it shares with the others; nothing when
// the option is not given.
OrWhy<std::optional<PictureRequest>, QString> pictureRequest(const QCommandLineParser& parser,
                                                             const QCommandLineOption& picture,
                                                             const QCommandLineOption& sizeOption)
{
    // An option not given is a success holding nothing, so the caller can store the result as it
    // is and refuses only on a real problem.
    if (!parser.isSet(picture))
        return std::optional<PictureRequest>();
    // The size starts as the default 455x293 and the format as Svg; the format is always replaced
    // below, the size only when one was given.
    PictureRequest request{parser.value(picture)};
    const auto format = diagramFormatOf(request.fileName);
    if (!format)
        return Refused{said(TR("Cli", "неизвестный формат файла %1: нужно расширение .svg, .png или .pdf"),
                            quoted(request.fileName))};
    request.format = *format;
    if (parser.isSet(sizeOption)) {
        const auto size = parseDiagramSize(parser.value(sizeOption));
        if (!size)
            return Refused{
                said(TR("Cli", "неверный размер %1: нужно ШxВ, два целых числа от 1 до 32767, например 455x293"),
                     quoted(parser.value(sizeOption)))};
        request.size = *size;
    }
    // Needs both the format and the final size: 20000x20000 is 400 million pixels, over the cap of
    // 100 million for a .png, while the same size for a .svg passes.
    if (const auto problem = pictureSizeProblem(request.format, request.size))
        return Refused{*problem};
    return std::optional<PictureRequest>(request);
}

bool isPdf(const QString& fileName) { return fileName.endsWith(".pdf", Qt::CaseInsensitive); }

// The files a single run writes, checked before it runs.
std::optional<QString> readOutputs(const QCommandLineParser& parser, const Options& o, CliRequest& r)
{
    // Each option is paired with the field it fills, so the three pictures share one reading and
    // one size. The first that is refused ends the loop.
    for (auto [option, target] :
         {std::pair{&o.diagrams, &r.diagrams}, std::pair{&o.chart, &r.chart}, std::pair{&o.scheme, &r.scheme}}) {
        const auto picture = pictureRequest(parser, *option, o.size);
        if (!picture)
            return picture.why();
        *target = *picture;
    }
    // Asked after the loop, when it is known whether a picture was requested. Without one,
    // pictureRequest() never looked at the size, and it would be dropped without a word.
    if (parser.isSet(o.size) && !r.diagrams && !r.chart && !r.scheme)
        return said(TR("Cli", "параметр --size задаётся только вместе с --diagrams, --chart или --scheme"));
    if (parser.isSet(o.report))
        r.report = parser.value(o.report);
    if (r.report && !isPdf(*r.report))
        return said(TR("Cli", "отчёт записывается только в файл .pdf, а не %1"), quoted(*r.report));
    if (parser.isSet(o.synthesisReport))
        r.synthesisReport = parser.value(o.synthesisReport);
    if (r.synthesisReport && !isPdf(*r.synthesisReport))
        return said(TR("Cli", "отчёт о синтезе записывается только в файл .pdf, а не %1"), quoted(*r.synthesisReport));
    // The extension alone picks the format of this report, in any case of letters; the other two
    // reports have just one format, so they keep only a name.
    if (parser.isSet(o.designReport)) {
        const QString fileName = parser.value(o.designReport);
        if (isPdf(fileName))
            r.designReport = ReportRequest{fileName, ReportFormat::Pdf};
        else if (fileName.endsWith(".odt", Qt::CaseInsensitive))
            r.designReport = ReportRequest{fileName, ReportFormat::Odt};
        else
            return said(TR("Cli", "отчёт о проекте записывается в файл .pdf или .odt, а не %1"), quoted(fileName));
    }
    if (parser.isSet(o.saveDesign))
        r.saveDesign = parser.value(o.saveDesign);
    return std::nullopt;
}

// A design file's inputs and settings, or the defaults without --design.
OrWhy<DesignDocument, QString> designOf(const QCommandLineParser& parser, const Options& o)
{
    // A default document lets requestOf() merge the options in one way, with or without a design
    // file.
    if (!parser.isSet(o.design))
        return DesignDocument{};
    const QString fileName = parser.value(o.design);
    // The loader takes the name as bytes, so it is encoded as the file system expects it.
    const auto read = loadDesignFile(QFile::encodeName(fileName).toStdString());
    if (!read)
        return Refused{said(TR("Cli", "файл проекта %1 не открыт: %2"), quoted(fileName),
                            toQString(designFileErrorText(read.why())))};
    return *read;
}

// The first option that is set wins, so --help beside --explore asks for the help. With none of
// them it is a single run.
CliMode modeOf(const QCommandLineParser& parser, const Options& o)
{
    if (parser.isSet(o.help))
        return CliMode::Help;
    if (parser.isSet(o.version))
        return CliMode::Version;
    if (parser.isSet(o.explore))
        return CliMode::Explore;
    if (parser.isSet(o.batch))
        return CliMode::Batch;
    if (parser.isSet(o.list))
        return CliMode::List;
    return CliMode::Single;
}

// Everything after the parser's own checks.
OrWhy<CliRequest, QString> requestOf(const QCommandLineParser& parser, const Options& o, const QStringList& arguments)
{
    CliRequest r;
    r.mode = modeOf(parser, o);
    // Both return before the checks below, so the help is shown even beside options that would be
    // refused in another mode.
    if (r.mode == CliMode::Help || r.mode == CliMode::Version)
        return r;
    // Both checks are made before the loop starts; when both find something, the conflict of modes
    // is the one reported.
    for (const auto& problem : {modeConflict(parser, o), pathNotUtf8(parser, o)})
        if (problem)
            return Refused{*problem};
    // The output names and sizes are checked before the design file is opened, so a mistake in
    // them is reported first.
    if (const auto problem = readOutputs(parser, o, r))
        return Refused{*problem};
    const auto design = designOf(parser, o);
    if (!design)
        return Refused{design.why()};
    const auto settings = settingsFromOptions(parser, o, design->synthesis);
    if (!settings)
        return Refused{settings.why()};
    // With --save-design alone there are settings but no synthesis: they go only into
    // savedSettings, and r.synthesis stays empty so that nothing is synthesised.
    if (synthesising(parser, o))
        r.synthesis = *settings;
    r.savedSettings = settings->value_or(design->synthesis);
    r.json = parser.isSet(o.json);
    r.check = parser.isSet(o.check);
    if (parser.isSet(o.catalogue))
        r.catalogueFolder = parser.value(o.catalogue).toStdString();
    const auto read = strengthFromOptions(parser, o, design->strength);
    if (!read)
        return Refused{read.why()};
    StrengthSettings strength = *read;
    // One motor: the power --motor-power gives is the one the box is sized at.
    if (parser.isSet(o.motorPower))
        strength.motorPower = r.savedSettings.drive.motorPower;
    // Only --strength makes the single run size its result, while savedStrength and the explorer
    // get the same merged settings without it.
    if (parser.isSet(o.strength))
        r.strength = strength;
    r.savedStrength = strength;
    // Has to follow the lines that fill r.synthesis, r.json and r.catalogueFolder, since it copies
    // them. It is built in every mode that gets this far, so a bad --rank value is refused
    // whichever one is running.
    const auto explore = exploreOptionsOf(parser, o, r, strength);
    if (!explore)
        return Refused{explore.why()};
    r.explore = *explore;
    r.run = requestFromOptions(parser, o, design->inputs);
    // Looks at the drive settings against the inputs of both the single run and the explorer, so
    // it waits until r.run and r.explore are filled.
    if (const auto problem = driveRequestProblem(r.savedSettings, r.run, r.explore.in))
        return Refused{*problem};
    r.unsetLists = unsetListOptions(parser, o, r.run);
    // The list begins with the program's name, so a size of 1 is a call without arguments.
    r.noArguments = arguments.size() <= 1;
    return r;
}

}  // namespace

OrWhy<CliRequest, QString> parseArguments(const QStringList& arguments)
{
    const Options options;
    QCommandLineParser parser;
    // A word after a single dash is then one long option: -list is read as --list, not as the
    // letters l, i, s and t.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(options.all());
    // This call also does the parsing itself. Before it the parser holds no values, so requestOf()
    // must come after it.
    if (const auto problem = parseProblem(parser, options, arguments))
        return Refusal{*problem};
    return requestOf(parser, options, arguments);
}

}  // namespace mirtal::cli
