// The JSON writer against QJsonDocument itself: numbers, strings and layout
// byte for byte, and whole answers of runs as QJsonDocument would lay them out.

#include "calc/synthesisproblem.h"
#include "cli/jsonwriter.h"
#include "cli/output.h"
#include "platform/qt/qttext.h"
#include "press/session.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace mirtal::cli {
namespace {

std::string qtNumber(double value)
{
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2).toStdString();
}

// The writer's side, with the bare function and no JsonWriter around it. The string starts empty,
// so what comes back is the number's text alone.
std::string ownNumber(double value)
{
    std::string out;
    appendJsonNumber(out, value);
    return out;
}

// Gathers the values in four groups: chosen edge cases, numbers like those in answers, the powers
// of ten, and random ones. The generator's seed is fixed, so a failing run is not lost on the next
// start. Duplicates between the groups do no harm.
std::vector<double> numbersToTry()
{
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1,
                                  -1,
                                  0.5,
                                  0.1,
                                  1450,
                                  1e15,
                                  2e15,
                                  9e15,
                                  9007199254740992.0,
                                  9007199254740994.0,
                                  1e16,
                                  12345678901234567.0,
                                  1e17,
                                  1e21,
                                  1e22,
                                  1.8e19,
                                  1e-3,
                                  1e-4,
                                  -1e-4,
                                  1.5e-5,
                                  4.35e-7,
                                  1.0 / 3,
                                  2.0 / 3,
                                  123456.789,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    // The kinds of numbers an answer holds: speeds, ratios, deviations.
    for (const double Fi : {1.06, 1.12, 1.26, 1.41, 1.56, 1.78})
        for (int k = -40; k <= 40; ++k) {
            // For Fi 1.26 and k = 1 the three values are about 1827, 1.26 and 26; for k = 0 they
            // are 1450, 1 and 0. Most carry rounding errors in their last digits, which is what
            // the shortest form has to cope with.
            values.push_back(1450 * std::pow(Fi, k));
            values.push_back(std::pow(Fi, k));
            values.push_back((std::pow(Fi, k) - 1) * 100);
        }
    // Every power of ten and its neighbours, where the two forms change places.
    for (int e = -325; e <= 308; ++e) {
        // The range runs past both ends of double on purpose. At e = -325 the power is 0, so its
        // upper neighbour is the smallest subnormal; at e = 308 both 2.5 * p and 123 * p overflow
        // to infinity.
        const double p = std::pow(10.0, e);
        values.insert(values.end(), {p, 2.5 * p, std::nextafter(p, 0.0), std::nextafter(p, std::numeric_limits<double>::infinity()), 123 * p});
    }
    // And any bits at all.
    std::mt19937_64 random(20261224);
    // Random bits spread over all binary exponents alike, so very large and very small numbers are
    // as common as ordinary ones. About one in 2048 has the exponent of an infinity or a NaN, near
    // a hundred of these values.
    for (int i = 0; i < 200000; ++i)
        values.push_back(std::bit_cast<double>(random()));
    // The shift by 0 to 63 bits varies how many digits the integer has, and a shift of 0 can make
    // it negative. The remainder becomes an int before 20 is taken off, since the generator's
    // unsigned type would wrap instead of giving exponents from -20 to 19.
    for (int i = 0; i < 100000; ++i)
        values.push_back(static_cast<double>(static_cast<std::int64_t>(random() >> (random() % 64))) *
                         std::pow(10.0, static_cast<int>(random() % 40) - 20));
    return values;
}

