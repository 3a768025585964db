#pragma once
// What mirtal-calc's arguments ask for, as one value: the mode, the inputs of
// a single run (a design file's, replaced by the options given), the
// synthesis settings and the files to write. parseArguments() reads and
// checks every argument before anything runs, so a usage error never leaves
// half of the work done.

#include "calc/boxsizing.h"
#include "calc/calculation.h"
#include "calc/synthesis.h"
#include "explore.h"
#include "picturefile.h"
#include "platform/orwhy.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace mirtal::cli {

enum class CliMode { Help, Version, List, Explore, Batch, Single };

struct PictureRequest {
    QString fileName;
    DiagramFormat format = DiagramFormat::Svg;
    QSize size = DefaultDiagramSize;
};

enum class ReportFormat { Pdf, Odt };

struct ReportRequest {
    QString fileName;
    ReportFormat format = ReportFormat::Pdf;
};

struct CliRequest {
    CliMode mode = CliMode::Single;
    bool json = false, check = false;
    std::optional<std::string> catalogueFolder;  // --catalogue
    ExploreOptions explore;       // --explore
    // The single run.
    RunRequest run;
    std::optional<SynthesisSettings> synthesis;  // with --synthesize
    std::optional<StrengthSettings> strength;    // with --strength
    std::optional<QString> saveDesign;
    SynthesisSettings savedSettings;  // what --save-design writes beside the inputs
    StrengthSettings savedStrength;
    std::optional<PictureRequest> diagrams, chart, scheme;
    std::optional<QString> report, synthesisReport;
    std::optional<ReportRequest> designReport;
    // For the hints after a run that did not complete: no argument at all,
    // or the list options neither given nor in the design file.
    bool noArguments = false;
    QStringList unsetLists;

    bool draws() const { return diagrams || chart || scheme || report || synthesisReport || designReport; }
};

// The request, or the usage error, one line without the program's name.
OrWhy<CliRequest, QString> parseArguments(const QStringList& arguments);

}  // namespace mirtal::cli
