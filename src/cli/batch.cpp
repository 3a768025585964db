#include "batch.h"

#include "answer.h"
#include "cli.h"
#include "jsonwriter.h"
#include "platform/qt/qttext.h"
#include "synthesisoptions.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <string>

namespace mirtal::cli {

namespace {

using Refused = Refusal<QString>;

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

// The six inputs of a line, each a string or null (or left out).
OrWhy<RunRequest, QString> inputsFromJson(const QJsonObject& object)
{
    RunRequest request;
    QString why;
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
        return Refused{why};
    return request;
}

// The synthesis a line asks for: none without "synthesize": true, whose
// settings keys are then an error.
OrWhy<std::optional<SynthesisSettings>, QString> synthesisFromJson(const QJsonObject& object)
{
    const QJsonValue synthesize = object.value("synthesize");
    if (!synthesize.isUndefined() && !synthesize.isNull() && !synthesize.isBool())
        return Refused{QString("значение «synthesize» должно быть true или false")};
    if (!synthesize.toBool()) {
        for (const char* key : {"zmin", "max_sum", "targets", "box", "split", "constant_pair"})
            if (object.contains(key))
                return Refused{QString("ключ «%1» задаётся только вместе с «synthesize»: true").arg(key)};
        return std::optional<SynthesisSettings>();
    }
    const OrWhy<SynthesisSettings, QString> settings = settingsFromJson(object);
    if (!settings)
        return Refused{settings.why()};
    return std::optional<SynthesisSettings>(*settings);
}

}  // namespace

OrWhy<BatchRequest, QString> requestFromJson(const QByteArray& line)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(line, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        useQtTranslations();
        return Refused{"строка не является JSON: " + parseError.errorString()};
    }
    if (!document.isObject())
        return Refused{QString("ожидался объект JSON")};
    const QJsonObject object = document.object();
    const auto inputs = inputsFromJson(object);
    if (!inputs)
        return Refused{inputs.why()};
    const auto synthesis = synthesisFromJson(object);
    if (!synthesis)
        return Refused{synthesis.why()};
    return BatchRequest{*inputs, *synthesis};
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
        const OrWhy<BatchRequest, QString> request =
            tooLong ? Refusal{QString("строка длиннее 1 МиБ")} : requestFromJson(QByteArray::fromStdString(line));
        if (request) {
            const Answer a = answer(request->run, request->synthesis);
            answerLine.clear();
            JsonWriter json(answerLine);
            writeResultJson(json, a.run, withCheck, a.synthesisOrNull());
            json.finish();
            writeAnswerLine(out, in, answerLine);
        } else {
            writeUsageLine(out, in, answerLine, request.why());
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

}  // namespace mirtal::cli
