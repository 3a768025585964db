/*
 * Reads a JSON text by recursive descent into a tree of Values and writes such a tree back as
 * text. One Parser serves one parse call and moves a single cursor, pos_, through the bytes:
 * document starts parseValue, which picks a routine by the next byte, and the object and array
 * routines call it again for what they hold. A failure records its place from the cursor, and an
 * empty optional then travels up through the callers. Writing is a matching recursion that appends
 * to one string.
 */
#include "json.h"

#include "language.h"

#include <charconv>
#include <cmath>
#include <set>
#include <system_error>

namespace mirtal::json {

Value::Value() = default;
Value::~Value() = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;

Value Value::array() { return array(std::vector<Value>()); }

Value Value::object() { return object(std::vector<Member>()); }

// Like the other factories, sets kind_ and the one field of that kind; the rest keep their
// defaults, which is what the accessors return for another kind.
Value Value::boolean(bool value)
{
    Value v;
    v.kind_ = Kind::Bool;
    v.bool_ = value;
    return v;
}

Value Value::number(double value)
{
    Value v;
    v.kind_ = Kind::Number;
    v.number_ = value;
    return v;
}

Value Value::string(Text value)
{
    Value v;
    v.kind_ = Kind::String;
    v.string_ = std::move(value);
    return v;
}

Value Value::array(std::vector<Value> items)
{
    Value v;
    v.kind_ = Kind::Array;
    v.items_ = std::move(items);
    return v;
}

Value Value::object(std::vector<Member> members)
{
    Value v;
    v.kind_ = Kind::Object;
    v.members_ = std::move(members);
    return v;
}

// A linear scan that does not look at kind_: a value made by another kind's factory has no
// members, so it gives nullptr. The pointer leads into members_ and does not outlive the next add.
const Value* Value::find(std::u32string_view key) const
{
    for (const Member& member : members_)
        if (member.key == key)
            return &member.value;
    return nullptr;
}

// Neither the kind nor an equal key is checked here; parseObject refuses a repeated key before it
// calls this. The reference returned is good until the next add, which may move the members.
Value& Value::add(Text key, Value value)
{
    members_.push_back({std::move(key), std::move(value)});
    return members_.back().value;
}

// Only the field of the shared kind is compared. Members are compared in order, so objects with
// the same keys in another order differ; a NaN number is unequal even to itself.
bool Value::operator==(const Value& other) const
{
    if (kind_ != other.kind_)
        return false;
    switch (kind_) {
    case Kind::Null: return true;
    case Kind::Bool: return bool_ == other.bool_;
    case Kind::Number: return number_ == other.number_;
    case Kind::String: return string_ == other.string_;
    case Kind::Array: return items_ == other.items_;
    case Kind::Object: return members_ == other.members_;
    }
    return false;
}

namespace {

class Parser {
public:
    Parser(std::string_view text, ParseError& error) : text_(text), error_(error) {}

    std::optional<Value> document()
    {
        if (text_.substr(0, 3) == "\xEF\xBB\xBF")
            pos_ = 3;
        // Depth counts the containers around a value, so the outermost has none.
        std::optional<Value> value = parseValue(0);
        if (!value)
            return std::nullopt;
        skipBlanks();
        if (pos_ < text_.size())
            return fail(TR("Json", "после значения лишний текст"));
        return value;
    }

private:
    std::optional<Value> fail(const Text& what)
    {
        // The line and column of where reading stopped.
        std::size_t line = 1, column = 1;
        for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        error_ = {line, column, what};
        return std::nullopt;
    }

    bool atEnd() const { return pos_ >= text_.size(); }
    // The zero byte at the end matches no character the grammar looks for, so callers can test the
    // next byte without asking atEnd first.
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }

    void skipBlanks()
    {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++pos_;
    }

    // Moves the cursor only on a full match. What follows the word is not looked at: in "truex"
    // the x is left for the caller, which refuses it.
    bool literal(std::string_view word)
    {
        if (text_.substr(pos_, word.size()) != word)
            return false;
        pos_ += word.size();
        return true;
    }

