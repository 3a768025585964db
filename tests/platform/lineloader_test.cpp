/*
 * Checks how the bytes of a text file become lines, first on byte strings in memory and then on
 * real files. The table of cases fixes the rules of splitLines for line ends, the end-of-text
 * byte, line length and decoding. The fixture gives each file test an empty folder, where
 * loadLines must read what was written and must fail on a folder, though fileExists says yes to
 * it.
 */
#include "platform/lineloader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace mirtal {
namespace {

struct SplitCase {
    const char* name;
    std::string bytes;
    std::vector<Text> lines;
    friend void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }
};

class SplitLines : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLines, ReadsTheBytesAsTheCatalogueDoes)
{
    EXPECT_EQ(splitLines(GetParam().bytes), GetParam().lines);
}

// Each letter takes two bytes, 600 in all, so a limit of 255 counted in bytes would stop after 127
// letters and cut the next one in half.
const std::string Cyrillic300 = [] {
    std::string s;
    for (int i = 0; i < 300; ++i)
        s += "ж";
    return s;
}();

// CR LF is one line end, while a CR or LF alone is an end too: in CrBeforeCrLf the first CR ends
// "a" and the CR LF after it ends an empty line. What exceeds 255 characters is dropped, not
// carried into a further line. The literal after \x1A is split because the hex escape would
// otherwise take in the "c".
INSTANTIATE_TEST_SUITE_P(
    Bytes, SplitLines,
    ::testing::Values(SplitCase{"Empty", "", {}},
                      SplitCase{"OneLineWithoutEnd", "a", {U"a"}},
                      SplitCase{"FinalLineEndStartsNoLine", "a\n", {U"a"}},
                      SplitCase{"CrLf", "a\r\nb", {U"a", U"b"}},
                      SplitCase{"LoneCr", "a\rb\r", {U"a", U"b"}},
                      SplitCase{"CrBeforeCrLf", "a\r\r\nb", {U"a", U"", U"b"}},
                      SplitCase{"LfCrIsTwoEnds", "\n\r", {U"", U""}},
                      SplitCase{"EmptyLineIsALine", "a\n\nb", {U"a", U"", U"b"}},
                      SplitCase{"OnlyALineEnd", "\n", {U""}},
                      SplitCase{"CtrlZEndsTheText", "a\nb\x1A" "c\nd", {U"a", U"b"}},
                      SplitCase{"CtrlZFirst", "\x1A*\n", {}},
                      SplitCase{"LongLineKeeps255Characters", std::string(300, 'x') + "\ny",
                                {Text(255, U'x'), U"y"}},
                      SplitCase{"LengthCountsCharactersNotBytes", Cyrillic300, {Text(255, U'ж')}},
                      SplitCase{"ByteOrderMarkDropped", "\xEF\xBB\xBF*\n12", {U"*", U"12"}},
                      SplitCase{"InvalidBytesReplaced", "3\xFFx2", {U"3\uFFFDx2"}}),
    [](const auto& info) { return std::string(info.param.name); });

class LoadLinesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name is part of the folder's, so the tests of this fixture do not share one.
        folder = std::filesystem::temp_directory_path() /
                 ("mirtal-lines-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers of an interrupted run would make the missing file of the first test exist.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(LoadLinesTest, ReadsAFileAndTellsAMissingOneApart)
{
    const auto path = (folder / "mirtal.sk").string();
    EXPECT_FALSE(fileExists(path));
    // The unnamed stream closes at the end of this statement, so the bytes are in the file before
    // it is read. Binary mode keeps each \r\n as written.
    std::ofstream(path, std::ios::binary) << "*\r\n4\r\n*\r\n2x2";
    EXPECT_TRUE(fileExists(path));
    EXPECT_EQ(loadLines(path), (std::vector<Text>{U"*", U"4", U"*", U"2x2"}));
}

TEST_F(LoadLinesTest, AFolderExistsButCannotBeRead)
{
    const auto path = (folder / "mirtal.sk").string();
    std::filesystem::create_directory(path);
    EXPECT_TRUE(fileExists(path));
    // Failure must differ from an empty list of lines, which is what an empty file's bytes give.
    EXPECT_FALSE(loadLines(path));
}

}  // namespace
}  // namespace mirtal
