/*
 * Converts between UTF-8 bytes and text of one element per code point, and builds the small pieces
 * that messages are made of. Neither direction fails: what is not a valid character becomes
 * U+FFFD, so the encoded output is valid UTF-8 whatever the text holds. The quote marks follow the
 * language in force at the moment of the call, so a quoted text does not change with a later
 * switch.
 */
#include "text.h"

#include "language.h"

#include <algorithm>
#include <charconv>

namespace mirtal {

namespace {

constexpr char32_t Replacement = U'\uFFFD';

// Length of the sequence a lead byte announces, 0 for a byte that cannot lead.
int sequenceLength(unsigned char lead)
{
    // The gaps between the ranges are deliberate: 0x80 to 0xBF only continue a sequence, 0xC0 and
    // 0xC1 could only start overlong forms, and 0xF5 and above would pass U+10FFFF.
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

Text fromUtf8(std::string_view bytes)
{
    Text out;
    // Each character takes at least one byte, so this is an upper bound and the text never has to
    // grow.
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const int length = sequenceLength(lead);
        if (length == 1) {
            out.push_back(lead);
            ++i;
            continue;
        }
        // A sequence cut off by the end of the input gives up its lead byte only. The bytes left
        // are then judged by themselves: E2 82 at the end yields two replacements.
        if (length == 0 || i + length > bytes.size()) {
            out.push_back(Replacement);
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead: the mask is 0x1F for two bytes, 0x0F for three and
        // 0x07 for four.
        char32_t cp = lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto cont = static_cast<unsigned char>(bytes[i + k]);
            if ((cont & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (cont & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // The table is indexed by sequence length. E0 80 80 decodes to 0, below the 0x800 that
        // three bytes must reach, and is refused.
        if (valid && (cp < smallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)))
            valid = false;
        if (!valid) {
            out.push_back(Replacement);
            // Moves on by one byte, not by the announced length, so a good character after a
            // broken lead survives: C3 41 gives U+FFFD and then "A".
            ++i;
            continue;
        }
        out.push_back(cp);
        i += length;
    }
    return out;
}

std::string toUtf8(const Text& text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) {
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            cp = Replacement;
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            // U+0416 shows the split: 0x416 >> 6 is 0x10, giving D0, and the low six bits 0x16
            // give 96.
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

Text intToText(long long value)
{
    // The longest value has 19 digits and a sign, so 24 places suffice and the result of to_chars
    // needs no check.
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return Text(digits, end);
}

Text quoted(const Text& text)
{
    const std::size_t lineEnd = text.find_first_of(U"\r\n");
    // Without a line break lineEnd is npos, and substr then takes the whole text.
    Text line = text.substr(0, lineEnd);
    if (lineEnd != Text::npos) {
        // More lines follow: the first, as far as it fits, and a mark that it goes on.
        line = line.substr(0, MaxQuotedLength - 1) + U"…";
    } else if (line.size() > MaxQuotedLength) {
        // The tail is 79 / 2 = 39 characters and the head 80 - 1 - 39 = 40, which with the "…"
        // makes exactly 80.
        const std::size_t tail = (MaxQuotedLength - 1) / 2;
        line = line.substr(0, MaxQuotedLength - 1 - tail) + U"…" + line.substr(line.size() - tail);
    }
    // English prose quotes with “…”; guillemets would read as Russian there.
    if (language() == Language::English)
        return U"“" + line + U"”";
    return U"«" + line + U"»";
}

Text joined(const std::vector<Text>& texts, const Text& separator)
{
    Text out;
    for (std::size_t i = 0; i < texts.size(); ++i)
        out += (i > 0 ? separator : Text()) + texts[i];
    return out;
}

Text withLineBreaks(Text message, char32_t breakAs)
{
    // One character replaces one, so the length stays the same; a "\n" already in the message is
    // left alone.
    std::replace(message.begin(), message.end(), U'\r', breakAs);
    return message;
}

}  // namespace mirtal