    // The depth passed in is that of the surroundings; a container gets one more. The outermost
    // array is thus at depth 1, the 64th nested one is still read and the 65th is refused.
    std::optional<Value> parseValue(int depth)
    {
        skipBlanks();
        if (atEnd())
            return fail(TR("Json", "текст кончился, а значения нет"));
        switch (peek()) {
        case '{': return parseObject(depth + 1);
        case '[': return parseArray(depth + 1);
        case '"': {
            std::optional<Text> text = parseString();
            if (!text)
                return std::nullopt;
            return Value::string(std::move(*text));
        }
        // A word that only begins like a literal leaves the switch and meets the common error
        // below, with the cursor still on its first letter.
        case 't':
            if (literal("true"))
                return Value::boolean(true);
            break;
        case 'f':
            if (literal("false"))
                return Value::boolean(false);
            break;
        case 'n':
            if (literal("null"))
                return Value();
            break;
        default:
            if (peek() == '-' || (peek() >= '0' && peek() <= '9'))
                return parseNumber();
        }
        return fail(TR("Json", "ожидалось значение"));
    }

    std::optional<Value> parseObject(int depth)
    {
        if (depth > MaxDepth)
            return fail(TR("Json", "слишком глубокая вложенность"));
        ++pos_;
        Value object = Value::object();
        // A set, not a search of the members: a file of many keys must not take quadratic time.
        std::set<Text> keys;
        skipBlanks();
        if (peek() == '}') {
            ++pos_;
            return object;
        }
        for (;;) {
            skipBlanks();
            if (peek() != '"')
                return fail(TR("Json", "ожидался ключ в кавычках"));
            std::optional<Text> key = parseString();
            if (!key)
                return std::nullopt;
            if (!keys.insert(*key).second)
                return fail(format(TR("Json", "ключ %1 повторяется"), quoted(*key)));
            skipBlanks();
            if (peek() != ':')
                return fail(TR("Json", "ожидалось «:»"));
            ++pos_;
            std::optional<Value> value = parseValue(depth);
            if (!value)
                return std::nullopt;
            object.add(std::move(*key), std::move(*value));
            skipBlanks();
            // After a comma the loop demands another key, so a comma before the closing brace is
            // an error.
            if (peek() == ',') {
                ++pos_;
                continue;
            }
            if (peek() == '}') {
                ++pos_;
                return object;
            }
            return fail(TR("Json", "ожидалось «,» или «}»"));
        }
    }

    std::optional<Value> parseArray(int depth)
    {
        if (depth > MaxDepth)
            return fail(TR("Json", "слишком глубокая вложенность"));
        ++pos_;
        std::vector<Value> items;
        skipBlanks();
        if (peek() == ']') {
            ++pos_;
            return Value::array();
        }
        for (;;) {
            // After a comma this must find a value, so "[1,]" fails at the bracket. An empty array
            // has already been dealt with above.
            std::optional<Value> value = parseValue(depth);
            if (!value)
                return std::nullopt;
            items.push_back(std::move(*value));
            skipBlanks();
            if (peek() == ',') {
                ++pos_;
                continue;
            }
            if (peek() == ']') {
                ++pos_;
                return Value::array(std::move(items));
            }
            return fail(TR("Json", "ожидалось «,» или «]»"));
        }
    }

    // Walks the JSON grammar first and converts afterwards, since from_chars alone would accept
    // forms JSON does not have, such as "1." or "inf".
    std::optional<Value> parseNumber()
    {
        const std::size_t start = pos_;
        auto digits = [this] {
            const std::size_t from = pos_;
            while (!atEnd() && peek() >= '0' && peek() <= '9')
                ++pos_;
            return pos_ > from;
        };
        if (peek() == '-')
            ++pos_;
        // A leading zero stands alone: "012" is read as 0, and the caller then refuses the "12"
        // left over.
        if (peek() == '0')
            ++pos_;
        else if (!digits())
            return fail(TR("Json", "неверное число"));
        if (peek() == '.') {
            ++pos_;
            if (!digits())
                return fail(TR("Json", "неверное число"));
        }
        if (peek() == 'e' || peek() == 'E') {
            ++pos_;
            if (peek() == '+' || peek() == '-')
                ++pos_;
            if (!digits())
                return fail(TR("Json", "неверное число"));
        }
        // from_chars, not strtod: the reading must not depend on the locale's decimal point.
        double number = 0;
        // The conversion must use up exactly the bytes walked above. A number such as 1e999 fits
        // the grammar but no double, and is refused here.
        const auto [end, ec] = std::from_chars(text_.data() + start, text_.data() + pos_, number);
        if (ec != std::errc() || end != text_.data() + pos_ || !std::isfinite(number))
            return fail(TR("Json", "число вне допустимого диапазона"));
        return Value::number(number);
    }

