/*
 * Runs each request line once through calculate, keeps what the completed run settled, and from
 * that alone rebuilds the answer line. work fills a Numbers from a FloorDesign: the state first,
 * then each group's pairs and tooth sum, then the speeds. floorArithmetic stops there, while
 * appendFloorAnswer passes the Numbers to writers that share one Bytes cursor. Their calls must
 * follow the order of the keys in the answer, since floorMismatch compares bytes, not parsed
 * values.
 */
#include "batchfloor.h"

#include "calc/calculation.h"
#include "calc/steps.h"
#include "calc/teeth.h"
#include "platform/text.h"

#include <charconv>
#include <cstring>

namespace mirtal::bench {

namespace {

// The six string members of a generated request, in their fixed order.
RunRequest requestOf(const std::string& line)
{
    std::vector<Text> values;
    // A value starts two past the colon and ends at the next quote: in {"in":"1450"} the colon is
    // at 5 and the closing quote at 11, so 11 - 5 - 2 = 4 characters are taken. No escape is
    // decoded, so the values must hold no quote or backslash.
    for (std::size_t at = line.find(":\""); at != std::string::npos; at = line.find(":\"", at + 1)) {
        const std::size_t end = line.find('"', at + 2);
        values.push_back(fromUtf8(line.substr(at + 2, end - at - 2)));
    }
    // A line with fewer string values gets empty texts, which keeps the six indexes below in
    // range.
    values.resize(6);
    return {values[0], values[1], values[2], values[3], values[4], values[5]};
}

// Left uninitialised: work() sets what the answer reads, no more.
struct Pair {
    Int16 power;
    double ratio;
    Int16 z1, z2;
};

struct Group {
    Pair pairs[MaxSpeeds];
    int count;
    Int16 sum;
};

// What the answer shows, worked out as Calculate works it out.
struct Numbers {
    TCalcState state;
    Group groups[MaxGroups];
    double speeds[MaxSpeeds];
};

// The design must come from a completed run. Its fields go into the state before stepSearch and
// splitReductions, which take that state, and GroupReduction is read only after both.
void work(const FloorDesign& d, Numbers& numbers)
{
    TCalcState& s = numbers.state;
    s.Fi = d.Fi;
    s.SpeedCount = d.speedCount;
    s.GroupCount = d.groupCount;
    s.GroupSize = d.groupSize;
    s.GroupChar = d.groupChar;
    Extended n = 0;
    stepSearch(d.nIn, d.nMin, n, s);
    splitReductions(s);
    for (int i = 1; i <= s.GroupCount; ++i) {
        Group& g = numbers.groups[i - 1];
        g.count = s.GroupSize[i];
        Extended u[MaxSpeeds];
        // The exponent starts at the group's reduction and falls by GroupChar: reduction 4,
        // GroupChar 3 and two pairs give powers -4 and -1.
        int exponent = s.GroupReduction[i];
        for (int k = 0; k < g.count; ++k, exponent -= s.GroupChar[i]) {
            g.pairs[k].power = static_cast<Int16>(-exponent);
            u[k] = Power(s.Fi, g.pairs[k].power);
            g.pairs[k].ratio = static_cast<double>(u[k]);
        }
        bool fitted = false;
        // Tries sums upwards until all pairs of the group fit the same one; the first pair that
        // fails ends a try, and the next try overwrites z1 and z2.
        for (g.sum = MinToothSum; !fitted && g.sum <= MaxToothSum; ++g.sum) {
            fitted = true;
            for (int k = 0; k < g.count && fitted; ++k)
                fitted = FitTeeth(g.pairs[k].z1, g.pairs[k].z2, g.sum, u[k], s);
        }
        // The loop steps the sum once more after a fit, before it tests fitted: a fit at 60 leaves
        // 61, and this brings back 60.
        --g.sum;
    }
    // The first speed is one step above n. The product stays in Extended and is rounded only as
    // each speed is stored, so no rounding to double carries into the next.
    Extended speed = n * s.Fi;
    for (int k = 0; k < s.SpeedCount; ++k, speed *= s.Fi)
        numbers.speeds[k] = static_cast<double>(speed);
}

// Plain copies and std::to_chars into a buffer with room for any answer.
class Bytes {
public:
    // The buffer must have room for the whole answer: no operator checks for space.
    explicit Bytes(char* at) : at_(at) {}
    char* end() const { return at_; }

