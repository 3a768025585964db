/*
 * Builds JSON request lines from seeded draws. batchLines first lists the designs the catalogue
 * offers, then draws one per line with its speeds and ratio; the completing mix keeps a draw only
 * if a real run of it completes, while the odd mix sends it through oddDesignLine unrun or puts a
 * ready-made line in its place. One Random serves all draws in turn, so adding or reordering a
 * draw, or an entry in a table, changes later lines for the same seed.
 */
#include "batchlines.h"

#include "catalogue/explorecandidates.h"
#include "press/session.h"

#include <algorithm>
#include <array>

namespace mirtal::bench {

namespace {

// A small generator of its own: std's distributions differ between libraries.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed * 2862933555777941757ULL + 3037000493ULL) {}
    std::uint32_t next()
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        // The state wraps modulo 2^64, and the top 31 bits are returned because the low bits of
        // such a generator repeat with short periods.
        return static_cast<std::uint32_t>(state_ >> 33);
    }
    std::size_t below(std::size_t n) { return next() % n; }
    bool chance(int percent) { return below(100) < static_cast<std::size_t>(percent); }
    template <typename T, std::size_t N>
    const T& pick(const std::array<T, N>& items)
    {
        return items[below(N)];
    }

private:
    std::uint64_t state_;
};

struct Design {
    std::string speeds, decomposition, variant;
};

bool completes(const Design& design, const char* in, const char* min, const char* ratio)
{
    // RunRequest takes the speeds before the ratio, unlike the order of this function's
    // parameters.
    return runChecked({fromUtf8(in), fromUtf8(min), fromUtf8(design.speeds), fromUtf8(ratio),
                       fromUtf8(design.decomposition), fromUtf8(design.variant)})
        .design.completed;
}

std::vector<Design> catalogueDesigns(const Catalogue& catalogue)
{
    std::vector<Design> designs;
    for (const std::size_t line : numberOfSpeedsLines(catalogue.CatalogueSpeeds)) {
        const Text& speeds = catalogue.CatalogueSpeeds[line];
        const auto candidates = exploreCandidates(catalogue, speeds);
        // Speeds without candidates are skipped; each variant of a decomposition makes a design of
        // its own.
        if (!candidates)
            continue;
        for (const ExploreCandidate& candidate : *candidates)
            for (const Text& variant : candidate.variants)
                designs.push_back({toUtf8(speeds), toUtf8(candidate.decomposition), toUtf8(variant)});
    }
    return designs;
}

const std::array<const char*, 6> RatioItems = {"1,06 - вспомогательное", "1,12 - автоматы",
                                               "1,26 - универсальные",   "1,41 - универсальные",
                                               "1,56 - простые станки",  "1,78 - простые станки"};
const std::array<const char*, 8> InSpeeds = {"1450", "1000", "2000", "710", "3000", "1420,5", "960", "2800"};
const std::array<const char*, 8> MinSpeeds = {"100", "50", "31,5", "200", "125", "80", "63", "40"};

// Texts a JSON string of the request may carry; the answer quotes them back.
const std::array<const char*, 19> OddTexts = {
    "", "0", "-5", "abc", "1e4000", "1,5,5", "1450.", ".5", "\\u0001\\u001f", "\\\"1450\\\"", "\\\\", "\\b\\f\\n\\r\\t",
    "Ω1450", "\\ud83d\\ude00", "\\u007f\\u0080", "1e-4000", "\\ud800x", "\\u0000", "\\udfff\\ud800"};
const std::array<const char*, 10> OddLines = {
    "", "not json", "[1]", "{\"in\":1450}", "{\"in\":\"1450\",\"min\":\"100\",\"speeds\":null}", "{", "null",
    "{\"in\":\"1450\",\"zmin\":20}", "{\"synthesize\":\"yes\"}", "   {\"in\" : \"1450\" , \"min\":\"100\"}  "};
const std::array<const char*, 10> OddRatios = {"1.26", "1,41", "2", "1", "0,5", "abc", "1,2", "9,99", "", "1,26x"};

// Nothing is escaped here, so a text must already be in JSON form, as those of OddTexts are: their
// doubled backslashes reach the line as single ones.
std::string quotedJson(const std::string& text) { return "\"" + text + "\""; }

