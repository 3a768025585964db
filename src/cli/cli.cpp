#include "cli.h"

#include "calc/freshrun.h"
#include "explore.h"
#include "export.h"
#include "listing.h"
#include "output.h"
#include "platform/qt/qttext.h"
#include "settings.h"

#include <QCommandLineParser>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>
#include <string>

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
    QCommandLineOption size{"size", "Размер рисунка для --diagrams в единицах устройства, по умолчанию 455x293.",
                            "ШxВ"};

    QCommandLineOption report{"report", "Записать после расчёта отчёт для печати в файл PDF (A4, 300 точек на дюйм).",
                              "ФАЙЛ.pdf"};

    QList<QCommandLineOption> all() const
    {
        return {help, version, in, min, speeds, ratio, decomposition, variant,
                json, check, batch, list, explore, catalogue, diagrams, size, report};
    }
};

void write(std::FILE* stream, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

void writeJsonLine(std::FILE* out, const QJsonObject& object)
{
    write(out, QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString() + "\n");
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

std::optional<Text> listValue(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    if (!parser.isSet(option))
        return std::nullopt;
    return fromQString(parser.value(option));
}

RunRequest requestFromOptions(const QCommandLineParser& parser, const Options& o)
{
    return {fromQString(parser.value(o.in)), fromQString(parser.value(o.min)), listValue(parser, o.speeds),
            listValue(parser, o.ratio),       listValue(parser, o.decomposition), listValue(parser, o.variant)};
}

// A batch line as a request, or the reason it is not one.
std::optional<RunRequest> requestFromJson(const QByteArray& line, QString& why)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(line, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        why = "строка не является JSON: " + parseError.errorString();
        return std::nullopt;
    }
    if (!document.isObject()) {
        why = "ожидался объект JSON";
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    RunRequest request;
    auto text = [&](const char* key, Text& target) {
        const QJsonValue value = object.value(key);
        if (value.isUndefined() || value.isNull())
            return true;
        if (!value.isString()) {
            why = QString("значение «%1» должно быть строкой").arg(key);
            return false;
        }
        target = fromQString(value.toString());
        return true;
    };
    auto item = [&](const char* key, std::optional<Text>& target) {
        Text value;
        const bool given = !object.value(key).isUndefined() && !object.value(key).isNull();
        if (!text(key, value))
            return false;
        if (given)
            target = value;
        return true;
    };
    if (!text("in", request.in) || !text("min", request.min) || !item("speeds", request.speeds) ||
        !item("ratio", request.ratio) || !item("decomposition", request.decomposition) ||
        !item("variant", request.variant))
        return std::nullopt;
    return request;
}

int runBatch(std::FILE* in, std::FILE* out, std::FILE* err, bool withCheck)
{
    std::string line;
    int c = 0;
    bool pending = false;
    auto flushLine = [&] {
        QString why;
        const auto request = requestFromJson(QByteArray::fromStdString(line), why);
        writeJsonLine(out, request ? resultJson(RunFresh(*request), withCheck) : QJsonObject{{"usage", why}});
        line.clear();
        pending = false;
    };
    while ((c = std::fgetc(in)) != EOF) {
        if (c == '\n') {
            flushLine();
            continue;
        }
        line.push_back(static_cast<char>(c));
        pending = true;
    }
    if (pending)
        flushLine();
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

// The --diagrams and --size options, or the reason they are not usable.
std::optional<DiagramsRequest> diagramsRequest(const QCommandLineParser& parser, const Options& o, QString& why)
{
    if (!parser.isSet(o.diagrams)) {
        if (parser.isSet(o.size))
            why = "параметр --size задаётся только вместе с --diagrams";
        return std::nullopt;
    }
    if (parser.isSet(o.batch)) {
        why = "параметр --diagrams нельзя сочетать с --batch";
        return std::nullopt;
    }
    DiagramsRequest request{parser.value(o.diagrams), DiagramFormat::Svg, DefaultDiagramSize};
    const auto format = diagramFormatOf(request.fileName);
    if (!format) {
        why = QString("неизвестный формат файла «%1»: нужно расширение .svg, .png или .pdf").arg(request.fileName);
        return std::nullopt;
    }
    request.format = *format;
    if (parser.isSet(o.size)) {
        const auto size = parseDiagramSize(parser.value(o.size));
        if (!size) {
            why = QString("неверный размер «%1»: нужно ШxВ, два целых числа от 1 до 32767, например 455x293")
                      .arg(parser.value(o.size));
            return std::nullopt;
        }
        request.size = *size;
    }
    return request;
}

}  // namespace

int runCli(const QStringList& arguments, std::FILE* in, std::FILE* out, std::FILE* err)
{
    Options options;
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(options.all());
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        const QString why = unknown.isEmpty() ? "неверные параметры: " + parser.errorText()
                                              : QString("неизвестный параметр «%1%2»")
                                                    .arg(unknown.first().size() == 1 ? "-" : "--", unknown.first());
        write(err, "mirtal-calc: " + why.toStdString() + "\n");
        return ExitUsage;
    }
    if (!parser.positionalArguments().isEmpty()) {
        write(err, "mirtal-calc: лишний аргумент «" + parser.positionalArguments().first().toStdString() + "»\n");
        return ExitUsage;
    }
    if (parser.isSet(options.help)) {
        write(out, helpText(options));
        return ExitCompleted;
    }
    if (parser.isSet(options.version)) {
        write(out, std::string("mirtal-calc (Мирталь) ") + ProgramVersion + "\n");
        return ExitCompleted;
    }
    QString why;
    const std::optional<DiagramsRequest> diagrams = diagramsRequest(parser, options, why);
    const QString report = parser.value(options.report);
    if (why.isEmpty() && parser.isSet(options.report) && parser.isSet(options.batch))
        why = "параметр --report нельзя сочетать с --batch";
    if (why.isEmpty() && parser.isSet(options.report) && !report.endsWith(".pdf", Qt::CaseInsensitive))
        why = QString("отчёт записывается только в файл .pdf, а не «%1»").arg(report);
    if (why.isEmpty() && parser.isSet(options.explore)) {
        // The sweep picks the decomposition and variant itself and has no single result to draw or print.
        for (const QCommandLineOption* other : {&options.decomposition, &options.variant, &options.check,
                                                &options.batch, &options.list, &options.diagrams, &options.size,
                                                &options.report})
            if (parser.isSet(*other))
                why = QString("параметр --explore нельзя сочетать с --%1").arg(other->names().constLast());
    }
    if (!why.isEmpty()) {
        write(err, "mirtal-calc: " + why.toStdString() + "\n");
        return ExitUsage;
    }
    if (parser.isSet(options.explore))
        return runExplore({parser.value(options.catalogue).toStdString(), fromQString(parser.value(options.in)),
                           fromQString(parser.value(options.min)), listValue(parser, options.speeds),
                           listValue(parser, options.ratio), parser.isSet(options.json)},
                          out, err);
    if (parser.isSet(options.batch))
        return runBatch(in, out, err, parser.isSet(options.check));
    if (parser.isSet(options.list)) {
        bool sound = false;
        write(out, catalogueListing(parser.value(options.catalogue).toStdString(), sound));
        return sound ? ExitCompleted : ExitFailed;
    }

    const FreshRun run = RunFresh(requestFromOptions(parser, options));
    const bool withCheck = parser.isSet(options.check);
    if (parser.isSet(options.json))
        write(out, QJsonDocument(resultJson(run, withCheck)).toJson(QJsonDocument::Indented).toStdString());
    else
        write(out, resultText(run, withCheck));
    if (!run.completed)
        return ExitFailed;
    if (diagrams && !exportDiagrams(diagrams->fileName, diagrams->format, diagrams->size, run.state)) {
        write(err, "mirtal-calc: не удалось записать файл «" + diagrams->fileName.toStdString() + "»\n");
        return ExitUsage;
    }
    if (parser.isSet(options.report) && !exportReport(report, run)) {
        write(err, "mirtal-calc: не удалось записать файл «" + report.toStdString() + "»\n");
        return ExitUsage;
    }
    return ExitCompleted;
}

}  // namespace mirtal::cli
