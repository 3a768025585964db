/*
 * Checks how the catalogue is read from its two files and how it feeds three dependent pick lists:
 * numbers of speeds, decompositions and variants. A catalogue is a flat list of lines in which a
 * key stands between two "*" lines and its items follow up to the next "*". The number picked
 * selects a block of the speeds file, and the length of the decomposition picked selects a block
 * of the variants file. The handlers read the current selections, so each case selects first and
 * then calls the handler. A lookup that finds no block leaves the dependent list as it was, and a
 * failed load leaves the catalogue empty.
 */
#include "catalogue/catalogue.h"
#include "catalogue/check.h"
#include "platform/memorycontrols.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace mirtal {
namespace {

// The layout example: keys 4 and 12, items written with blanks.
const StringList ExampleSpeeds = {U"*", U"4", U"*", U"2 2", U"*", U"12", U"*", U"3 2 2", U"2 3 2", U"2 2 3"};
// The keys are numbers of groups, 2 and 3, and the items are the orders of that many groups.
const StringList ExampleVariants = {U"*", U"2", U"*", U"1 2", U"2 1", U"*", U"3", U"*", U"1 2 3", U"3 2 1"};

// Holds a catalogue with its three lists and plays the user's picks on them. A case calls start
// first, since the picks are indexes into the list of numbers that start fills.
class Cascade : public ::testing::Test {
protected:
    void start(StringList speeds, StringList variants)
    {
        catalogue = {std::move(speeds), std::move(variants)};
        fillNumbersOfSpeeds(catalogue, numbers);
    }

    void pickSpeeds(int index)
    {
        numbers.select(index);
        // The handler finds the number through the list's selection, so the selection has to be
        // set before the call.
        CBNumbVelChange(catalogue, lists);
    }

    void pickDecomposition(int index)
    {
        decompositions.select(index);
        CBStupenChange(catalogue, lists);
    }

    // Drops the three selections but keeps the items, and runs no handler.
    void clear()
    {
        numbers.selectNone();
        decompositions.selectNone();
        variants.selectNone();
    }

