#pragma once
// mirtal-calc: the calculation from the command line, for scripts and batch
// work. Options are read into a request, one fresh run is made per request,
// and its result is written as plain text or JSON.

#include <QStringList>

#include <cstdio>

namespace mirtal::cli {

enum ExitStatus { ExitCompleted = 0, ExitFailed = 1, ExitUsage = 2 };

// Runs the front end on the program's arguments (argument 0 the program name);
// batch input is read from `in`. Returns the exit status.
int runCli(const QStringList& arguments, std::FILE* in, std::FILE* out, std::FILE* err);

}  // namespace mirtal::cli
