#pragma once
// mirtal-calc --explore: every decomposition and structural variant of the
// catalogue for one set of inputs, ranked, as an aligned table or a JSON array.

#include "calc/explorer.h"
#include "calc/synthesis.h"
#include "catalogue/cataloguefolder.h"

#include <QJsonArray>

#include <cstdio>
#include <optional>
#include <string>

namespace mirtal::cli {

struct ExploreOptions {
    CatalogueLocation catalogue;
    Text in, min;
    std::optional<Text> speeds, ratio;
    bool json = false;
    std::optional<SynthesisSettings> synthesis;  // synthesise every design too
    StrengthSettings strength;                   // and size what it builds
    ExploreObjective objective = ExploreObjective::Deviation;
};

// Returns the exit status: completed once the sweep ran, whatever became of
// its designs; failed for a catalogue that cannot be read, a number of speeds
// without decompositions or a speed Calculate would refuse; usage for a
// missing input.
int runExplore(const ExploreOptions& options, std::FILE* out, std::FILE* err);

// One object per design in rank order; a synthesised design's object also
// has the key "synthesis".
QJsonArray exploreJson(const std::vector<ExploredDesign>& designs);
// The table, then the summary; when the designs were synthesised, the
// synthesis's columns at the right of the table and, below it all, the
// designs the synthesis could not build with the reasons.
std::string exploreText(const std::vector<ExploredDesign>& designs);

}  // namespace mirtal::cli
