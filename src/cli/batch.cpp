#include "batch.h"

#include "answer.h"
#include "batchrequest.h"
#include "cli.h"
#include "clitext.h"
#include "jsonwriter.h"

#include <string>

namespace mirtal::cli {

namespace {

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

}  // namespace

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
        const BatchLine read =
            tooLong ? BatchLine{std::nullopt, said(TR("Cli", "строка длиннее 1 МиБ"))} : readBatchLine(line);
        const std::optional<BatchRequest>& request = read.request;
        if (request) {
            const Answer a = answer(request->run, request->synthesis, request->strength);
            answerLine.clear();
            JsonWriter json(answerLine);
            writeResultJson(json, a.run, withCheck, a.synthesisOrNull());
            json.finish();
            writeAnswerLine(out, in, answerLine);
        } else {
            writeUsageLine(out, in, answerLine, read.why);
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
        write(err, "mirtal-calc: " + toUtf8(TR("Cli", "не удалось прочитать входные данные пакета")) + "\n");
        return ExitFailed;
    }
    return ExitCompleted;
}

}  // namespace mirtal::cli