    Catalogue catalogue;
    MemoryPickList numbers, decompositions, variants;
    // Refers to the three lists above, so what the handlers fill is what the cases read.
    CatalogueLists lists{numbers, decompositions, variants};
};

TEST_F(Cascade, TwoEmptyFilesOfferNothing)
{
    start({}, {});
    EXPECT_EQ(numbers.count(), 0);
    // No number is selected here, and the handler has to cope with that.
    CBNumbVelChange(catalogue, lists);
    EXPECT_EQ(decompositions.count(), 0);
}

TEST_F(Cascade, TheExampleFillsTheListsInTurn)
{
    start(ExampleSpeeds, ExampleVariants);
    EXPECT_EQ(numbers.items(), (StringList{U"4", U"12"}));
    EXPECT_EQ(numbers.selectedIndex(), -1);
    EXPECT_EQ(decompositions.count(), 0);

    pickSpeeds(1);
    EXPECT_EQ(decompositions.items(), (StringList{U"3 2 2", U"2 3 2", U"2 2 3"}));
    EXPECT_EQ(decompositions.selectedIndex(), -1);

    // "2 2 3" has 5 characters, which makes 3 groups, so the block with key 3 is offered. No list
    // selects an entry by itself after being filled.
    pickDecomposition(2);
    EXPECT_EQ(variants.items(), (StringList{U"1 2 3", U"3 2 1"}));
    EXPECT_EQ(variants.selectedIndex(), -1);
}

// A new number replaces the decompositions at once, but the variants keep their old items until a
// decomposition is picked. Only their selection is dropped, so a variant chosen for the earlier
// number does not stay chosen.
TEST_F(Cascade, AnotherNumberOfSpeedsKeepsTheVariantsUnselected)
{
    start(ExampleSpeeds, ExampleVariants);
    pickSpeeds(1);
    pickDecomposition(0);
    variants.select(1);
    pickSpeeds(0);
    EXPECT_EQ(decompositions.items(), StringList{U"2 2"});
    EXPECT_EQ(variants.items(), (StringList{U"1 2 3", U"3 2 1"}));
    EXPECT_EQ(variants.selectedIndex(), -1);
}

TEST_F(Cascade, AKeyThatOccursTwiceIsOfferedTwiceAndFillsFromTheFirstBlock)
{
    start({U"*", U"6", U"*", U"3x2", U"*", U"6", U"*", U"2x3"}, ExampleVariants);
    EXPECT_EQ(numbers.items(), (StringList{U"6", U"6"}));
    // Index 1 is the second "6", but the block is looked up by the text of the key, so the first
    // block answers and "2x3" cannot be reached.
    pickSpeeds(1);
    EXPECT_EQ(decompositions.items(), StringList{U"3x2"});
}

// The blank after 12 makes the key three characters long, and only lines of up to two characters
// below a separator are offered.
TEST_F(Cascade, AKeyOfThreeCharactersIsNeverOffered)
{
    start({U"*", U"12 ", U"*", U"3x2x2", U"*", U"4", U"*", U"2x2"}, ExampleVariants);
    EXPECT_EQ(numbers.items(), StringList{U"4"});
}

// The second "4" and the empty line are items, but each is short and stands below a "*", so each
// is offered as if it were a key. Picking the empty one finds no block, and even the selected
// decomposition stays.
TEST_F(Cascade, AShortItemBelowASeparatorIsOfferedButPickingItChangesNothing)
{
    start({U"*", U"4", U"*", U"4", U"2x2", U"*", U"8", U"*", U"", U"4x2"}, ExampleVariants);
    EXPECT_EQ(numbers.items(), (StringList{U"4", U"4", U"8", U""}));
    pickSpeeds(2);
    decompositions.select(0);
    pickSpeeds(3);  // the empty line is not framed by separators
    EXPECT_EQ(decompositions.items(), (StringList{U"", U"4x2"}));
    EXPECT_EQ(decompositions.selectedIndex(), 0);
}

TEST_F(Cascade, AKeyWithoutSeparatorBelowItChangesNothing)
{
    start({U"*", U"4", U"*", U"2x2", U"*", U"6", U"3x2"}, ExampleVariants);
    EXPECT_EQ(numbers.items(), (StringList{U"4", U"6"}));
    pickSpeeds(0);
    // "6" has a "*" above it but "3x2" below, so it is offered and yet has no block. The list
    // keeps what "4" filled.
    pickSpeeds(1);
    EXPECT_EQ(decompositions.items(), StringList{U"2x2"});
}

// Here the key 9 is properly framed and its block is found, only without items. That empties the
// list, unlike a key whose block is not found.
TEST_F(Cascade, ABlockWithoutItemsEmptiesTheDecompositions)
{
    start({U"*", U"4", U"*", U"2x2", U"*", U"9", U"*"}, ExampleVariants);
    pickSpeeds(0);
    pickSpeeds(1);
    EXPECT_EQ(decompositions.count(), 0);
}

struct GroupKeyCase {
    Text decomposition;
    StringList variants;
    friend void PrintTo(const GroupKeyCase& c, std::ostream* os) { *os << toUtf8(c.decomposition); }
};

class GroupKey : public ::testing::TestWithParam<GroupKeyCase> {};

// Digits and separators alternate, so n groups take 2n - 1 characters. Length 5 gives 3, length 6
// also gives 3, so a trailing separator adds no group, and length 7 gives 4.
TEST_P(GroupKey, TheVariantBlockIsChosenByHalfTheLengthRoundedUp)
{
    Catalogue catalogue{{U"*", U"12", U"*", GetParam().decomposition},
                        {U"*", U"3", U"*", U"1-2-3", U"*", U"4", U"*", U"1-2-3-4"}};
    MemoryPickList numbers, decompositions, variants;
    CatalogueLists lists{numbers, decompositions, variants};
    fillNumbersOfSpeeds(catalogue, numbers);
    numbers.select(0);
    CBNumbVelChange(catalogue, lists);
    decompositions.select(0);
    CBStupenChange(catalogue, lists);
    EXPECT_EQ(variants.items(), GetParam().variants);
}

// The case names are built from the lengths 5, 6 and 7. They have to differ, since the test
// library refuses duplicate names.
INSTANTIATE_TEST_SUITE_P(Lengths, GroupKey,
                         ::testing::Values(GroupKeyCase{U"3x2x2", {U"1-2-3"}}, GroupKeyCase{U"3x2x2x", {U"1-2-3"}},
                                           GroupKeyCase{U"3x2x2x2", {U"1-2-3-4"}}),
                         [](const auto& info) { return "Length" + std::to_string(info.param.decomposition.size()); });

TEST_F(Cascade, AGroupCountWithoutABlockChangesNothing)
{
    start({U"*", U"16", U"*", U"2x2x2x2"}, ExampleVariants);
    pickSpeeds(0);
    // Puts an item in the list first, because an untouched empty list would look the same as an
    // emptied one.
    variants.append(U"kept");
    pickDecomposition(0);
    EXPECT_EQ(variants.items(), StringList{U"kept"});
}

TEST_F(Cascade, AfterClearADecompositionPickChangesNothingUntilANumberIsPickedAgain)
{
    start(ExampleSpeeds, ExampleVariants);
    pickSpeeds(0);
    pickDecomposition(0);
    clear();
    EXPECT_EQ(decompositions.items(), StringList{U"2 2"});
    pickSpeeds(1);
    clear();
    // The variants still hold the orders of two groups, while the decomposition picked next has
    // three. The comparison would therefore show it if the pick had acted without a selected
    // number.
    const StringList before = variants.items();
    pickDecomposition(0);
    EXPECT_EQ(variants.items(), before);
    pickSpeeds(1);
    pickDecomposition(0);
    EXPECT_EQ(variants.items(), (StringList{U"1 2 3", U"3 2 1"}));
}

// Gives each case an empty folder named after it, so cases do not see each other's files.
class LoadCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 ("mirtal-catalogue-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Removes what an interrupted earlier run may have left.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Binary mode keeps "\r\n" as written. The stream is a temporary and closes at the end of the
    // statement, so the bytes are in the file before the catalogue is loaded.
    void write(const char* name, const std::string& bytes) { std::ofstream(folder / name, std::ios::binary) << bytes; }

    std::filesystem::path folder;
    Catalogue catalogue;
};

TEST_F(LoadCatalogueTest, LoadsBothFiles)
{
    write(fileName(CatalogueFile::Speeds), "*\n4\n*\n2x2\n");
    // The two files use different line ends, and neither kind may leave a trace in the lines. The
    // line end after the last line adds no empty line.
    write(fileName(CatalogueFile::Variants), "*\r\n2\r\n*\r\n1-2\r\n2-1\r\n");
    EXPECT_EQ(loadCatalogue(folder.string(), catalogue), std::nullopt);
    EXPECT_EQ(catalogue.CatalogueSpeeds, (StringList{U"*", U"4", U"*", U"2x2"}));
    EXPECT_EQ(catalogue.CatalogueVariants.size(), 5u);
}

// One file is of no use without the other, so the message is the same for one missing as for two,
// and the file that is there is not kept.
TEST_F(LoadCatalogueTest, EitherFileMissingGivesTheMissingFilesMessage)
{
    EXPECT_EQ(loadCatalogue(folder.string(), catalogue), MissingFilesMessage);
    write(fileName(CatalogueFile::Speeds), "*\n4\n*\n2x2\n");
    EXPECT_EQ(loadCatalogue(folder.string(), catalogue), MissingFilesMessage);
    EXPECT_TRUE(catalogue.CatalogueSpeeds.empty());
}

TEST_F(LoadCatalogueTest, AFileThatCannotBeReadIsNamedAndNothingStaysLoaded)
{
    write(fileName(CatalogueFile::Speeds), "*\n4\n*\n2x2\n");
    // A folder with the file's name exists but cannot be read as a file, so this is not the case
    // of a missing file. The speeds are sound, and they still must not stay loaded alone.
    std::filesystem::create_directory(folder / fileName(CatalogueFile::Variants));
    const auto message = loadCatalogue(folder.string(), catalogue);
    ASSERT_TRUE(message);
    EXPECT_NE(message->find(U"mirtal.ss"), Text::npos);
    EXPECT_TRUE(catalogue.CatalogueSpeeds.empty());
}

// A catalogue file is a small text file: anything else is refused, named, at
// once, and without reading it.
struct RefusedFile {
    const char* name;
    // Puts the object to be refused at the path of the speeds file.
    void (*make)(const std::filesystem::path& path);
    Text says;
    friend void PrintTo(const RefusedFile& r, std::ostream* os) { *os << r.name; }
};

class RefusedCatalogueFile : public ::testing::TestWithParam<RefusedFile> {};

TEST_P(RefusedCatalogueFile, IsNamedAndNothingStaysLoaded)
{
    const auto folder = std::filesystem::temp_directory_path() / ("mirtal-refused-" + std::string(GetParam().name));
    // A failed ASSERT leaves the case before its last line, so the folder may still be there from
    // an earlier run.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The variants are sound, so the refusal can only come from the speeds file.
    std::ofstream(folder / fileName(CatalogueFile::Variants)) << "*\n2\n*\n1-2\n";
    GetParam().make(folder / fileName(CatalogueFile::Speeds));
    Catalogue catalogue;
    const auto message = loadCatalogue(folder.string(), catalogue);
    ASSERT_TRUE(message);
    EXPECT_NE(message->find(U"«mirtal.sk»"), Text::npos) << toUtf8(*message);
    EXPECT_NE(message->find(GetParam().says), Text::npos) << toUtf8(*message);
    EXPECT_TRUE(catalogue.CatalogueVariants.empty());
    std::filesystem::remove_all(folder);
}

// Opening a FIFO that has no writer blocks, and /dev/zero never ends, so a load that read first
// and checked later would hang on these cases. The link also shows that its target is judged and
// not the link itself.
INSTANTIATE_TEST_SUITE_P(
    LoadCatalogue, RefusedCatalogueFile,
    ::testing::Values(
        RefusedFile{"Fifo", [](const auto& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
                    U"не является обычным файлом"},
        RefusedFile{"LinkToDevZero", [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); },
                    U"не является обычным файлом"},
        RefusedFile{"Folder", [](const auto& path) { std::filesystem::create_directory(path); },
                    U"не является обычным файлом"},
        RefusedFile{"OneByteOverOneMebibyte",
                    [](const auto& path) {
                        // Ten bytes of catalogue lines and 2^20 bytes of filler make 1048586
                        // bytes, above the limit of 1048576.
                        std::ofstream(path, std::ios::binary) << "*\n4\n*\n2x2\n" << std::string(1 << 20, 'x');
                    },
                    U"больше 1 МиБ"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadCatalogue, AFileOfExactlyOneMebibyteIsRead)
{
    const auto folder = std::filesystem::temp_directory_path() / "mirtal-one-mebibyte";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / fileName(CatalogueFile::Variants)) << "*\n2\n*\n1-2\n";
    const std::string head = "*\n4\n*\n2x2\n";
    // The ten bytes of the head are taken off the filler, so the file has exactly 1048576 bytes.
    // The filler has no line end and counts as the fifth line.
    std::ofstream(folder / fileName(CatalogueFile::Speeds), std::ios::binary) << head << std::string((1 << 20) - head.size(), 'x');
    Catalogue catalogue;
    EXPECT_EQ(loadCatalogue(folder.string(), catalogue), std::nullopt);
    EXPECT_EQ(catalogue.CatalogueSpeeds.size(), 5u);
    std::filesystem::remove_all(folder);
}

// Every lookup through the index finds what a lookup of its own finds.
TEST(KeyLineIndex, FindsWhatFindKeyLineFinds)
{
    // Holds the awkward places for a key: "x" on the first line with nothing above it, "7" and "8"
    // with a separator on one side only, a run of "*" in which a separator is itself framed by
    // separators, and a "4" that occurs twice.
    const StringList lines = {U"x", U"*", U"4",  U"*", U"2x2", U"*", U"12", U"*", U"3x4", U"*", U"4", U"*",
                              U"*", U"*", U"*", U"7", U"8",   U"*", U"9",  U"*"};
    const KeyLineIndex index(lines);
    for (const Text key : {U"4", U"12", U"*", U"7", U"8", U"9", U"x", U"2x2", U"13", U""})
        EXPECT_EQ(index.find(key), findKeyLine(lines, key)) << toUtf8(key);
    EXPECT_EQ(index.find(U"4"), 2) << "the first of two blocks";
    // An empty catalogue has no key line, which is reported as -1.
    EXPECT_EQ(KeyLineIndex({}).find(U"4"), -1);
}

}  // namespace
}  // namespace mirtal
