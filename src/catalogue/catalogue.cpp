/*
 * Loads the two catalogue files as lists of lines and fills the pick lists from them. A block in
 * either file is a key line between two Separator lines, followed by its items up to the next
 * Separator or the end. loadCatalogue has to succeed first; fillNumbersOfSpeeds then offers the
 * numbers of speeds, CBNumbVelChange turns the picked number into decompositions, and
 * CBStupenChange turns the picked decomposition into structures through its group count.
 */
#include "catalogue.h"

#include "platform/language.h"
#include "platform/lineloader.h"

namespace mirtal {

namespace {

std::string pathIn(const std::string& folder, const char* name)
{
    return folder.empty() || folder == "." ? std::string(name) : folder + "/" + name;
}

}  // namespace

Text loadFailureMessage(const char* fileName, LoadFailure why)
{
    // The text for Unreadable is the starting value, and the other reasons replace it.
    Phrase what = TR("Catalogue", "Не удаётся прочитать файл «%1»!\rОбратитесь к разработчику!");
    switch (why) {
    case LoadFailure::Unreadable:
        break;
    case LoadFailure::NotAFile:
        what = TR("Catalogue", "Файл «%1» не является обычным файлом!\rОбратитесь к разработчику!");
        break;
    case LoadFailure::TooLarge:
        what = TR("Catalogue",
                  "Файл «%1» больше 1 МиБ: файл каталога не бывает таким большим!\rОбратитесь к разработчику!");
        break;
    }
    return format(what, fromUtf8(fileName));
}

const char* fileName(CatalogueFile file) { return file == CatalogueFile::Speeds ? "mirtal.sk" : "mirtal.ss"; }

// Returns no value on success, otherwise the message to show; on every failure the catalogue is
// left empty.
std::optional<Text> loadCatalogue(const std::string& folder, Catalogue& catalogue)
{
    catalogue = {};
    const std::string speedsPath = pathIn(folder, fileName(CatalogueFile::Speeds));
    const std::string variantsPath = pathIn(folder, fileName(CatalogueFile::Variants));
    if (!fileExists(variantsPath) || !fileExists(speedsPath))
        return MissingFilesMessage;
    // A file that is there but cannot be read ends the start-up as surely as a
    // missing one: half-loaded lists would offer a catalogue that is not there.
    struct File {
        // Holds references, so assigning to file.lines below fills the catalogue itself although
        // file is const.
        const std::string& path;
        const char* name;
        StringList& lines;
    };
    for (const File& file : {File{speedsPath, fileName(CatalogueFile::Speeds), catalogue.CatalogueSpeeds},
                             File{variantsPath, fileName(CatalogueFile::Variants), catalogue.CatalogueVariants}}) {
        LoadFailure why = LoadFailure::Unreadable;
        auto lines = loadLines(file.path, &why);
        if (!lines) {
            // Drops the speeds already loaded when it is the variants file that fails.
            catalogue = {};
            return loadFailureMessage(file.name, why);
        }
        file.lines = std::move(*lines);
    }
    return std::nullopt;
}

// Returns the indices of lines that directly follow a Separator and have fewer than three
// characters, such as "12". Longer keys are passed over.
std::vector<std::size_t> numberOfSpeedsLines(const StringList& lines)
{
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i] == Separator && lines[i + 1].size() < 3)
            found.push_back(i + 1);
    return found;
}

// Appends without emptying the list first, so a second call would repeat the entries.
void fillNumbersOfSpeeds(const Catalogue& catalogue, PickList& CBNumbVel)
{
    for (const std::size_t line : numberOfSpeedsLines(catalogue.CatalogueSpeeds))
        CBNumbVel.append(catalogue.CatalogueSpeeds[line]);
    CBNumbVel.selectNone();
}

// Gives the first match or -1. The first and last lines can never match, as a key needs a
// Separator on both sides.
int findKeyLine(const StringList& lines, const Text& key)
{
    for (std::size_t i = 1; i + 1 < lines.size(); ++i)
        if (lines[i] == key && lines[i + 1] == Separator && lines[i - 1] == Separator)
            return static_cast<int>(i);
    return -1;
}

KeyLineIndex::KeyLineIndex(const StringList& lines)
{
    // emplace leaves a key already present alone, so a repeated key keeps its first line and find
    // answers as findKeyLine does.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i)
        if (lines[i + 1] == Separator && lines[i - 1] == Separator)
            first_.emplace(lines[i], static_cast<int>(i));
}

int KeyLineIndex::find(const Text& key) const
{
    const auto found = first_.find(key);
    return found == first_.end() ? -1 : found->second;
}

StringList blockItems(const StringList& lines, int keyLine)
{
    StringList items;
    for (std::size_t j = static_cast<std::size_t>(keyLine) + 2; j < lines.size() && lines[j] != Separator; ++j)
        items.push_back(lines[j]);
    return items;
}

// Counts one-character parts with one character between them: 5 characters give 3 groups, and an
// empty text gives 0.
int groupCountOf(const Text& decomposition) { return (static_cast<int>(decomposition.size()) + 1) / 2; }

void CBNumbVelChange(const Catalogue& catalogue, CatalogueLists& lists)
{
    if (!lists.CBNumbVel.hasSelection())
        return;
    const int keyLine = findKeyLine(catalogue.CatalogueSpeeds, lists.CBNumbVel.selectedText());
    if (keyLine < 0)
        return;
    // Reached only once the key is found, so a failed lookup leaves the lists as they were. The
    // structures lose their selection but stay listed until CBStupenChange replaces them.
    lists.CBStupen.removeAll();
    lists.CBStructure.selectNone();
    for (const Text& item : blockItems(catalogue.CatalogueSpeeds, keyLine))
        lists.CBStupen.append(item);
}

void CBStupenChange(const Catalogue& catalogue, CatalogueLists& lists)
{
    // The test is on the number-of-speeds list: after Clear the kept
    // decompositions lead nowhere until a number of speeds is picked again.
    if (!lists.CBNumbVel.hasSelection())
        return;
    // The variants file is keyed by the number of groups, so decompositions of equal length lead
    // to the same structures.
    const Text groups = intToText(groupCountOf(lists.CBStupen.selectedText()));
    const int keyLine = findKeyLine(catalogue.CatalogueVariants, groups);
    if (keyLine < 0)
        return;
    lists.CBStructure.removeAll();
    for (const Text& item : blockItems(catalogue.CatalogueVariants, keyLine))
        lists.CBStructure.append(item);
}

}  // namespace mirtal
