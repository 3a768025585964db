#pragma once
// mirtal-calc run inside the test's own process, its three streams files of
// their own, as the command-line tests need it.

#include "cli/cli.h"

#include <QStringList>

#include <cstdio>
#include <string>

namespace mirtal::cli {

struct CalcRun {
    int status;
    std::string out, err;
};

// The whole of a stream written so far; the stream is closed.
inline std::string drained(std::FILE* file)
{
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;)
        text.push_back(static_cast<char>(c));
    std::fclose(file);
    return text;
}

// `arguments` as main gets them, the program's name first; `input` is the
// standard input.
inline CalcRun runCalc(const QStringList& arguments, const std::string& input = {})
{
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    std::fputs(input.c_str(), in);
    std::rewind(in);
    const int status = runCli(arguments, in, out, err);
    std::fclose(in);
    return {status, drained(out), drained(err)};
}

}  // namespace mirtal::cli
