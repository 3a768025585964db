#pragma once
// The variant catalogue: two text files read once at start-up, offered to the
// user in cascade. Numbers of speeds (the key lines of mirtal.sk) fill
// CBNumbVel; picking one fills CBStupen with its decompositions; picking a
// decomposition fills CBStructure with the variants of mirtal.ss for its
// number of groups. A block is a "*" line, a key line, a "*" line and then its
// item lines up to the next "*".

#include "platform/controls.h"
#include "platform/language.h"
#include "platform/lineloader.h"
#include "platform/text.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace mirtal {

using StringList = std::vector<Text>;

// The two files, in the order they are read.
enum class CatalogueFile { Speeds, Variants };

// "mirtal.sk" or "mirtal.ss".
const char* fileName(CatalogueFile file);
inline const Text Separator = U"*";
inline constexpr Phrase MissingFilesMessage = TR("Catalogue", "Нет нескольких файлов!\rОбратитесь к разработчику!");

struct Catalogue {
    StringList CatalogueSpeeds;    // the lines of mirtal.sk
    StringList CatalogueVariants;  // the lines of mirtal.ss
};

// The three lists the cascade fills.
struct CatalogueLists {
    PickList& CBNumbVel;
    PickList& CBStupen;
    PickList& CBStructure;
};

// Loads both files from `folder`. On failure returns the message to show
// before the program ends (then the catalogue is left empty): the missing
// files message, or one naming a file that exists but cannot be read, is no
// regular file or is larger than a catalogue file can be.
std::optional<Text> loadCatalogue(const std::string& folder, Catalogue& catalogue);

// The message for a catalogue file that exists and cannot be loaded.
Text loadFailureMessage(const char* fileName, LoadFailure why);

// Every line shorter than 3 characters directly below a "*" line of mirtal.sk
// becomes an item of CBNumbVel, in file order; nothing is selected.
void fillNumbersOfSpeeds(const Catalogue& catalogue, PickList& CBNumbVel);

// After a pick in CBNumbVel: CBStupen gets the decompositions of the picked
// number of speeds, and CBStructure loses its selection.
void CBNumbVelChange(const Catalogue& catalogue, CatalogueLists& lists);

// After a pick in CBStupen: CBStructure gets the variants for the picked
// decomposition's number of groups.
void CBStupenChange(const Catalogue& catalogue, CatalogueLists& lists);

// The line index of the first key line `key` framed by "*" lines, or -1.
// The lines of mirtal.sk the number-of-speeds list shows: every line shorter
// than three characters directly below a separator, keys or not, in order.
std::vector<std::size_t> numberOfSpeedsLines(const StringList& lines);

int findKeyLine(const StringList& lines, const Text& key);

// The first key line of every key, found in one pass over the lines, for
// whatever looks up many keys: each lookup then costs no pass of its own.
class KeyLineIndex {
public:
    explicit KeyLineIndex(const StringList& lines);
    // As findKeyLine on the lines the index was built from.
    int find(const Text& key) const;

private:
    std::unordered_map<Text, int> first_;
};

// The item lines of the block whose key line is `keyLine`.
StringList blockItems(const StringList& lines, int keyLine);

// The number of groups a decomposition text stands for, as the cascade counts it.
int groupCountOf(const Text& decomposition);

}  // namespace mirtal