    // Reads four hex digits, the first being the highest: "00e9" gives 0xE9. The subtraction
    // cannot wrap, because pos_ never passes the end of the text.
    std::optional<unsigned> hex4()
    {
        if (text_.size() - pos_ < 4)
            return std::nullopt;
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[pos_++];
            value <<= 4;
            if (c >= '0' && c <= '9')
                value |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                value |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                value |= static_cast<unsigned>(c - 'A' + 10);
            else
                return std::nullopt;
        }
        return value;
    }

    // One UTF-8 sequence, strictly: no overlong forms, no surrogates, nothing beyond U+10FFFF.
    std::optional<char32_t> utf8Char()
    {
        // char may be signed, and a byte such as 0xE2 would then be negative and miss the ranges
        // below.
        const auto byte = [this](std::size_t at) { return static_cast<unsigned char>(text_[at]); };
        const unsigned char lead = byte(pos_);
        int length = 0;
        char32_t c = 0;
        // The smallest code point that needs this length; a smaller result means an overlong form.
        // E0 80 80 decodes to 0, below 0x800, and is refused.
        char32_t least = 0;
        // 0xC0 and 0xC1 are left out because they could only begin overlong forms, and leads above
        // 0xF4 because they would pass U+10FFFF.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            c = lead & 0x1F;
            least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            c = lead & 0x0F;
            least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            c = lead & 0x07;
            least = 0x10000;
        } else {
            return std::nullopt;
        }
        if (text_.size() - pos_ < static_cast<std::size_t>(length))
            return std::nullopt;
        for (int i = 1; i < length; ++i) {
            const unsigned char next = byte(pos_ + static_cast<std::size_t>(i));
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            c = (c << 6) | (next & 0x3F);
        }
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return std::nullopt;
        // The cursor moves only after every check, so an error is reported at the first byte of
        // the bad sequence.
        pos_ += static_cast<std::size_t>(length);
        return c;
    }

    // Expects the cursor on the opening quote and leaves it after the closing one. The result is
    // decoded text, one element per code point.
    std::optional<Text> parseString()
    {
        ++pos_;
        Text text;
        for (;;) {
            if (atEnd())
                return failText(TR("Json", "строка в кавычках не закрыта"));
            const auto byte = static_cast<unsigned char>(peek());
            if (byte == '"') {
                ++pos_;
                return text;
            }
            // Control characters are accepted only as escapes. The byte is not yet consumed, so
            // the error points at it.
            if (byte < 0x20)
                return failText(TR("Json", "управляющий символ внутри строки"));
            if (byte >= 0x80) {
                const std::optional<char32_t> c = utf8Char();
                if (!c)
                    return failText(TR("Json", "текст не в кодировке UTF-8"));
                text.push_back(*c);
                continue;
            }
            ++pos_;
            if (byte != '\\') {
                text.push_back(byte);
                continue;
            }
            if (atEnd())
                return failText(TR("Json", "строка в кавычках не закрыта"));
            const char escape = text_[pos_++];
            switch (escape) {
            case '"': text.push_back(U'"'); break;
            case '\\': text.push_back(U'\\'); break;
            case '/': text.push_back(U'/'); break;
            case 'b': text.push_back(U'\b'); break;
            case 'f': text.push_back(U'\f'); break;
            case 'n': text.push_back(U'\n'); break;
            case 'r': text.push_back(U'\r'); break;
            case 't': text.push_back(U'\t'); break;
            case 'u': {
                std::optional<unsigned> unit = hex4();
                if (!unit)
                    return failText(TR("Json", "неверная последовательность \\u"));
                char32_t c = *unit;
                // A low surrogate means something only after a high one, which takes its partner
                // in the branch below.
                if (c >= 0xDC00 && c <= 0xDFFF)
                    return failText(TR("Json", "одиночный суррогат в \\u"));
                if (c >= 0xD800 && c <= 0xDBFF) {
                    if (!literal("\\u"))
                        return failText(TR("Json", "одиночный суррогат в \\u"));
                    std::optional<unsigned> low = hex4();
                    if (!low || *low < 0xDC00 || *low > 0xDFFF)
                        return failText(TR("Json", "одиночный суррогат в \\u"));
                    // Joins the two halves, ten bits from each: D83D and DE00 give 0x10000 +
                    // 0xF400 + 0x200 = 0x1F600.
                    c = 0x10000 + ((c - 0xD800) << 10) + (*low - 0xDC00);
                }
                text.push_back(c);
                break;
            }
            default:
                return failText(TR("Json", "неверная escape-последовательность"));
            }
        }
    }

    // Records the error as fail does, but returns the empty optional of the type parseString
    // needs.
    std::optional<Text> failText(const Text& what)
    {
        fail(what);
        return std::nullopt;
    }

    // A view, not a copy: the caller's bytes must stay in place while the parser runs.
    std::string_view text_;
    ParseError& error_;
    // Never greater than the text's size; substr and the length subtractions rely on this.
    std::size_t pos_ = 0;
};