// "synthesize": true with some of its settings, now and then one out of range.
std::string synthesisKeys(Random& random)
{
    std::string keys = ",\"synthesize\":true";
    // Half the calls add zmin: one in five of those from 0 to 59, the rest from 14 to 23.
    if (random.chance(50))
        keys += ",\"zmin\":" + std::to_string(random.chance(20) ? random.below(60) : 14 + random.below(10));
    if (random.chance(50))
        keys += ",\"max_sum\":" + std::to_string(random.chance(20) ? random.below(300) : 90 + random.below(60));
    if (random.chance(30))
        keys += random.chance(50) ? ",\"targets\":\"nominal\"" : ",\"targets\":\"standard\"";
    if (random.chance(30))
        keys += random.chance(50) ? ",\"box\":\"feed\"" : ",\"box\":\"speed\"";
    if (random.chance(30))
        keys += random.chance(50) ? ",\"constant_pair\":false" : ",\"constant_pair\":true";
    // The quoted zmin is a text where the key above writes a number, and it can follow that one,
    // giving the key twice.
    if (random.chance(10))
        keys += random.chance(50) ? ",\"split\":\"1,2\"" : ",\"zmin\":\"18\"";
    return keys;
}

// A catalogue design, one of its inputs odd now and then.
std::string oddDesignLine(const Design& design, Random& random)
{
    // Declarators are initialised left to right, whereas function arguments have no fixed order,
    // so the draws here fall the same with any compiler.
    std::string in = random.pick(InSpeeds), min = random.pick(MinSpeeds), ratio = random.pick(RatioItems);
    std::string speeds = design.speeds, decomposition = design.decomposition, variant = design.variant;
    // Cases 0 to 6 replace one input, so about 7 lines in 12 carry a replacement and 5 keep the
    // drawn inputs.
    switch (random.below(12)) {
    case 0: in = random.pick(OddTexts); break;
    case 1: min = random.pick(OddTexts); break;
    case 2: ratio = random.pick(OddRatios); break;
    case 3: speeds = random.chance(50) ? "7" : "abc"; break;
    case 4: variant = random.chance(50) ? "1-1-1" : "9-9"; break;
    case 5: decomposition = random.chance(50) ? "3xax2" : "2x2x2"; break;
    // below(30) gives 0 to 29 zeros, so the speed runs from 1 to a number of 30 digits.
    case 6: in = "1" + std::string(random.below(30), '0'); break;
    default: break;
    }
    std::string line = "{\"in\":" + quotedJson(in) + ",\"min\":" + quotedJson(min);
    if (!random.chance(5))
        line += ",\"speeds\":" + quotedJson(speeds);
    line += ",\"ratio\":" + quotedJson(ratio) + ",\"decomposition\":" + quotedJson(decomposition) +
            ",\"variant\":" + quotedJson(variant);
    if (random.chance(8))
        line += synthesisKeys(random);
    return line + "}";
}

}  // namespace

std::vector<std::string> batchLines(const Catalogue& catalogue, std::size_t count, std::uint64_t seed, BatchMix mix)
{
    const std::vector<Design> designs = catalogueDesigns(catalogue);
    Random random(seed);
    std::vector<std::string> lines;
    lines.reserve(count);
    const bool odd = mix == BatchMix::Odd;
    while (lines.size() < count) {
        // odd is tested first, so the completing mix spends no draw here.
        if (odd && random.chance(5)) {
            lines.emplace_back(random.pick(OddLines));
            continue;
        }
        // The catalogue must yield at least one design, or below(0) divides by zero.
        const Design& design = designs[random.below(designs.size())];
        if (odd) {
            lines.push_back(oddDesignLine(design, random));
            continue;
        }
        const char *in = random.pick(InSpeeds), *min = random.pick(MinSpeeds), *ratio = random.pick(RatioItems);
        // A failed draw adds nothing and the loop draws again, design included; it ends only once
        // enough draws complete.
        if (completes(design, in, min, ratio))
            lines.push_back("{\"in\":" + quotedJson(in) + ",\"min\":" + quotedJson(min) + ",\"speeds\":" +
                            quotedJson(design.speeds) + ",\"ratio\":" + quotedJson(ratio) +
                            ",\"decomposition\":" + quotedJson(design.decomposition) + ",\"variant\":" +
                            quotedJson(design.variant) + "}");
    }
    return lines;
}

}  // namespace mirtal::bench
