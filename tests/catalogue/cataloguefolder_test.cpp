/*
 * Checks which folder the catalogue is taken from: the working folder if it holds at least one of
 * the two files, otherwise the installed folder on the same terms, otherwise none, with a message
 * that names the folders searched. Each row of a table says what both folders hold. The fixture
 * creates them under a temporary root, fill writes the files, and the case compares the folder
 * chosen or the message. The choice looks only at which files are there, so half a catalogue in
 * the working folder wins over a whole installed one.
 */
#include "catalogue/cataloguefolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace mirtal {
namespace {

namespace fs = std::filesystem;

// Which catalogue files a folder holds.
enum class Holds { Both, SpeedsOnly, VariantsOnly, Neither };

// One situation and the folder expected from it.
struct LocationRow {
    const char* name;
    Holds working, installed;
    // If false, no installed folder is passed on, although its files are still written. The row
    // then shows that the folder is not searched unasked.
    bool installedKnown;
    const char* chosen;  // "working", "installed", or "" for the message
};

// The test library finds this by the argument's type and prints the row's name in place of its raw
// bytes.
void PrintTo(const LocationRow& row, std::ostream* os) { *os << row.name; }

const LocationRow locationRows[] = {
    {"WorkingFolderFirst", Holds::Both, Holds::Both, true, "working"},
    {"AHalfCatalogueOfTheUsersIsStillTheirs", Holds::SpeedsOnly, Holds::Both, true, "working"},
    {"EvenTheOtherHalf", Holds::VariantsOnly, Holds::Both, true, "working"},
    {"InstalledWhereTheWorkingFolderHasNone", Holds::Neither, Holds::Both, true, "installed"},
    {"AnInstalledHalfIsInstalledStill", Holds::Neither, Holds::SpeedsOnly, true, "installed"},
    {"NeitherNamesBoth", Holds::Neither, Holds::Neither, true, ""},
    {"NeitherAndNoInstalledFolderKnown", Holds::Neither, Holds::Both, false, ""},
};

class LocateCatalogue : public testing::TestWithParam<LocationRow> {
protected:
    void SetUp() override
    {
        // The process number keeps test programs that run at the same time out of each other's
        // folders.
        root = fs::temp_directory_path() / ("mirtal-locate-" + std::to_string(::getpid()));
        fs::create_directories(root / "working");
        fs::create_directories(root / "installed");
    }
    void TearDown() override { fs::remove_all(root); }

    // Writes the files that holds asks for and returns the folder's path. Neither writes nothing,
    // so the folder exists but is empty.
    std::string fill(const char* name, Holds holds)
    {
        const fs::path folder = root / name;
        if (holds == Holds::Both || holds == Holds::SpeedsOnly)
            std::ofstream(folder / "mirtal.sk") << "*\n4\n*\n2x2\n";
        if (holds == Holds::Both || holds == Holds::VariantsOnly)
            std::ofstream(folder / "mirtal.ss") << "*\n2\n*\n1-2\n";
        return folder.string();
    }

    fs::path root;
};

TEST_P(LocateCatalogue, ChoosesAsTheWindowAlwaysHas)
{
    const LocationRow& row = GetParam();
    const std::string working = fill("working", row.working), installed = fill("installed", row.installed);
    const CatalogueLocation location =
        locateCatalogue(working, row.installedKnown ? std::optional(installed) : std::nullopt);
    if (*row.chosen == '\0') {
        ASSERT_TRUE(location.missing.has_value());
        const std::string message = toUtf8(*location.missing);
        EXPECT_NE(message.find("«" + working + "»"), std::string::npos) << message;
        // The installed folder is named exactly when it was known. Otherwise the message must not
        // speak of it.
        EXPECT_EQ(message.find("«" + installed + "»") != std::string::npos, row.installedKnown) << message;
        Catalogue catalogue;
        // Loading from a location without a folder gives back the location's own message, so a
        // caller can load without checking missing first.
        EXPECT_EQ(loadCatalogueAt(location, catalogue), location.missing);
        return;
    }
    EXPECT_FALSE(location.missing.has_value());
    EXPECT_EQ(location.folder, std::string(row.chosen) == "working" ? working : installed);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, LocateCatalogue, testing::ValuesIn(locationRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LocateCatalogue, NamesBothFoldersInOneMessage)
{
    // Neither folder exists, which counts the same as a folder without the files.
    const CatalogueLocation location = locateCatalogue("/nonexistent/a", std::string("/nonexistent/b"));
    // Compares the full text, with both paths filled in and "\r" as the line break between the two
    // sentences.
    EXPECT_EQ(location.missing,
              Text(U"Нет файлов каталога «mirtal.sk» и «mirtal.ss» ни в рабочей папке «/nonexistent/a», ни в папке "
                   U"установки программы «/nonexistent/b»!\rОбратитесь к разработчику!"));
}

}  // namespace
}  // namespace mirtal
