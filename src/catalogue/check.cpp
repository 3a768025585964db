/*
 * Lists the catalogue as the cascade offers it and reports where its lines break the layout the
 * rest of the program needs. Both lists resolve a key to its first block through KeyLineIndex. The
 * check walks the speeds file as it is laid out, block by block, judges each key and its
 * decompositions, and gathers the group counts that occur. Those counts then decide which blocks
 * of the variants file are looked at, so the speeds must be checked first. Problems are collected
 * rather than stopping the check, and are sorted at the end.
 */
#include "check.h"

#include "calc/calcstate.h"
#include "platform/convert.h"
#include "platform/language.h"

#include <algorithm>
#include <set>

namespace mirtal {

namespace {

// Why a text is not `groups` digits at the odd positions with one separator
// between neighbours, or nothing when it is. `groups` 0 accepts any count.
std::optional<Text> layoutProblem(const Text& item, int groups)
{
    // Length 0 is even too, so without this test an empty line would be reported as having a
    // surplus last character.
    if (item.empty())
        return TR("CatalogueCheck", "пустая строка вместо элемента").text();
    // Digits stand at indexes 0, 2, 4 and so on, so n digits take 2n - 1 characters: three digits
    // take 5. An even length means something follows the last digit.
    if (item.size() % 2 == 0)
        return TR("CatalogueCheck", "после последней цифры стоит лишний символ").text();
    // The message counts places from 1, so a bad character at index 2 is reported at place 3.
    for (std::size_t p = 0; p < item.size(); p += 2)
        if (item[p] < U'0' || item[p] > U'9')
            return format(TR("CatalogueCheck", "на месте %1 должна стоять цифра"),
                          intToText(static_cast<long long>(p) + 1));
    const int count = groupCountOf(item);
    if (count > MaxGroups)
        return format(TR("CatalogueCheck", "больше %1 групп"), intToText(MaxGroups));
    if (groups > 0 && count != groups)
        return format(TR("CatalogueCheck", "ожидалось %1 чисел, а их %2"), intToText(groups), intToText(count));
    return std::nullopt;
}

// Multiplies the digits at the even indexes, so the item must have passed layoutProblem first.
// Digits 2, 3 and 2 give 12; a digit 0 makes the whole product 0. The result -1 stands for a
// product that is too large, and matches no key, since keys are at least 1 by then.
int productOf(const Text& item)
{
    long long product = 1;
    for (std::size_t p = 0; p < item.size(); p += 2) {
        product *= item[p] - U'0';
        // Tested after each factor, so the product is at most 9000000 before the function gives
        // up, and the cast to int below cannot lose anything.
        if (product > 1000000)
            return -1;
    }
    return static_cast<int>(product);
}

// The index of the line at which an item of the block at keyLine stands.
int itemIndex(int keyLine, std::size_t item) { return keyLine + 2 + static_cast<int>(item); }

}  // namespace

// One entry for each line the list of numbers shows, even if it is no key (then without
// decompositions) or repeats one (then with the items of the first block again).
std::vector<SpeedsEntry> listSpeeds(const Catalogue& catalogue)
{
    std::vector<SpeedsEntry> entries;
    const StringList& lines = catalogue.CatalogueSpeeds;
    const KeyLineIndex keys(lines);
    for (const std::size_t line : numberOfSpeedsLines(lines)) {
        const int keyLine = keys.find(lines[line]);
        entries.push_back({lines[line], keyLine < 0 ? StringList() : blockItems(lines, keyLine)});
    }
    return entries;
}

std::vector<VariantsEntry> listVariants(const Catalogue& catalogue)
{
    std::vector<VariantsEntry> entries;
    const StringList& lines = catalogue.CatalogueVariants;
    const KeyLineIndex keys(lines);
    std::set<Text> seen;
    // Both neighbours are read, so the first and last lines are left out. Writing i + 1 < size
    // instead of i < size - 1 keeps an empty list from wrapping the unsigned size around.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        // The last condition drops a separator standing between two others, which would otherwise
        // pass as a key.
        if (lines[i - 1] != Separator || lines[i + 1] != Separator || lines[i] == Separator)
            continue;
        // A repeated key is listed once, at the line a lookup would return, so the entry shows the
        // block that a pick really uses.
        if (!seen.insert(lines[i]).second || keys.find(lines[i]) != static_cast<int>(i))
            continue;
        entries.push_back({lines[i], blockItems(lines, static_cast<int>(i))});
    }
    return entries;
}

namespace {

struct Block {
    // Index from 0 into the lines; the reported line number is one higher.
    int keyLine;
    StringList items;
};

// The blocks as the file is laid out: separator, key, separator, items up to
// the next separator. Lines before the first separator belong to none.
std::vector<Block> blocksOf(const StringList& lines, std::vector<int>& keysWithoutSeparator)
{
    std::vector<Block> blocks;
    std::size_t i = 0;
    while (i < lines.size() && lines[i] != Separator)
        ++i;
    // At the top of each pass i stands on a separator. A separator on the very last line has no
    // key below it and ends the loop.
    while (i + 1 < lines.size()) {
        const std::size_t key = i + 1;
        std::size_t j = key + 1;
        if (j < lines.size() && lines[j] == Separator) {
            Block block{static_cast<int>(key), {}};
            for (++j; j < lines.size() && lines[j] != Separator; ++j)
                block.items.push_back(lines[j]);
            blocks.push_back(std::move(block));
        } else {
            // Everything up to the next separator is skipped with the bad key, so the blocks after
            // it are still found.
            keysWithoutSeparator.push_back(static_cast<int>(key));
            while (j < lines.size() && lines[j] != Separator)
                ++j;
        }
        i = j;
    }
    return blocks;
}

}  // namespace

