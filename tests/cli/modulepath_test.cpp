// Where mirtal-calc looks for its drawing module, and what it says about a
// file of that name that is not one.

#include "cli/modulepath.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace mirtal::cli {
namespace {

TEST(ModulePath, WithoutTheProgramsFolderOnlyTheInstalledFolderIsTried)
{
    // An empty optional stands for a program folder that could not be found out.
    const std::vector<std::string> paths = drawingModulePaths(std::nullopt);
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        EXPECT_EQ(path.front(), '/') << path << ": a relative path is the working folder";
        EXPECT_NE(path.find("/lib/"), std::string::npos) << path;
    }
}

TEST(ModulePath, FromTheProgramsFolderFirst)
{
    const std::vector<std::string> paths = drawingModulePaths(std::string("/opt/m/bin"));
    // Guards the indexing below, and asks for at least one more place after the two beside the
    // program.
    ASSERT_GE(paths.size(), 3u);
    EXPECT_EQ(paths[0], "/opt/m/bin/mirtal-calc-drawing.so");
    // rfind from position 0 can match only at the start, so this checks a prefix. The ".." is
    // expected to stay in the path unresolved.
    EXPECT_EQ(paths[1].rfind("/opt/m/bin/../lib/", 0), 0u) << paths[1];
    for (const std::string& path : paths)
        EXPECT_EQ(path.front(), '/') << path;
}

TEST(ModulePath, TheRunningProgramsFolderIsAbsolute)
{
    const std::optional<std::string> folder = programFolder();
    // Must hold before the optional is dereferenced on the next line.
    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(folder->front(), '/');
}

struct NotAModuleRow {
    const char* name;
    std::string path;
    std::string why;  // after the path and ": "
};

// Without this, GoogleTest would print the row as raw bytes, which include pointers that change
// from run to run.
void PrintTo(const NotAModuleRow& row, std::ostream* os) { *os << row.name; }

class NotAModule : public testing::TestWithParam<NotAModuleRow> {};

TEST_P(NotAModule, IsNamedWithItsPathAndWhy)
{
    // The flag says that the program's folder is known; with false, as in the last test, the
    // message must mention the unknown folder.
    const LoadedModule loaded = loadDrawingModule({GetParam().path}, true);
    EXPECT_EQ(loaded.module, nullptr);
    EXPECT_EQ(loaded.why, "не удалось загрузить модуль рисования (" + GetParam().path + ": " + GetParam().why + ")");
}

// The rows stop at three different stages: the entry point is called but returns null, the file
// has no entry point, and there is no file.
INSTANTIATE_TEST_SUITE_P(
    ModulePath, NotAModule,
    testing::Values(NotAModuleRow{"EntryGivesNothing", MIRTAL_NULL_ENTRY_MODULE, "точка входа модуля рисования не дала модуля"},
                    NotAModuleRow{"NoEntry", MIRTAL_NO_ENTRY_MODULE, "нет точки входа модуля рисования"},
                    NotAModuleRow{"Missing", "/nonexistent/mirtal-calc-drawing.so", "нет такого файла"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ModulePath, ATextFileIsNamedWithTheLoadersWords)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("mirtal-calc-drawing.so");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library");
    // Closing writes out what QFile still buffers, so the loader finds the text on disk.
    file.close();
    const LoadedModule loaded = loadDrawingModule({path.toStdString()}, true);
    EXPECT_EQ(loaded.module, nullptr);
    // Only the beginning is compared, since the words after the path come from the system's loader
    // and may differ between systems.
    EXPECT_EQ(loaded.why.rfind("не удалось загрузить модуль рисования (" + path.toStdString() + ": ", 0), 0u)
        << loaded.why;
}

TEST(ModulePath, AnUnknownProgramFolderIsSaid)
{
    const LoadedModule loaded = loadDrawingModule({"/nonexistent/mirtal-calc-drawing.so"}, false);
    EXPECT_EQ(loaded.module, nullptr);
    EXPECT_NE(loaded.why.find("папка программы неизвестна"), std::string::npos) << loaded.why;
}

}  // namespace
}  // namespace mirtal::cli
