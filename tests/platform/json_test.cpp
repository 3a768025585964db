/*
 * Checks the JSON reader and writer against each other and against fixed texts, and then the CSV
 * output. A value tree is written and parsed back; a refused text must give no value and leave its
 * reason, line and column in the ParseError passed along. The CSV tests go from one field to a
 * line to a whole table, with semicolons between fields and CR LF after each line.
 */
#include "platform/csv.h"
#include "platform/json.h"
#include "platform/memorycontrols.h"

#include <gtest/gtest.h>

#include <string>

namespace mirtal {
namespace {

using json::Value;

TEST(Json, ReadsBackWhatItWrites)
{
    Value object = Value::object();
    object.add(U"текст", Value::string(U"1,26 - универсальные \"в кавычках\" \\ /\n\t\x01"));
    // The last literal is 2^53 + 1, which a double cannot hold: it is already 9007199254740992
    // when the tree is built, and that is the value which must come back. 0.1 comes back equal
    // only if enough digits are written.
    object.add(U"числа", Value::array({Value::number(18), Value::number(-0.5), Value::number(1e300),
                                       Value::number(0.1), Value::number(9007199254740993.0)}));
    object.add(U"пусто", Value::object());
    object.add(U"список", Value::array({Value(), Value::boolean(true), Value::boolean(false), Value::array()}));
    const std::string text = json::write(object);
    json::ParseError error;
    const std::optional<Value> read = json::parse(text, error);
    ASSERT_TRUE(read) << toUtf8(error.what);
    EXPECT_EQ(*read, object);
    // Whole numbers without a fraction, and Cyrillic as itself.
    EXPECT_NE(text.find("18,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"текст\": "), std::string::npos) << text;
    EXPECT_NE(text.find("\\u0001"), std::string::npos) << text;
}

TEST(Json, ReadsEscapesSurrogatePairsAndAByteOrderMark)
{
    json::ParseError error;
    // The three bytes in front are the byte order mark. The pair d83d, de00 joins into one
    // character: 0x10000 + (0x3d << 10) + 0x200 = 0x1F600.
    const std::optional<Value> read =
        json::parse("\xEF\xBB\xBF [\"\\u0416\\ud83d\\ude00\\/\", -0.5e2, 0, 1E2, {\"a\": null}]", error);
    ASSERT_TRUE(read) << toUtf8(error.what);
    ASSERT_EQ(read->items().size(), 5u);
    EXPECT_EQ(read->items()[0].asString(), U"Ж\U0001F600/");
    EXPECT_EQ(read->items()[1].asNumber(), -50);
    EXPECT_EQ(read->items()[3].asNumber(), 100);
    EXPECT_TRUE(read->items()[4].find(U"a")->isNull());
    // An absent key gives a null pointer, while a key whose value is null gives a pointer to a
    // null Value.
    EXPECT_EQ(read->items()[4].find(U"b"), nullptr);
}

// Lines and columns count from 1. In WhereOnLaterLine the second line has two spaces, the key in
// columns 3 to 5 and a space, so the unexpected 1 stands in column 7.
struct Refused {
    const char* name;
    std::string text;
    std::size_t line, column;
};

void PrintTo(const Refused& row, std::ostream* os) { *os << row.name; }

class JsonRefuses : public testing::TestWithParam<Refused> {};

TEST_P(JsonRefuses, SayingWhere)
{
    json::ParseError error;
    EXPECT_FALSE(json::parse(GetParam().text, error));
    EXPECT_FALSE(error.what.empty());
    EXPECT_EQ(error.line, GetParam().line);
    EXPECT_EQ(error.column, GetParam().column);
}

// The column is where reading could not go on, often just past the culprit: the second key of
// KeyTwice fills columns 8 to 10 and is reported at 11. A cut literal is reported at its start,
// and TooDeep at its 65th opening bracket.
INSTANTIATE_TEST_SUITE_P(
    Json, JsonRefuses,
    testing::Values(Refused{"Empty", "", 1, 1}, Refused{"Unclosed", "{\"a\": 1", 1, 8},
                    Refused{"TrailingComma", "{\"a\": 1,}", 1, 9}, Refused{"NoComma", "[1 2]", 1, 4},
                    Refused{"WhereOnLaterLine", "{\n  \"a\" 1}", 2, 7}, Refused{"KeyTwice", "{\"a\":1,\"a\":2}", 1, 11},
                    Refused{"UnquotedKey", "{a: 1}", 1, 2}, Refused{"BadEscape", "\"\\x\"", 1, 4},
                    Refused{"LoneHighSurrogate", "\"\\ud800\"", 1, 8}, Refused{"LoneLowSurrogate", "\"\\udc00\"", 1, 8},
                    Refused{"OverlongUtf8", "\"\xC0\xAF\"", 1, 2}, Refused{"SurrogateUtf8", "\"\xED\xA0\x80\"", 1, 2},
                    Refused{"CutUtf8", "\"\xD0\"", 1, 2}, Refused{"LineBreakInString", "\"a\nb\"", 1, 3},
                    Refused{"LeadingZero", "01", 1, 2}, Refused{"NoFraction", "1.", 1, 3},
                    Refused{"BareMinus", "-", 1, 2}, Refused{"TooLarge", "1e400", 1, 6},
                    Refused{"CutLiteral", "nul", 1, 1}, Refused{"TextAfter", "{} x", 1, 4},
                    Refused{"NotAscii", "\xD0\x96", 1, 1}, Refused{"TooDeep", std::string(65, '[') + std::string(65, ']'), 1, 65}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Json, ReadsNestingUpToItsLimit)
{
    json::ParseError error;
    EXPECT_TRUE(json::parse(std::string(json::MaxDepth, '[') + std::string(json::MaxDepth, ']'), error));
}

struct CsvCase {
    Text field, written;
};

TEST(Csv, QuotesOnlyWhatASpreadsheetWouldSplit)
{
    // The semicolon is the separator, so a decimal comma needs no quotes. Quotes inside a quoted
    // field are doubled.
    const CsvCase cases[] = {{U"n1=90,6", U"n1=90,6"},       {U"", U""},
                             {U"a;b", U"\"a;b\""},          {U"сказал \"да\"", U"\"сказал \"\"да\"\"\""},
                             {U"две\nстроки", U"\"две\nстроки\""}, {U"a\rb", U"\"a\rb\""}};
    for (const CsvCase& c : cases)
        EXPECT_EQ(csvField(c.field), c.written) << toUtf8(c.field);
    EXPECT_EQ(csvLine({U"Валы", U"a;b", U""}), U"Валы;\"a;b\";\r\n");
}

TEST(Csv, LeavesOutRowsWithoutText)
{
    // Three columns, hence two semicolons in a row. Row 1 has no text and gives no line, not even
    // an empty one.
    MemoryTable table(3, 4);
    table.setCell(0, 0, U"заголовок");
    table.setCell(2, 2, U"x");
    EXPECT_EQ(csvRows(table), U"заголовок;;\r\n;;x\r\n");
    // The second argument is the first row to write, so the heading in row 0 is passed over.
    EXPECT_EQ(csvRows(table, 1), U";;x\r\n");
}

}  // namespace
}  // namespace mirtal