void writeString(std::string& out, const Text& text)
{
    out.push_back('"');
    for (const char32_t c : text) {
        switch (c) {
        case U'"': out += "\\\""; break;
        case U'\\': out += "\\\\"; break;
        case U'\n': out += "\\n"; break;
        case U'\r': out += "\\r"; break;
        case U'\t': out += "\\t"; break;
        case U'\b': out += "\\b"; break;
        case U'\f': out += "\\f"; break;
        default:
            if (c < 0x20) {
                static const char hex[] = "0123456789abcdef";
                out += "\\u00";
                out.push_back(hex[c >> 4]);
                out.push_back(hex[c & 0xF]);
            } else {
                out += toUtf8(Text(1, c));
            }
        }
    }
    out.push_back('"');
}

void writeNumber(std::string& out, double number)
{
    // JSON has no form for infinity or NaN. The null written instead reads back as a null value,
    // not as a number.
    if (!std::isfinite(number)) {
        out += "null";
        return;
    }
    char buffer[32];
    constexpr double Exact = 9007199254740992.0;  // 2^53
    // Whole numbers go through the integer form because the shortest form of a double may use an
    // exponent: 100000 would come out as 1e+05. The bound is tested before the cast, which keeps
    // it within long long. Minus zero also goes this way and is written as 0.
    const auto [end, ec] = number == std::trunc(number) && std::fabs(number) <= Exact
                               ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(number))
                               : std::to_chars(buffer, buffer + sizeof buffer, number);
    out.append(buffer, ec == std::errc() ? end : buffer);
}

// The caller has already written the indent or the key before the value, so the opening bracket
// goes straight on. The items stand one level deeper than depth, and the closing bracket at depth
// itself.
void writeValue(std::string& out, const Value& value, int depth)
{
    const std::string indent(static_cast<std::size_t>(2 * (depth + 1)), ' ');
    const std::string closing(static_cast<std::size_t>(2 * depth), ' ');
    switch (value.kind()) {
    case Kind::Null: out += "null"; break;
    case Kind::Bool: out += value.asBool() ? "true" : "false"; break;
    case Kind::Number: writeNumber(out, value.asNumber()); break;
    case Kind::String: writeString(out, value.asString()); break;
    case Kind::Array:
        if (value.items().empty()) {
            out += "[]";
            break;
        }
        out += "[\n";
        for (std::size_t i = 0; i < value.items().size(); ++i) {
            out += indent;
            writeValue(out, value.items()[i], depth + 1);
            // A comma follows each item but the last, since the parser refuses one before a
            // closing bracket.
            out += i + 1 < value.items().size() ? ",\n" : "\n";
        }
        out += closing + "]";
        break;
    case Kind::Object:
        if (value.members().empty()) {
            out += "{}";
            break;
        }
        out += "{\n";
        for (std::size_t i = 0; i < value.members().size(); ++i) {
            out += indent;
            writeString(out, value.members()[i].key);
            out += ": ";
            writeValue(out, value.members()[i].value, depth + 1);
            out += i + 1 < value.members().size() ? ",\n" : "\n";
        }
        out += closing + "}";
        break;
    }
}

}  // namespace

// On success the error is left as the caller gave it, so the optional is what tells the outcome.
std::optional<Value> parse(std::string_view text, ParseError& error)
{
    return Parser(text, error).document();
}

std::string write(const Value& value)
{
    std::string out;
    writeValue(out, value, 0);
    return out;
}

}  // namespace mirtal::json
