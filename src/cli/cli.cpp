#include "cli.h"

#include "calc/designfile.h"
#include "calc/freshrun.h"
#include "calc/run.h"
#include "calc/synthesisproblem.h"
#include "drawing.h"
#include "explore.h"
#include "listing.h"
#include "output.h"
#include "platform/qt/qttext.h"
#include "platform/qt/replacingfile.h"
#include "settings.h"
#include "synthesisoptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace mirtal::cli {

namespace {

struct Options {
    QCommandLineOption help{{"h", "help"}, "Показать эту справку."};
    QCommandLineOption version{"version", "Показать версию программы."};
    QCommandLineOption in{"in", "Частота вращения на входе, об/мин (текст поля ввода).", "ТЕКСТ"};
    QCommandLineOption min{"min", "Минимальная частота вращения на выходе, об/мин.", "ТЕКСТ"};
    QCommandLineOption speeds{"speeds", "Число скоростей (элемент списка).", "ТЕКСТ"};
    QCommandLineOption ratio{"ratio", "Элемент списка показателя прогрессии, например «1,26 - универсальные».",
                             "ТЕКСТ"};
    QCommandLineOption decomposition{"decomposition", "Разложение числа скоростей, например «3x2x2».", "ТЕКСТ"};
    QCommandLineOption variant{"variant", "Структурный вариант, например «1-3-2».", "ТЕКСТ"};
    QCommandLineOption json{"json", "Вывести результат одним объектом JSON."};
    QCommandLineOption check{"check", "Добавить проверку передач: фактические частоты вращения, отклонения, "
                                      "подрезание зубьев, диапазоны групп."};
    QCommandLineOption batch{"batch", "Читать по одному объекту JSON на строку со стандартного ввода."};
    QCommandLineOption list{"list", "Показать каталог вариантов и его ошибки."};
    QCommandLineOption explore{"explore", "Рассчитать для --in, --min, --speeds и --ratio все разложения и "
                                          "структурные варианты каталога и вывести их по рангу."};
    QCommandLineOption catalogue{"catalogue", "Папка с файлами каталога (по умолчанию текущая).", "ПАПКА", "."};
    QCommandLineOption diagrams{"diagrams", "Нарисовать после расчёта структурную сетку и график частот в файл "
                                            ".svg, .png или .pdf.",
                                "ФАЙЛ"};
    QCommandLineOption size{"size", "Размер рисунка для --diagrams, --chart и --scheme в единицах устройства, по умолчанию 455x293.",
                            "ШxВ"};

    QCommandLineOption report{"report", "Записать после расчёта отчёт для печати в файл PDF (A4, 300 точек на дюйм).",
                              "ФАЙЛ.pdf"};
    QCommandLineOption synthesize{"synthesize", "Добавить синтез передач: распределение редукции по группам и "
                                                "числа зубьев, при которых фактические частоты вращения ближе всего "
                                                "к стандартным."};
    QCommandLineOption zmin{"zmin", "Синтез: наименьшее число зубьев колеса, от 12 до 40 (по умолчанию 18).", "N"};
    QCommandLineOption maxSum{"max-sum", "Синтез: наибольшая сумма зубьев пары, до 200 (по умолчанию 120).", "N"};
    QCommandLineOption targets{"targets", "Синтез: цели — standard (стандартный ряд R40, по умолчанию) или nominal "
                                          "(ряд расчёта).",
                               "ВИД"};
    QCommandLineOption constantPair{"constant-pair", "Синтез: постоянная передача перед первой группой — on (по "
                                                     "умолчанию) или off.",
                                    "on|off"};
    QCommandLineOption box{"box", "Синтез: коробка скоростей — speed (отношения от 1/4 до 2, по умолчанию) или "
                                  "подач — feed (от 1/5 до 2,8).",
                           "ВИД"};
    QCommandLineOption split{"split", "Синтез: распределение редукции по группам — auto (по умолчанию) или r1,r2,…",
                             "auto|r1,r2,…"};
    QCommandLineOption design{"design", "Взять исходные данные и настройки синтеза из файла проекта .mirtal; "
                                        "параметры, заданные явно, заменяют их.",
                              "ФАЙЛ"};
    QCommandLineOption saveDesign{"save-design", "Записать исходные данные и настройки синтеза (с заменами) в файл "
                                                 "проекта .mirtal.",
                                  "ФАЙЛ"};
    QCommandLineOption synthesisReport{"synthesis-report", "Записать отчёт о синтезе передач в файл PDF (A4).",
                                       "ФАЙЛ.pdf"};
    QCommandLineOption chart{"chart", "Нарисовать график частот вращения синтеза с подписями в файл .svg, .png или "
                                      ".pdf.",
                             "ФАЙЛ"};
    QCommandLineOption scheme{"scheme", "Нарисовать кинематическую схему синтеза в файл .svg, .png или .pdf.", "ФАЙЛ"};

