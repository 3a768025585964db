#include "synthesisoptions.h"

#include "calc/designfile.h"
#include "platform/qt/qttext.h"

namespace mirtal::cli {

// The names are the design file's, so a file and a command line read alike.
std::optional<SynthesisTargets> targetsNamed(const QString& name) { return targetsFromName(fromQString(name)); }

std::optional<SynthesisObjective> objectiveNamed(const QString& name) { return objectiveFromName(fromQString(name)); }

std::optional<GearboxKind> boxNamed(const QString& name) { return boxFromName(fromQString(name)); }

std::optional<std::optional<std::vector<int>>> splitNamed(const QString& text)
{
    return splitFromName(fromQString(text));
}

}  // namespace mirtal::cli