    template <std::size_t N>
    Bytes& operator<<(const char (&text)[N])
    {
        std::memcpy(at_, text, N - 1);
        at_ += N - 1;
        return *this;
    }
    Bytes& operator<<(const std::string& text)
    {
        std::memcpy(at_, text.data(), text.size());
        at_ += text.size();
        return *this;
    }
    Bytes& operator<<(char c)
    {
        *at_++ = c;
        return *this;
    }
    Bytes& operator<<(int value)
    {
        at_ = std::to_chars(at_, at_ + 12, value).ptr;
        return *this;
    }
    // The shortest form that reads back as the number.
    Bytes& operator<<(double value)
    {
        at_ = std::to_chars(at_, at_ + 32, value).ptr;
        return *this;
    }
    // Fixed decimals, a comma for the point.
    Bytes& fixed(double value, int decimals)
    {
        at_ = std::to_chars(at_, at_ + 32, value, std::chars_format::fixed, decimals).ptr;
        // at_ stands just past the last decimal, so for 31.5 with one decimal the point is two
        // back.
        if (decimals > 0)
            at_[-decimals - 1] = ',';
        return *this;
    }
    // The number as formatSpeed shows it: one decimal below 100, none (",0")
    // below 1000, else three significant digits with an exponent.
    Bytes& speed(double value)
    {
        if (value < 100)
            return fixed(value, 1);
        char digits[32];
        char* end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 0).ptr;
        // The digits are counted after rounding, so 999.4 gives 999,0 while 999.7 becomes 1000 and
        // takes the exponent form.
        if (end - digits <= 3) {
            std::memcpy(at_, digits, static_cast<std::size_t>(end - digits));
            at_ += end - digits;
            return *this << ",0";
        }
        end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::scientific, 2).ptr;
        const char* e = static_cast<const char*>(std::memchr(digits, 'e', static_cast<std::size_t>(end - digits)));
        *at_++ = digits[0];
        // Trailing zeros go, and the point stops the scan: 1.25e+03 gives 1,25E3, 1.20e+03 gives
        // 1,2E3 and 1.00e+03 gives 1E3 with no comma.
        const char* last = e - 1;
        while (*last == '0')
            --last;
        if (last > digits + 1) {
            *at_++ = ',';
            for (const char* p = digits + 2; p <= last; ++p)
                *at_++ = *p;
        }
        *at_++ = 'E';
        // Only numbers that round to 1000 or more come here, so the sign is a plus; the loop drops
        // leading zeros but keeps one digit.
        const char* power = e + 2;  // past "e+"
        while (*power == '0' && power + 1 < end)
            ++power;
        for (; power < end; ++power)
            *at_++ = *power;
        return *this;
    }
    // The number as formatRatio shows it: two significant digits, four decimals.
    Bytes& ratio(double value)
    {
        // 0.397 is written 0,4000 and 1.26 is written 1,3000: the added zeros are padding, not
        // decimals of the value.
        if (value < 1)
            return fixed(value, 2) << "00";
        return fixed(value, 1) << "000";
    }

private:
    char* at_;
};

void groupArray(Bytes& b, const GroupArray& values, int count)
{
    b << '[';
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            b << ',';
        b << static_cast<int>(values[i]);
    }
    b << ']';
}

void pairs(Bytes& b, const Numbers& numbers)
{
    b << "\"pairs\":[";
    // One flag spans all groups, so a comma also parts the last pair of one group from the first
    // of the next.
    bool first = true;
    for (int i = 1; i <= numbers.state.GroupCount; ++i) {
        const Group& g = numbers.groups[i - 1];
        for (int k = 0; k < g.count; ++k) {
            const Pair& p = g.pairs[k];
            b << (first ? "{\"group\":" : ",{\"group\":") << i << ",\"power\":" << static_cast<int>(p.power)
              << ",\"ratio\":" << p.ratio << ",\"shafts\":\"" << i << '-' << i + 1 << "\",\"sum\":"
              << static_cast<int>(g.sum) << ",\"z1\":" << static_cast<int>(p.z1) << ",\"z2\":" << static_cast<int>(p.z2)
              << '}';
            first = false;
        }
    }
    b << ']';
}

void speeds(Bytes& b, const Numbers& numbers)
{
    const int count = numbers.state.SpeedCount;
    b << ",\"speeds\":[";
    for (int k = 0; k < count; ++k) {
        if (k > 0)
            b << ',';
        b << numbers.speeds[k];
    }
    b << "],\"speeds_table\":[";
    for (int row = 0; row < SpeedsTableRows; ++row) {
        b << (row > 0 ? ",[" : "[");
        for (int col = 0; col < SpeedsTableCols; ++col) {
            const int k = row * SpeedsTableCols + col;
            b << (col > 0 ? ",\"" : "\"");
            if (k < count)
                b << 'n' << k + 1 << '=';
            if (k < count)
                b.speed(numbers.speeds[k]);
            b << '"';
        }
        b << ']';
    }
    b << ']';
}

void state(Bytes& b, const TCalcState& s)
{
    b << ",\"state\":{\"GroupChar\":";
    groupArray(b, s.GroupChar, s.GroupCount);
    b << ",\"GroupCount\":" << static_cast<int>(s.GroupCount) << ",\"GroupReduction\":";
    groupArray(b, s.GroupReduction, s.GroupCount);
    b << ",\"GroupSize\":";
    groupArray(b, s.GroupSize, s.GroupCount);
    b << ",\"SpeedCount\":" << static_cast<int>(s.SpeedCount) << ",\"TotalSteps\":" << static_cast<int>(s.TotalSteps)
      << '}';
}

