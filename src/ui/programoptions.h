#pragma once
// The window program's command line: `mirtal [--lang ru|en] [FILE.mirtal]`,
// and --help and --version, answered before anything needs a display. Qt's
// own options (-platform, -style …) are Qt's: the application object takes
// them out of the arguments before the rest are read as the program's.

#include "platform/language.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace mirtal {

struct ProgramCommand {
    enum class Kind { OpenWindow, Help, Version, Usage };
    Kind kind = Kind::OpenWindow;
    QString file;  // OpenWindow: the design file to open, empty for none
    QString why;   // Usage: what is wrong, as a line after "mirtal: "
    // --lang: the language of this run, whatever the settings keep.
    std::optional<Language> language;
};

// `arguments` as the program got them, its name first. --help (-h) and
// --version anywhere before "--" answer whatever else is there. The texts
// are made in the language set at the time: read the arguments for their
// --lang first, set the language, then read them again for the texts.
ProgramCommand readProgramArguments(const QStringList& arguments);

QString programHelpText();
QString programVersionText();

// The exit status of bad usage, as mirtal-calc's.
constexpr int ProgramUsageStatus = 2;

// --help or --version answered on standard output from the raw arguments,
// before Qt or a display: the exit status, or -1 when the window is to open.
int answerWithoutWindow(int argc, char** argv);
// The usage error on standard error, with where the help is; the exit status.
int refuseUsage(const ProgramCommand& command);
// There is no display for the window: said on standard error; the exit status.
int refuseWithoutDisplay(int argc, char** argv);

}  // namespace mirtal
