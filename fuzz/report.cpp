// Any bytes as a page size, a design and the texts of the report: the inputs,
// the credit and every cell of both tables. The report must lay out one page
// of exactly those texts, its two ruled tables complete, whatever they hold.

#include "invariant.h"
#include "platform/memorycontrols.h"
#include "support/recordingcanvas.h"
#include "print/report.h"

#include <algorithm>
#include <set>

using namespace mirtal;
using mirtal::fuzz::require;

namespace {

// Takes numbers off the front of the input; whatever is left in `rest` afterwards becomes the
// texts. Once the bytes run out every number is 0, so even an empty input gives a whole report, on
// a page of 1 by 1.
struct Bytes {
    std::string_view rest;
    int next(int modulo)
    {
        if (rest.empty())
            return 0;
        // Through unsigned char, since a negative char would make % give a negative number and
        // leave the range 0 to modulo - 1.
        const auto byte = static_cast<unsigned char>(rest.front());
        rest.remove_prefix(1);
        return byte % modulo;
    }
    int next16() { return next(256) << 8 | next(256); }
};

// The captions the report may write besides the texts handed to it. A caption changed in the
// report has to change here too, or the check of the written texts aborts.
const Text FixedTexts[] = {U"Мирталь",
                           U"Исходные данные:",
                           U"Входная частота вращения:",
                           U"Минимальная выходная частота вращения:",
                           U"Число скоростей:",
                           U"Показатель геометрической прогрессии:",
                           U"Разложение числа скоростей:",
                           U"Структурный вариант:",
                           U"Частоты вращения передач:",
                           U"Числа зубьев для зубчатых колес:"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes bytes{fuzz::bytesOf(data, size)};
    // Pages run from 1 by 1 to 6000 by 8000, so some are narrower than the margins; the resolution
    // runs from 50 to 1070 units.
    const int PW = 1 + bytes.next16() % 6000;
    const int PH = 1 + bytes.next16() % 8000;
    const int unitsPerInch = 50 + bytes.next(256) * 4;
    const int toothRows = 1 + bytes.next(256);

    Design design;
    const int groupCount = bytes.next(13);
    std::vector<DesignGroup> read;
    // All MaxGroups groups are read even when groupCount is smaller, so the count does not shift
    // the bytes of the fields and texts behind them.
    for (int i = 1; i <= MaxGroups; ++i) {
        DesignGroup group;
        group.size = static_cast<Int16>(bytes.next(10));
        group.characteristic = static_cast<Int16>(bytes.next16() - 0x4000);
        group.reduction = static_cast<Int16>(bytes.next16() - 0x8000);
        read.push_back(group);
    }
    // Beyond MaxGroups the last group read repeats: the report must refuse them all the same.
    for (int i = 0; i < groupCount; ++i)
        design.groups.push_back(read[static_cast<std::size_t>(std::min(i, MaxGroups - 1))]);
    design.totalSteps = static_cast<Int16>(bytes.next16() - 0x100);
    design.speedCount = static_cast<Int16>(bytes.next(60));

    // More pieces than can be asked for: 6 inputs, the credit, 24 speed cells and at most 6 · 256
    // tooth cells make 1567 of 1832. The last piece, the one that may keep separators, is thus out
    // of reach, and no text taken holds a line feed.
    const std::vector<std::string_view> pieces = fuzz::splitInto(bytes.rest, '\n', 8 + 24 + 6 * 300);
    std::size_t piece = 0;
    auto text = [&] { return piece < pieces.size() ? fromUtf8(pieces[piece++]) : Text(); };
    RunInputs inputs;
    for (Text* field : {&inputs.in, &inputs.min, &inputs.speeds, &inputs.ratio, &inputs.decomposition,
                        &inputs.variant})
        *field = text();
    const Text credit = text();
    MemoryTable speeds(6, 4), teeth(6, toothRows);
    std::set<Text> allowed(std::begin(FixedTexts), std::end(FixedTexts));
    allowed.insert(credit);
    for (const Text* field : {&inputs.in, &inputs.min, &inputs.speeds, &inputs.ratio, &inputs.decomposition,
                              &inputs.variant})
        allowed.insert(*field);
    for (MemoryTable* table : {&speeds, &teeth})
        for (int row = 0; row < table->rowCount(); ++row)
            for (int col = 0; col < 6; ++col) {
                table->setCell(col, row, text());
                allowed.insert(table->cell(col, row));
            }

    RecordingCanvas canvas(unitsPerInch);
    drawReport(canvas, PW, PH, credit, inputs, speeds, teeth, design);

    const std::vector<CanvasCall>& calls = canvas.calls();
    require(!calls.empty() && calls.front() == CanvasCall::fontSize(10), "the report starts with the header's font");
    for (const CanvasCall& call : calls) {
        if (call.op == CanvasCall::Op::TextOut) {
            require(!call.text.empty() || allowed.count(call.text), "an empty text is never written");
            require(allowed.count(call.text) == 1, "every text written is one of the report's");
        }
        if (call.op == CanvasCall::Op::FontSize)
            require(call.a == 10 || call.a == 11 || call.a == 12, "only the report's three font sizes");
    }
    // The tooth table closes the page: its 7 vertical rules at 40 + 0, 2, 7, 10,
    // 11, 12 and 15 units, each R · (h + 8) long.
    const int h = 11 * unitsPerInch / 72;
    // Division truncates: PW = 600 gives u = 34 and the last rule at 40 + 15 · 34 = 550. At PW =
    // 50 u is -2, and the rules are expected to run leftwards.
    const int u = (PW - 80) / 15;
    // Seven rules of one moveTo and one lineTo each; without this check size() - 14 would wrap
    // around on a shorter list.
    require(calls.size() >= 14, "the tooth table is drawn");
    // Taken from the drawing itself, so the table's height on the page is left open and only a top
    // shared by all seven rules is required.
    const int y0 = calls[calls.size() - 14].b;
    const int units[] = {0, 2, 7, 10, 11, 12, 15};
    for (int j = 0; j < 7; ++j) {
        const int x = 40 + units[j] * u;
        require(calls[calls.size() - 14 + 2 * j] == CanvasCall::moveTo(x, y0), "a vertical rule starts at its edge");
        // At 144 units per inch h is 22, so 3 rows end 90 units below y0.
        require(calls[calls.size() - 13 + 2 * j] == CanvasCall::lineTo(x, y0 + toothRows * (h + 8)),
                "a vertical rule spans the table's rows");
    }
    require(canvas.penColor() == Black && canvas.penWidth() == 1, "the rules are drawn black and one unit wide");
    return 0;
}
