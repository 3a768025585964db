#pragma once
// mirtal-calc: the calculation from the command line, for scripts and batch
// work. Options are read into a request, one fresh run is made per request,
// and its result is written as plain text or JSON.

#include <QStringList>

#include <cstdio>

namespace mirtal::cli {

enum ExitStatus { ExitCompleted = 0, ExitFailed = 1, ExitUsage = 2 };

// Runs the front end on the program's arguments (argument 0 the program name);
// batch input is read from `in`. Returns the exit status. A run that draws
// needs a QGuiApplication; any other a QCoreApplication.
int runCli(const QStringList& arguments, std::FILE* in, std::FILE* out, std::FILE* err);

// Whether the arguments may ask for a drawing (--diagrams, --report, --chart,
// --scheme, --synthesis-report): only then does the program need a GUI
// application object, whose start and end
// (the platform plugin, fontconfig) cost a text-only run several times over.
bool mayDraw(const QStringList& arguments);

// Qt's own messages (the option parser's, the JSON reader's) in the program's
// language, installed once at their first need.
void useQtTranslations();

}  // namespace mirtal::cli