TEST(JsonWriter, WritesEveryNumberAsQJsonDocumentDoes)
{
    int mismatches = 0;
    for (const double value : numbersToTry()) {
        // Texts are compared, not doubles: that way 0.0 and -0.0 may differ, and a NaN can equal
        // another.
        const std::string qt = qtNumber(value), own = ownNumber(value);
        // The count goes up only when the texts differ, and only the first ten are printed, so one
        // broken rule does not flood the log with thousands of lines. Hexfloat shows the exact
        // bits of the value.
        if (qt != own && ++mismatches <= 10)
            ADD_FAILURE() << "value " << std::hexfloat << value << ": Qt " << qt << ", writer " << own;
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(JsonWriter, EscapesEveryCharacterAsQJsonDocumentDoes)
{
    // The codes below 0x800 are those UTF-8 writes in one or two bytes; the control characters,
    // the quote and the backslash are among them.
    Text text;
    for (char32_t c = 0; c < 0x800; ++c)
        text.push_back(c);
    // These are edges: both ends of the surrogate range, the last code point 0x10FFFF and values
    // above it. The order counts: 0xD83D before 0xDE00 looks like a UTF-16 pair, the same two
    // follow reversed, and 0xDBFF ends the text with nothing after it.
    for (const char32_t c : {0xD7FFu, 0xD800u, 0xDBFFu, 0xDC00u, 0xDFFFu, 0xE000u, 0xFEFFu, 0xFFFDu, 0xFFFFu,
                             0x10000u, 0x1F600u, 0x10FFFFu, 0x2028u, 0x2029u, 0x110000u, 0xD83Du, 0xDE00u,
                             0xDE00u, 0xD83Du, 0x7Fu, 0xFFFFFFFFu, 0x10FFFFu, 0xDBFFu})
        text.push_back(c);
    std::string own;
    JsonWriter writer(own);
    writer.beginArray();
    writer.value(text);
    // The first 0x80 characters go in once more as UTF-8, to check escaping for that kind of input
    // too. The text begins with a null character, so its length must come from the string and not
    // from a terminator.
    writer.value(toUtf8(text.substr(0, 0x80)));
    writer.endArray();
    writer.finish();
    const std::string qt = QJsonDocument(QJsonArray{toQString(text), toQString(text.substr(0, 0x80))})
                               .toJson(QJsonDocument::Compact)
                               .toStdString();
    // Both ends are given, so the search stops at the shorter text if one is a prefix of the
    // other. The two iterators serve only the failure message, which shows 24 bytes from the first
    // difference.
    const auto differ = std::mismatch(own.begin(), own.end(), qt.begin(), qt.end());
    EXPECT_EQ(own, qt) << "from byte " << differ.first - own.begin() << ": writer \""
                       << std::string(differ.first, own.end()).substr(0, 24) << "\", Qt \""
                       << std::string(differ.second, qt.end()).substr(0, 24) << "\"";
}

// A document whose layout is QJsonDocument's in both forms: empty and nested
// containers, at the top and deep down.
void writeSample(JsonWriter& w)
{
    // The keys must stay in sorted order, a to d and x before y: QJsonObject sorts its keys, so
    // any other order would come back changed and fail the comparison.
    w.beginObject();
    w.key("a").beginArray();
    w.endArray();
    w.key("b").beginObject();
    w.endObject();
    w.key("c").beginArray();
    w.value(1);
    w.beginArray();
    w.value(true);
    w.null();
    w.beginObject();
    w.key("x").value(0.25);
    w.key("y").value("«z»");
    w.endObject();
    w.endArray();
    w.beginArray();
    w.endArray();
    w.endArray();
    w.key("d").value(false);
    w.endObject();
    // QJsonDocument ends its indented form with a newline and its compact form without one, so the
    // bytes after the last brace are compared too.
    w.endDocument();
}

TEST(JsonWriter, LaysOutADocumentAsQJsonDocumentDoes)
{
    for (const auto layout : {JsonLayout::Compact, JsonLayout::Indented}) {
        std::string own;
        {
            // The writer's scope closes before the string is read; unlike the escaping test, this
            // one does not call finish().
            JsonWriter writer(own, layout);
            writeSample(writer);
        }
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(own));
        // Text that does not parse gives a null document, which is no object. Stopping here shows
        // the text itself instead of a comparison with nothing.
        ASSERT_TRUE(document.isObject()) << own;
        EXPECT_EQ(own, document.toJson(layout == JsonLayout::Compact ? QJsonDocument::Compact
                                                                     : QJsonDocument::Indented)
                           .toStdString());
    }
}

TEST(JsonWriter, AppendsToWhatTheStringHeld)
{
    std::string out = "before ";
    {
        JsonWriter writer(out);
        // A lone number is no document for QJsonDocument, so the expected text is written out by
        // hand.
        writer.value(1.5);
    }
    EXPECT_EQ(out, "before 1.5");
}

// An answer is laid out as QJsonDocument lays it out when its keys are in
// QJsonObject's order and every number in Qt's form: read back and written
// again, it comes out byte for byte the same.
void expectQtLayout(const FreshRun& run, bool withCheck, const SynthesisAnswer* synthesis)
{
    for (const auto layout : {JsonLayout::Compact, JsonLayout::Indented}) {
        const std::string own = resultJson(run, withCheck, synthesis, layout);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(own), &error);
        // In a helper this leaves only the helper, not the test that called it: the next call and
        // the next request are still tried.
        ASSERT_EQ(error.error, QJsonParseError::NoError) << own;
        EXPECT_EQ(own, document.toJson(layout == JsonLayout::Compact ? QJsonDocument::Compact
                                                                     : QJsonDocument::Indented)
                           .toStdString());
    }
}

TEST(JsonWriter, WritesAnswersInQtsLayout)
{
    // Besides ordinary runs there are a huge 1e30, a letter in 3xax2, and a first field of
    // characters that need escaping with every optional field absent, so the layout must hold for
    // such requests too.
    const std::vector<RunRequest> requests = {
        {U"1450", U"100", Text(U"12"), Text(U"1,26 - универсальные"), Text(U"3x2x2"), Text(U"1-3-2")},
        {U"2800", U"50", Text(U"24"), Text(U"1,26 - универсальные"), Text(U"2x3x2x2"), Text(U"1-2-4-3")},
        {U"1e30", U"100", Text(U"8"), Text(U"1,06"), Text(U"2x2x2"), Text(U"1-2-3")},
        {U"1450", U"100", Text(U"12"), Text(U"1,26"), Text(U"3xax2"), Text(U"1-3-2")},
        {U"\"\\\u0001\t", U"100", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {U"1450", U"100", Text(U"12"), Text(U"1,26"), Text(U"2x2x2"), Text(U"1-2-3")},
    };
    for (const RunRequest& request : requests) {
        const FreshRun run = runChecked(request);
        // Kept in a named local because its address is passed below and must stay valid through
        // that call.
        const SynthesisAnswer synthesis{SynthesisSettings{}, synthesizeRun(run.design, SynthesisSettings{})};
        SCOPED_TRACE(toUtf8(request.in));
        expectQtLayout(run, false, nullptr);
        expectQtLayout(run, true, &synthesis);
    }
}

}  // namespace
}  // namespace mirtal::cli