// The table has a header row and at least the 8 rows of a fresh start.
constexpr int ToothTableRowsBelowHeader = 8;

void toothTable(Bytes& b, const Numbers& numbers)
{
    b << ",\"tooth_table\":[[\"Валы\",\"Передат.отнош.\",\"Степень fi\",\"Z1\",\"Z2\",\"Сумма Z\"]";
    int rows = 0;
    for (int i = 1; i <= numbers.state.GroupCount; ++i) {
        const Group& g = numbers.groups[i - 1];
        for (int k = 0; k < g.count; ++k, ++rows) {
            const Pair& p = g.pairs[k];
            b << ",[\"" << i << '-' << i + 1 << "\",\"";
            b.ratio(p.ratio) << "\",\"" << static_cast<int>(p.power) << "\",\"" << static_cast<int>(p.z1) << "\",\""
                             << static_cast<int>(p.z2) << "\",\"" << static_cast<int>(g.sum) << "\"]";
        }
    }
    // Blank rows fill up to 8: groups of 3, 2 and 2 write seven pairs and one blank row, and eight
    // pairs or more get none.
    for (; rows < ToothTableRowsBelowHeader; ++rows)
        b << ",[\"\",\"\",\"\",\"\",\"\",\"\"]";
    b << ']';
}

// Far more than any answer of MaxSpeeds speeds and pairs takes.
constexpr std::size_t MaxAnswerBytes = 64 * 1024;

}  // namespace

std::vector<FloorDesign> floorDesigns(const std::vector<std::string>& lines)
{
    std::vector<FloorDesign> designs;
    for (const std::string& line : lines) {
        const RunRequest request = requestOf(line);
        const Design run = calculate(request);
        // No placeholder is kept, so design k matches line k only if every line before it
        // completes too.
        if (!run.completed)
            continue;
        const TCalcState state = recordOver(TCalcState(), run);
        FloorDesign d;
        // These are the texts the run holds, not the request's, and they are later copied between
        // quotes without escaping.
        d.editIn = toUtf8(run.editIn);
        d.editMin = toUtf8(run.editMin);
        d.nIn = run.inputSpeed;
        d.nMin = run.minimumSpeed;
        d.Fi = run.Fi;
        d.speedCount = state.SpeedCount;
        d.groupCount = state.GroupCount;
        d.groupSize = state.GroupSize;
        d.groupChar = state.GroupChar;
        designs.push_back(d);
    }
    return designs;
}

long long floorArithmetic(const FloorDesign& design)
{
    Numbers numbers;
    work(design, numbers);
    long long made = numbers.state.TotalSteps;
    for (int i = 0; i < numbers.state.GroupCount; ++i)
        made += numbers.groups[i].sum + numbers.groups[i].pairs[0].z1;
    return made + static_cast<long long>(numbers.speeds[0]);
}

void appendFloorAnswer(const FloorDesign& design, std::string& out)
{
    Numbers numbers;
    work(design, numbers);
    // The answer is built on the stack and appended in one copy; out keeps what it held, so a
    // caller can gather several answers.
    char answer[MaxAnswerBytes];
    Bytes b(answer);
    b << "{\"edits\":{\"in\":\"" << design.editIn << "\",\"min\":\"" << design.editMin
      << "\"},\"error\":null,\"marker\":1,\"message\":null,";
    pairs(b, numbers);
    speeds(b, numbers);
    state(b, numbers.state);
    toothTable(b, numbers);
    b << ",\"warnings\":[]}\n";
    out.append(answer, b.end());
}

std::optional<FloorMismatch> floorMismatch(const std::vector<FloorDesign>& designs, const std::string& batchOutput)
{
    std::size_t at = 0;
    std::string floor;
    for (std::size_t k = 0; k < designs.size(); ++k) {
        floor.clear();
        appendFloorAnswer(designs[k], floor);
        const std::size_t end = batchOutput.find('\n', at);
        // The newline belongs to the compared line, so a last answer lacking it differs. If the
        // batch gave too few answers, at stays at the end and substr gives an empty text.
        const std::string batch = batchOutput.substr(at, end == std::string::npos ? end : end + 1 - at);
        if (floor != batch)
            return FloorMismatch{k + 1, floor, batch};
        at = end == std::string::npos ? batchOutput.size() : end + 1;
    }
    // Bytes left over mean the batch wrote more than the designs account for; they are reported
    // one line past the last, with an empty floor.
    if (at != batchOutput.size())
        return FloorMismatch{designs.size() + 1, {}, batchOutput.substr(at)};
    return std::nullopt;
}

}  // namespace mirtal::bench