    QList<const QCommandLineOption*> each() const
    {
        return {&help,   &version, &in,      &min,   &speeds,  &ratio,        &decomposition, &variant,
                &json,   &check,   &batch,   &list,  &explore, &catalogue,    &diagrams,      &size,
                &report, &synthesize, &zmin, &maxSum, &targets, &constantPair, &box,           &split,
                &design, &saveDesign, &synthesisReport, &chart, &scheme};
    }
    // What only a synthesis reads.
    QList<const QCommandLineOption*> synthesisSettings() const
    {
        return {&zmin, &maxSum, &targets, &constantPair, &box, &split};
    }
    // What only a single run's synthesis writes.
    QList<const QCommandLineOption*> synthesisExports() const { return {&synthesisReport, &chart, &scheme}; }
    // What draws, and so needs the drawing module and a GUI application.
    QList<const QCommandLineOption*> drawing() const { return QList{&diagrams, &report} + synthesisExports(); }
    QList<QCommandLineOption> all() const
    {
        QList<QCommandLineOption> options;
        for (const QCommandLineOption* option : each())
            options << *option;
        return options;
    }

    // A mode with every option it reads; any other option given with it would
    // be silently ignored.
    struct Mode {
        const QCommandLineOption* option;  // nullptr for the single run
        QList<const QCommandLineOption*> reads;
    };
    QList<Mode> modes() const
    {
        const QList<const QCommandLineOption*> synthesis = QList{&synthesize} + synthesisSettings();
        return {{&explore, QList{&in, &min, &speeds, &ratio, &catalogue, &json} + synthesis},
                {&batch, {&check, &json}},
                {&list, {&catalogue}},
                {nullptr, QList{&in, &min, &speeds, &ratio, &decomposition, &variant, &json, &check, &diagrams, &size,
                                &report, &design, &saveDesign} +
                              synthesis + synthesisExports()}};
    }
};

QString dashed(const QString& name) { return (name.size() == 1 ? "-" : "--") + name; }
QString dashed(const QCommandLineOption& option) { return dashed(option.names().constLast()); }

void write(std::FILE* stream, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

// Whether the next request has been read into the input's buffer already.
// Only then may an answer wait in the output's buffer: a caller that sends
// one request and waits for its answer gets it at once, and a file of many
// requests is answered without a system call per line.
bool requestBuffered(std::FILE* in)
{
#if defined(__GLIBC__)
    return in->_IO_read_ptr < in->_IO_read_end;
#else
    return false;
#endif
}

void writeAnswerLine(std::FILE* out, std::FILE* in, std::string& line)
{
    line.push_back('\n');
    std::fwrite(line.data(), 1, line.size(), out);
    if (!requestBuffered(in))
        std::fflush(out);
}

void writeUsageLine(std::FILE* out, std::FILE* in, std::string& line, const QString& why)
{
    line.clear();
    JsonWriter json(line);
    json.beginObject();
    json.key("usage").value(why.toStdString());
    json.endObject();
    json.finish();
    writeAnswerLine(out, in, line);
}

std::string helpText(const Options& options)
{
    std::string text = "Использование: mirtal-calc [параметры]\n"
                       "Расчёт кинематики коробки скоростей (подач).\n\nПараметры:\n";
    for (const QCommandLineOption& option : options.all()) {
        QString names;
        for (const QString& name : option.names())
            names += (names.isEmpty() ? "" : ", ") + QString(name.size() == 1 ? "-" : "--") + name;
        if (!option.valueName().isEmpty())
            names += " " + option.valueName();
        text += "  " + names.leftJustified(28).toStdString() + " " + option.description().toStdString() + "\n";
    }
    return text;
}

// An option given more than once: QCommandLineParser would keep the last
// value without a word.
std::optional<QString> repeatedOption(const QCommandLineParser& parser, const Options& options)
{
    std::map<QString, int> given;
    for (const QString& name : parser.optionNames())
        for (const QCommandLineOption* option : options.each())
            if (option->names().contains(name) && ++given[option->names().constLast()] == 2)
                return QString("параметр %1 задан больше одного раза").arg(dashed(*option));
    return std::nullopt;
}

// Two modes at once, or an option the chosen mode would not read.
std::optional<QString> modeConflict(const QCommandLineParser& parser, const Options& options)
{
    for (const Options::Mode& mode : options.modes()) {
        if (mode.option && !parser.isSet(*mode.option))
            continue;
        for (const QCommandLineOption* other : options.each()) {
            if (other == mode.option || other == &options.help || mode.reads.contains(other) || !parser.isSet(*other))
                continue;
            if (!mode.option)
                return QString("параметр %1 задаётся только вместе с --list или --explore").arg(dashed(*other));
            return QString("параметр %1 нельзя сочетать с %2").arg(dashed(*mode.option), dashed(*other));
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Qt reads an argument that is not UTF-8 with U+FFFD in place of each bad
// byte; a file of that name would be another file than the one meant.
std::optional<QString> pathNotUtf8(const QCommandLineParser& parser, const Options& options)
{
    for (const QCommandLineOption* option : QList{&options.catalogue, &options.design, &options.saveDesign} +
                                                options.drawing())
        if (parser.isSet(*option) && parser.value(*option).contains(QChar::ReplacementCharacter))
            return QString("путь «%1» параметра %2 не является текстом UTF-8")
                .arg(parser.value(*option), dashed(*option));
    return std::nullopt;
}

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
        const auto number = static_cast<std::ptrdiff_t>(std::min<std::size_t>(4, ratio->size()));
        std::replace(ratio->begin(), ratio->begin() + number, U'.', U',');
    }
    return ratio;
}

// The options over `base` (a design file's inputs, or none): each one given
// replaces its text.
RunRequest requestFromOptions(const QCommandLineParser& parser, const Options& o, const RunRequest& base)
{
    auto edit = [&](const QCommandLineOption& option, const Text& kept) {
        return parser.isSet(option) ? fromQString(parser.value(option)) : kept;
    };
    auto list = [&](const std::optional<Text>& given, const std::optional<Text>& kept) { return given ? given : kept; };
    return {edit(o.in, base.in),
            edit(o.min, base.min),
            list(listValue(parser, o.speeds), base.speeds),
            list(ratioValue(parser, o.ratio), base.ratio),
            list(listValue(parser, o.decomposition), base.decomposition),
            list(listValue(parser, o.variant), base.variant)};
}

// The list options a run without a selection was not given (nor its design file).
QStringList missingListOptions(const QCommandLineParser& parser, const Options& o, const RunRequest& request)
{
    QStringList missing;
    const std::pair<const QCommandLineOption*, const std::optional<Text>*> lists[] = {
        {&o.speeds, &request.speeds},
        {&o.ratio, &request.ratio},
        {&o.decomposition, &request.decomposition},
        {&o.variant, &request.variant}};
    for (const auto& [option, item] : lists)
        if (!parser.isSet(*option) && !*item)
            missing << dashed(*option);
    return missing;
}

// The synthesis settings of the command line over `settings` (a design
// file's, or the defaults), or the reason they are not usable; nothing
// without --synthesize or --save-design, which are all that read them.
std::optional<SynthesisSettings> settingsFromOptions(const QCommandLineParser& parser, const Options& o,
                                                     SynthesisSettings settings, QString& why)
{
    // The drawings of a synthesis need one; its settings can also be saved.
    if (!parser.isSet(o.synthesize))
        for (const QCommandLineOption* option : o.synthesisExports())
            if (parser.isSet(*option)) {
                why = QString("параметр %1 задаётся только вместе с --synthesize").arg(dashed(*option));
                return std::nullopt;
            }
    if (!parser.isSet(o.synthesize) && !parser.isSet(o.saveDesign)) {
        for (const QCommandLineOption* option : o.synthesisSettings())
            if (parser.isSet(*option)) {
                why = QString("параметр %1 задаётся только вместе с --synthesize или --save-design").arg(dashed(*option));
                break;
            }
        return std::nullopt;
    }
    auto whole = [&](const QCommandLineOption& option, int& target) {
        if (!parser.isSet(option))
            return true;
        bool ok = false;
        target = parser.value(option).toInt(&ok);
        if (!ok)
            why = QString("значение «%1» параметра %2 должно быть целым числом").arg(parser.value(option), dashed(option));
        return ok;
    };
    auto named = [&](const QCommandLineOption& option, const char* expected, auto read, auto& target) {
        if (!parser.isSet(option))
            return true;
        const auto item = read(parser.value(option));
        if (!item) {
            why = QString("значение «%1» параметра %2 должно быть %3").arg(parser.value(option), dashed(option), expected);
            return false;
        }
        target = *item;
        return true;
    };
    auto onOff = [](const QString& text) -> std::optional<bool> {
        if (text == "on")
            return true;
        if (text == "off")
            return false;
        return std::nullopt;
    };
    if (!whole(o.zmin, settings.minTeeth) || !whole(o.maxSum, settings.maxToothSum) ||
        !named(o.targets, "standard или nominal", targetsNamed, settings.targets) ||
        !named(o.constantPair, "on или off", onOff, settings.constantPair) ||
        !named(o.box, "speed или feed", boxNamed, settings.box) ||
        !named(o.split, "auto или целыми числами через запятую", splitNamed, settings.split))
        return std::nullopt;
    if (const auto problem = synthesisSettingsProblem(settings)) {
        why = toQString(*problem);
        return std::nullopt;
    }
    return settings;
}

struct BatchRequest {
    RunRequest run;
    std::optional<SynthesisSettings> synthesis;
};

// A batch line as a request, or the reason it is not one.
std::optional<BatchRequest> requestFromJson(const QByteArray& line, QString& why)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(line, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        useQtTranslations();
        why = "строка не является JSON: " + parseError.errorString();
        return std::nullopt;
    }
    if (!document.isObject()) {
        why = "ожидался объект JSON";
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    RunRequest request;
    // A text, or a list's item (left out when not given). Each key is
    // looked up once, by a view of its letters: a batch reads hundreds of
    // thousands of lines.
    auto text = [&](const char* key, auto& target) {
        const QJsonValue value = object.value(QLatin1StringView(key));
        if (value.isUndefined() || value.isNull())
            return true;
        if (!value.isString()) {
            why = QString("значение «%1» должно быть строкой").arg(key);
            return false;
        }
        target = fromQString(value.toString());
        return true;
    };
    if (!text("in", request.in) || !text("min", request.min) || !text("speeds", request.speeds) ||
        !text("ratio", request.ratio) || !text("decomposition", request.decomposition) ||
        !text("variant", request.variant))
        return std::nullopt;
    const QJsonValue synthesize = object.value(QLatin1StringView("synthesize"));
    if (!synthesize.isUndefined() && !synthesize.isNull() && !synthesize.isBool()) {
        why = "значение «synthesize» должно быть true или false";
        return std::nullopt;
    }
    if (!synthesize.toBool()) {
        for (const char* key : {"zmin", "max_sum", "targets", "box", "split", "constant_pair"})
            if (object.contains(QLatin1StringView(key))) {
                why = QString("ключ «%1» задаётся только вместе с «synthesize»: true").arg(key);
                return std::nullopt;
            }
        return BatchRequest{request, std::nullopt};
    }
    const auto settings = settingsFromJson(object, why);
    if (!settings)
        return std::nullopt;
    return BatchRequest{request, settings};
}

// The run of a request and, when asked for, its synthesis.
struct Answer {
    FreshRun run;
    std::optional<SynthesisAnswer> synthesis;

    const SynthesisAnswer* synthesisOrNull() const { return synthesis ? &*synthesis : nullptr; }
};

Answer answer(const RunRequest& request, const std::optional<SynthesisSettings>& settings)
{
    Answer a{runChecked(request), std::nullopt};
    if (settings)
        a.synthesis = SynthesisAnswer{*settings, synthesizeRun(a.run, a.run.state, *settings)};
    return a;
}

// No request is anywhere near this long; a longer line is not kept in memory.
constexpr std::size_t MaxBatchLineBytes = 1 << 20;

int runBatch(std::FILE* in, std::FILE* out, std::FILE* err, bool withCheck)
{
    std::string line;
    std::string answerLine;  // reused: its capacity outlives the line
    int c = 0;
    bool pending = false;
    bool tooLong = false;
    auto flushLine = [&] {
        QString why = "строка длиннее 1 МиБ";
        const auto request = tooLong ? std::nullopt : requestFromJson(QByteArray::fromStdString(line), why);
        if (request) {
            const Answer a = answer(request->run, request->synthesis);
            answerLine.clear();
            JsonWriter json(answerLine);
            writeResultJson(json, a.run, withCheck, a.synthesisOrNull());
            json.finish();
            writeAnswerLine(out, in, answerLine);
        } else {
            writeUsageLine(out, in, answerLine, why);
        }
        line.clear();
        pending = false;
        tooLong = false;
    };
    // The input is this loop's alone: no lock taken per character.
    while ((c = getc_unlocked(in)) != EOF) {
        if (c == '\n') {
            flushLine();
            continue;
        }
        pending = true;
        if (line.size() < MaxBatchLineBytes)
            line.push_back(static_cast<char>(c));
        else
            tooLong = true;
    }
    if (pending)
        flushLine();
    std::fflush(out);
    if (std::ferror(in)) {
        write(err, "mirtal-calc: не удалось прочитать входные данные пакета\n");
        return ExitFailed;
    }
    return ExitCompleted;
}

struct DiagramsRequest {
    QString fileName;
    DiagramFormat format;
    QSize size;
};

// A picture option with the --size it shares with the others, or the reason
// it is not usable; nothing when the option is not given.
std::optional<DiagramsRequest> pictureRequest(const DrawingModule* drawing, const QCommandLineParser& parser, const QCommandLineOption& picture,
                                              const QCommandLineOption& sizeOption, QString& why)
{
    if (!parser.isSet(picture))
        return std::nullopt;
    DiagramsRequest request{parser.value(picture), DiagramFormat::Svg, DefaultDiagramSize};
    const auto format = drawing->diagramFormatOf(request.fileName);
    if (!format) {
        why = QString("неизвестный формат файла «%1»: нужно расширение .svg, .png или .pdf").arg(request.fileName);
        return std::nullopt;
    }
    request.format = *format;
    if (parser.isSet(sizeOption)) {
        const auto size = drawing->parseDiagramSize(parser.value(sizeOption));
        if (!size) {
            why = QString("неверный размер «%1»: нужно ШxВ, два целых числа от 1 до 32767, например 455x293")
                      .arg(parser.value(sizeOption));
            return std::nullopt;
        }
        request.size = *size;
    }
    return request;
}

bool isPdf(const QString& fileName) { return fileName.endsWith(".pdf", Qt::CaseInsensitive); }

}  // namespace

void useQtTranslations()
{
    static bool installed = [] {
        // Lives as long as the program: the application object keeps a pointer to it.
        static QTranslator qtTexts;
        const bool loaded = qtTexts.load(QLocale(QLocale::Russian), "qtbase", "_",
                                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return loaded && QCoreApplication::installTranslator(&qtTexts);
    }();
    (void)installed;
}

bool mayDraw(const QStringList& arguments)
{
    const Options options;
    for (const QCommandLineOption* option : options.drawing())
        for (const QString& name : option->names())
            for (const QString& argument : arguments.mid(1))
                for (const char* dashes : {"--", "-"})
                    if (argument == QLatin1String(dashes) + name || argument.startsWith(QLatin1String(dashes) + name + "="))
                        return true;
    return false;
}

int runCli(const QStringList& arguments, std::FILE* in, std::FILE* out, std::FILE* err)
{
    auto usage = [&](const QString& why) {
        write(err, "mirtal-calc: " + why.toStdString() + "\n");
        return ExitUsage;
    };
    Options options;
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(options.all());
    if (!parser.parse(arguments)) {
        // The parser words its messages as it parses: once more, in Russian.
        useQtTranslations();
        parser.parse(arguments);
        const QStringList unknown = parser.unknownOptionNames();
        return usage(unknown.isEmpty() ? "неверные параметры: " + parser.errorText()
                                       : QString("неизвестный параметр «%1»").arg(dashed(unknown.first())));
    }
    if (!parser.positionalArguments().isEmpty())
        return usage("лишний аргумент «" + parser.positionalArguments().first() + "»");
    if (const auto why = repeatedOption(parser, options))
        return usage(*why);
    if (parser.isSet(options.help)) {
        write(out, helpText(options));
        return ExitCompleted;
    }
    if (parser.isSet(options.version)) {
        write(out, std::string("mirtal-calc (Мирталь) ") + ProgramVersion + "\n");
        return ExitCompleted;
    }
    if (const auto why = modeConflict(parser, options))
        return usage(*why);
    if (const auto why = pathNotUtf8(parser, options))
        return usage(*why);
    const DrawingModule* drawing = nullptr;
    const QList<const QCommandLineOption*> drawingOptions = options.drawing();
    if (std::any_of(drawingOptions.begin(), drawingOptions.end(),
                    [&](const QCommandLineOption* option) { return parser.isSet(*option); })) {
        std::string failure;
        if (!(drawing = drawingModule(failure))) {
            write(err, "mirtal-calc: " + failure + "\n");
            return ExitFailed;
        }
    }
    QString why;
    const std::optional<DiagramsRequest> diagrams = pictureRequest(drawing, parser, options.diagrams, options.size, why);
    const std::optional<DiagramsRequest> chart =
        why.isEmpty() ? pictureRequest(drawing, parser, options.chart, options.size, why) : std::nullopt;
    const std::optional<DiagramsRequest> scheme =
        why.isEmpty() ? pictureRequest(drawing, parser, options.scheme, options.size, why) : std::nullopt;
    if (why.isEmpty() && parser.isSet(options.size) && !diagrams && !chart && !scheme)
        why = "параметр --size задаётся только вместе с --diagrams, --chart или --scheme";
    const QString report = parser.value(options.report);
    if (why.isEmpty() && parser.isSet(options.report) && !isPdf(report))
        why = QString("отчёт записывается только в файл .pdf, а не «%1»").arg(report);
    const QString synthesisReport = parser.value(options.synthesisReport);
    if (why.isEmpty() && parser.isSet(options.synthesisReport) && !isPdf(synthesisReport))
        why = QString("отчёт о синтезе записывается только в файл .pdf, а не «%1»").arg(synthesisReport);
    if (!why.isEmpty())
        return usage(why);
    Design design;
    if (parser.isSet(options.design)) {
        const QString fileName = parser.value(options.design);
        DesignFileError error;
        const std::optional<Design> read = loadDesignFile(QFile::encodeName(fileName).toStdString(), error);
        if (!read)
            return usage(QString("файл проекта «%1» не открыт: %2").arg(fileName, toQString(designFileErrorText(error))));
        design = *read;
    }
    const std::optional<SynthesisSettings> settings = settingsFromOptions(parser, options, design.synthesis, why);
    if (!why.isEmpty())
        return usage(why);
    const std::optional<SynthesisSettings> synthesis =
        parser.isSet(options.synthesize) ? settings : std::nullopt;
    if (parser.isSet(options.explore))
        return runExplore({parser.value(options.catalogue).toStdString(), fromQString(parser.value(options.in)),
                           fromQString(parser.value(options.min)), listValue(parser, options.speeds),
                           ratioValue(parser, options.ratio), parser.isSet(options.json), synthesis},
                          out, err);
    if (parser.isSet(options.batch))
        return runBatch(in, out, err, parser.isSet(options.check));
    if (parser.isSet(options.list)) {
        bool sound = false;
        write(out, catalogueListing(parser.value(options.catalogue).toStdString(), sound));
        return sound ? ExitCompleted : ExitFailed;
    }

    const RunRequest request = requestFromOptions(parser, options, design.inputs);
    if (parser.isSet(options.saveDesign)) {
        const QString fileName = parser.value(options.saveDesign);
        if (!replaceFile(fileName, QByteArray::fromStdString(designFileText({request, settings.value_or(design.synthesis)}))))
            return usage("не удалось записать файл «" + fileName + "»");
    }
    const Answer a = answer(request, synthesis);
    const FreshRun& run = a.run;
    const bool withCheck = parser.isSet(options.check);
    if (parser.isSet(options.json))
        write(out, resultJson(run, withCheck, a.synthesisOrNull(), JsonLayout::Indented));
    else
        write(out, resultText(run, withCheck, a.synthesisOrNull()));
    if (!run.completed) {
        if (arguments.size() <= 1)
            write(err, "mirtal-calc: параметры не заданы; их список: mirtal-calc --help\n");
        else if (run.message == ListSelectionError)
            if (const QStringList missing = missingListOptions(parser, options, request); !missing.isEmpty())
                write(err, QString("mirtal-calc: %1 %2\n")
                               .arg(missing.size() == 1 ? "не задан параметр" : "не заданы параметры",
                                    missing.join(", "))
                               .toStdString());
    }
    auto notWritten = [&](const QString& fileName) { return usage("не удалось записать файл «" + fileName + "»"); };
    const bool synthesised = a.synthesis && a.synthesis->synthesis.built();
    int status = a.synthesis && !synthesised ? ExitFailed : ExitCompleted;
    if (!run.completed) {
        // The synthesis is an answer of its own: a structure whose tooth fit
        // Calculate refuses may well be built by it. The diagrams and the
        // report are of Calculate's design and need it complete.
        if (!synthesised || diagrams || parser.isSet(options.report))
            status = ExitFailed;
    } else {
        if (diagrams) {
            DiagramsPageOutcome drawn;
            if (!drawing->exportDiagrams(diagrams->fileName, diagrams->format, diagrams->size, run.state, drawn))
                return notWritten(diagrams->fileName);
            for (const auto& [outcome, name] : {std::pair{drawn.grid, "структурной сетки"},
                                                std::pair{drawn.chart, "графика частот вращения"}}) {
                if (outcome == DiagramOutcome::Drawn)
                    continue;
                write(err, QString("mirtal-calc: в файле «%1» нет %2: %3\n")
                               .arg(diagrams->fileName, name, toQString(diagramOutcomeText(outcome)))
                               .toStdString());
                status = ExitFailed;
            }
        }
        if (parser.isSet(options.report) && !drawing->exportReport(report, run))
            return notWritten(report);
    }
    if (!synthesised)
        return status;
    const Synthesis& s = a.synthesis->synthesis;
    for (const auto& [request, picture, name] :
         {std::tuple{chart, SynthesisPicture::Chart, "графика частот вращения синтеза"},
          std::tuple{scheme, SynthesisPicture::Scheme, "кинематической схемы"}}) {
        if (!request)
            continue;
        bool drawn = false;
        if (!drawing->exportSynthesisDrawing(request->fileName, request->format, request->size, picture, s, drawn))
            return notWritten(request->fileName);
        if (!drawn) {
            write(err, QString("mirtal-calc: в файле «%1» нет %2: размер %3x%4 слишком мал\n")
                           .arg(request->fileName, name)
                           .arg(request->size.width())
                           .arg(request->size.height())
                           .toStdString());
            status = ExitFailed;
        }
    }
    if (parser.isSet(options.synthesisReport) &&
        !drawing->exportSynthesisReport(synthesisReport, {run.inputs, a.synthesis->settings, s}))
        return notWritten(synthesisReport);
    return status;
}

}  // namespace mirtal::cli
