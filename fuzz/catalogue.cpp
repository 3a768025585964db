// Any bytes as the two catalogue files, then any sequence of picks and Clears:
// the lists only ever offer catalogue lines, the content check and the
// listings never stumble, and every selection the cascade allows runs to a
// result or a message. A catalogue the check finds sound never leads to a
// conversion error.
//
// Input: the bytes of mirtal.sk, a NUL byte, the bytes of mirtal.ss, a NUL
// byte, then the actions, two bytes each: what (pick a number of speeds, a
// ratio, a decomposition, a variant, or Clear) and which item.

#include "invariant.h"
#include "runchecks.h"

#include "catalogue/catalogue.h"
#include "catalogue/check.h"
#include "platform/lineloader.h"

#include <algorithm>

using namespace mirtal;
using mirtal::fuzz::require;

namespace {

// The ratio list is filled from this table and not from the catalogue, so it has six items
// whatever bytes come in, and a ratio pick always finds something to select.
const Text Ratios[] = {U"1,06 - вспомогательное", U"1,12 - автоматы",       U"1,26 - универсальные",
                       U"1,41 - универсальные",   U"1,56 - простые станки", U"1,78 - простые станки"};

bool contains(const StringList& lines, const Text& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

void checkLines(const StringList& lines)
{
    for (const Text& line : lines) {
        // Text is made of char32_t, so the limit counts characters and not the UTF-8 bytes of the
        // file.
        require(line.size() <= MaxLineLength, "a line keeps at most 255 characters");
        require(line.find_first_of(U"\r\n\x1A") == Text::npos, "no line end or Ctrl-Z stays in a line");
    }
}

void checkProblems(const Catalogue& catalogue, const std::vector<CatalogueProblem>& problems)
{
    for (const CatalogueProblem& p : problems) {
        const bool speeds = p.file == CatalogueFile::Speeds;
        // Anything but Speeds is looked up in the variants list below, so a third value has to be
        // caught here first.
        require(speeds || p.file == CatalogueFile::Variants, "a problem names one of the two files");
        const StringList& lines = speeds ? catalogue.CatalogueSpeeds : catalogue.CatalogueVariants;
        require(p.line >= 0 && p.line <= static_cast<int>(lines.size()), "a problem names a line of its file");
        require(!p.what.empty(), "a problem says what is wrong");
    }
}

// Expects numbers as the constructor of Cascade filled it. The listings are compared with what
// findKeyLine and blockItems give for the same key, the same two functions the pick checks rely
// on.
void checkListings(const Catalogue& catalogue, const MemoryPickList& numbers)
{
    const std::vector<SpeedsEntry> speeds = listSpeeds(catalogue);
    require(speeds.size() == static_cast<std::size_t>(numbers.count()), "the listing has every offered number");
    for (std::size_t i = 0; i < speeds.size(); ++i) {
        require(speeds[i].key == numbers.item(static_cast<int>(i)), "the listing has the offered numbers in order");
        const int keyLine = findKeyLine(catalogue.CatalogueSpeeds, speeds[i].key);
        // A number without a block must still be listed, with no decompositions; it may not be
        // dropped, since the sizes were compared above.
        require(speeds[i].decompositions ==
                    (keyLine < 0 ? StringList() : blockItems(catalogue.CatalogueSpeeds, keyLine)),
                "the listing shows what picking the number fills");
    }
    for (const VariantsEntry& entry : listVariants(catalogue)) {
        const int keyLine = findKeyLine(catalogue.CatalogueVariants, entry.key);
        // Unlike a number of speeds, a variants entry may not exist without its key line.
        require(keyLine >= 0 && entry.variants == blockItems(catalogue.CatalogueVariants, keyLine),
                "the variants listing shows what a pick fills");
        for (const Text& v : entry.variants)
            require(v != Separator, "a listed variant is no separator");
    }
}

// Plays the user's side of the four lists: each pick selects an item, calls the program's own
// change handler and compares the lists with the state before it and with the catalogue block. The
// catalogue is held by reference and must outlive this object.
struct Cascade {
    const Catalogue& catalogue;
    bool sound;  // the content check found nothing
    MemoryPickList numbers, decompositions, variants, ratios;
    // Members are initialised in the order they are declared, so the three lists this is built
    // from have to stay above it.
    CatalogueLists lists{numbers, decompositions, variants};
    StringList offeredNumbers;
    // The last request that was run, empty until the first one.
    std::optional<RunRequest> calculated;

    Cascade(const Catalogue& c, bool sound) : catalogue(c), sound(sound)
    {
        fillNumbersOfSpeeds(catalogue, numbers);
        require(numbers.selectedIndex() == -1, "nothing is selected after the fill");
        // Taken once, right after the fill, as the reference checkLists compares with after every
        // action.
        offeredNumbers = numbers.items();
        for (const Text& item : offeredNumbers)
            require(contains(catalogue.CatalogueSpeeds, item), "an offered number is a line of mirtal.sk");
        for (const Text& ratio : Ratios)
            ratios.append(ratio);
    }

    void pickNumber(int index)
    {
        // These have to be copies taken before the handler runs, because it may rewrite the lists
        // and drop their selections.
        const StringList stupenBefore = decompositions.items();
        const int stupenSelected = decompositions.selectedIndex();
        const StringList structureBefore = variants.items();
        const int structureSelected = variants.selectedIndex();
        numbers.select(index);
        CBNumbVelChange(catalogue, lists);
        const int keyLine = findKeyLine(catalogue.CatalogueSpeeds, numbers.selectedText());
        if (sound)
            require(keyLine >= 0, "in a sound catalogue every offered number has its block");
        // Without a block even the old selections must survive, so a decomposition picked under an
        // earlier number can stay selected beside the new one.
        if (keyLine < 0) {
            require(decompositions.items() == stupenBefore && decompositions.selectedIndex() == stupenSelected &&
                        variants.items() == structureBefore && variants.selectedIndex() == structureSelected,
                    "a number without a block changes nothing");
            return;
        }
        require(decompositions.items() == blockItems(catalogue.CatalogueSpeeds, keyLine),
                "a number fills the decompositions of its block");
        if (sound)
            require(decompositions.count() > 0, "in a sound catalogue every block has decompositions");
        require(decompositions.selectedIndex() == -1 && variants.selectedIndex() == -1,
                "after a number is picked no decomposition or variant is selected");
        // Only the items stay; their selection is gone by the check above. A variant therefore has
        // to be picked again before calculate runs anything.
        require(variants.items() == structureBefore, "a number keeps the variants");
    }

    void pickDecomposition(int index)
    {
        const StringList before = variants.items();
        const int selectedBefore = variants.selectedIndex();
        decompositions.select(index);
        CBStupenChange(catalogue, lists);
        // After a Clear the decompositions are still there to pick while no number is selected.
        // The handler must then leave the variants alone, just as when the group count has no
        // block, so both cases share -1.
        const int keyLine = numbers.hasSelection()
                                ? findKeyLine(catalogue.CatalogueVariants,
                                              intToText(groupCountOf(decompositions.selectedText())))
                                : -1;
        if (sound && numbers.hasSelection())
            require(keyLine >= 0 && variants.count() > 0,
                    "in a sound catalogue every decomposition has its variants");
        if (keyLine < 0) {
            require(variants.items() == before && variants.selectedIndex() == selectedBefore,
                    "a decomposition without variants changes nothing");
            return;
        }
        require(variants.items() == blockItems(catalogue.CatalogueVariants, keyLine) &&
                    variants.selectedIndex() == -1,
                "a decomposition fills the variants of its group count, none selected");
    }

    // Drops the selections but keeps the items, so later picks can come in any order. The
    // remembered request stays too: picking the same four items again does not repeat the run.
    void clear()
    {
        numbers.selectNone();
        decompositions.selectNone();
        variants.selectNone();
        ratios.selectNone();
    }

    void checkLists() const
    {
        require(numbers.items() == offeredNumbers, "the numbers of speeds never change after the fill");
        for (const Text& item : decompositions.items())
            require(item != Separator && contains(catalogue.CatalogueSpeeds, item),
                    "every decomposition is an item line of mirtal.sk");
        for (const Text& item : variants.items())
            require(item != Separator && contains(catalogue.CatalogueVariants, item),
                    "every variant is an item line of mirtal.ss");
    }

    // Runs the calculation when all four lists have a selection that has not
    // been calculated yet.
    void calculate()
    {
        if (!numbers.hasSelection() || !ratios.hasSelection() || !decompositions.hasSelection() ||
            !variants.hasSelection())
            return;
        const RunRequest request{U"1450",
                                 U"100",
                                 numbers.selectedText(),
                                 ratios.selectedText(),
                                 decompositions.selectedText(),
                                 variants.selectedText()};
        // The two speeds are the same constants in every request, so four fields decide. Only the
        // last request is remembered: choosing X, then Y, then X again runs three times.
        if (calculated && calculated->speeds == request.speeds && calculated->ratio == request.ratio &&
            calculated->decomposition == request.decomposition && calculated->variant == request.variant)
            return;
        calculated = request;
        const FreshRun run = runFresh(request);
        fuzz::checkRun(request, run);
        // With an unsound catalogue a conversion error is an accepted outcome, and only the
        // general checks of checkRun apply.
        if (sound)
            require(!run.design.error, "a sound catalogue never leads to a conversion error");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first part is read without a size check, so splitInto must return at least one part even
    // for empty input; the other two fall back to empty text.
    const std::vector<std::string_view> parts = fuzz::splitInto(fuzz::bytesOf(data, size), '\0', 3);
    Catalogue catalogue;
    catalogue.CatalogueSpeeds = splitLines(parts[0]);
    catalogue.CatalogueVariants = splitLines(parts.size() > 1 ? parts[1] : std::string_view());
    checkLines(catalogue.CatalogueSpeeds);
    checkLines(catalogue.CatalogueVariants);

    const std::vector<CatalogueProblem> problems = checkCatalogue(catalogue);
    checkProblems(catalogue, problems);

    // The verdict of the content check has to be known before the first pick, since it decides how
    // strict the cascade is.
    Cascade cascade(catalogue, problems.empty());
    checkListings(catalogue, cascade.numbers);

    const std::string_view actions = parts.size() > 2 ? parts[2] : std::string_view();
    // A last byte without a partner is ignored: 5 bytes make two actions.
    for (std::size_t i = 0; i + 1 < actions.size(); i += 2) {
        // The cast keeps the remainder from going negative where char is signed. A byte of 7 gives
        // 2, a decomposition.
        const auto what = static_cast<unsigned char>(actions[i]) % 5;
        const auto which = static_cast<unsigned char>(actions[i + 1]);
        // Wraps the second byte into the list: 200 on the six ratios gives 200 % 6 = 2, the third
        // one.
        auto pick = [&](PickList& list) { return list.count() > 0 ? which % list.count() : -1; };
        // A pick from an empty list matches no branch and changes nothing.
        if (what == 0 && cascade.numbers.count() > 0)
            cascade.pickNumber(pick(cascade.numbers));
        else if (what == 1)
            cascade.ratios.select(pick(cascade.ratios));
        else if (what == 2 && cascade.decompositions.count() > 0)
            cascade.pickDecomposition(pick(cascade.decompositions));
        else if (what == 3 && cascade.variants.count() > 0)
            cascade.variants.select(pick(cascade.variants));
        else if (what == 4)
            cascade.clear();
        // Runs after ignored actions as well, and before the calculation, so a stray item is
        // reported before it is used in a request.
        cascade.checkLists();
        cascade.calculate();
    }
    return 0;
}