std::vector<CatalogueProblem> checkCatalogue(const Catalogue& catalogue)
{
    std::vector<CatalogueProblem> problems;
    const StringList& speeds = catalogue.CatalogueSpeeds;
    const StringList& variants = catalogue.CatalogueVariants;
    auto speedsProblem = [&](int index, Text what) { problems.push_back({CatalogueFile::Speeds, index + 1, std::move(what)}); };
    auto variantsProblem = [&](int index, Text what) {
        problems.push_back({CatalogueFile::Variants, index + 1, std::move(what)});
    };

    const KeyLineIndex speedKeys(speeds);
    std::vector<int> unframed;
    const std::vector<Block> blocks = blocksOf(speeds, unframed);
    for (const int index : unframed)
        speedsProblem(index, format(TR("CatalogueCheck", "за ключом %1 нет строки «*»: блок не будет найден"),
                                    quoted(speeds[static_cast<std::size_t>(index)])));

    // Lines already judged as keys. The later pass over the short lines skips them, so that one
    // line is not reported twice.
    std::set<int> keyLines(unframed.begin(), unframed.end());
    std::set<int> groupCounts;
    for (const Block& block : blocks) {
        const Text& key = speeds[static_cast<std::size_t>(block.keyLine)];
        keyLines.insert(block.keyLine);
        // The list of numbers takes only lines shorter than 3 characters, so this block cannot be
        // picked and its items are not checked.
        if (key.size() >= 3) {
            speedsProblem(
                block.keyLine,
                format(TR("CatalogueCheck", "ключ %1 длиннее двух символов: в список чисел скоростей он не попадёт"),
                       quoted(key)));
            continue;
        }
        // The index knows the first framed line of each key. A block standing elsewhere is a
        // repeat that no pick reaches, so its items are left unchecked as well.
        const int first = speedKeys.find(key);
        if (first != block.keyLine) {
            speedsProblem(block.keyLine,
                          format(TR("CatalogueCheck", "ключ %1 повторяется: выбор всегда возьмёт блок из строки %2"),
                                 quoted(key), intToText(first + 1)));
            continue;
        }
        std::int32_t count = 0;
        // From here on count is the product each decomposition of the block has to give.
        if (!tryStrToInt(key, count) || count < 1 || count > MaxSpeeds) {
            speedsProblem(block.keyLine, format(TR("CatalogueCheck", "ключ %1 не является числом скоростей от 1 до %2"),
                                                quoted(key), intToText(MaxSpeeds)));
            continue;
        }
        if (block.items.empty())
            speedsProblem(block.keyLine,
                          format(TR("CatalogueCheck", "в блоке %1 нет ни одного разложения"), quoted(key)));
        for (std::size_t k = 0; k < block.items.size(); ++k) {
            const Text& item = block.items[k];
            const int line = itemIndex(block.keyLine, k);
            if (const auto why = layoutProblem(item, 0)) {
                speedsProblem(line, format(TR("CatalogueCheck", "разложение %1: %2"), quoted(item), *why));
                // An item with a broken layout has no dependable product or group count, so it
                // must not reach groupCounts and demand a block of variants.
                continue;
            }
            if (productOf(item) != count)
                speedsProblem(line,
                              format(TR("CatalogueCheck", "разложение %1 не даёт %2 скоростей"), quoted(item), key));
            // Recorded even when the product is wrong: the item is still offered, and picking it
            // needs variants for its number of groups.
            groupCounts.insert(groupCountOf(item));
        }
    }
    if (blocks.empty())
        problems.push_back({CatalogueFile::Speeds, 0, TR("CatalogueCheck", "нет ни одного блока чисел скоростей")});

    // The list of numbers takes every short line below a separator, keys or not.
    for (const std::size_t line : numberOfSpeedsLines(speeds)) {
        const int index = static_cast<int>(line);
        if (keyLines.count(index))
            continue;
        // A short line below a separator may equal a real key elsewhere, for instance an item that
        // directly follows the key's separator; a pick then leads to that other block.
        const int found = speedKeys.find(speeds[line]);
        speedsProblem(index, found < 0
                                 ? format(TR("CatalogueCheck", "%1 стоит сразу под строкой «*» и попадёт в список "
                                                               "чисел скоростей, но выбор ничего не изменит"),
                                          quoted(speeds[line]))
                                 : format(TR("CatalogueCheck", "%1 стоит сразу под строкой «*» и попадёт в список "
                                                               "чисел скоростей, а выбор возьмёт блок из строки %2"),
                                          quoted(speeds[line]), intToText(found + 1)));
    }

    // The set gives each count once, in rising order. Blocks of variants for counts that no
    // decomposition has are not examined.
    for (const int groups : groupCounts) {
        const Text key = intToText(groups);
        const int keyLine = findKeyLine(variants, key);
        if (keyLine < 0) {
            problems.push_back(
                {CatalogueFile::Variants, 0, format(TR("CatalogueCheck", "нет блока вариантов для %1 групп"), key)});
            continue;
        }
        const StringList items = blockItems(variants, keyLine);
        if (items.empty())
            variantsProblem(keyLine, format(TR("CatalogueCheck", "в блоке %1 нет ни одного варианта"), quoted(key)));
        for (std::size_t k = 0; k < items.size(); ++k)
            if (const auto why = layoutProblem(items[k], groups))
                variantsProblem(itemIndex(keyLine, k),
                                format(TR("CatalogueCheck", "вариант %1: %2"), quoted(items[k]), *why));
    }
    std::stable_sort(problems.begin(), problems.end(), [](const CatalogueProblem& a, const CatalogueProblem& b) {
        return a.file == b.file ? a.line < b.line : a.file < b.file;
    });
    return problems;
}

}  // namespace mirtal
