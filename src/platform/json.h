#pragma once
// JSON (RFC 8259) for the files the program keeps without Qt: a strict reader
// that tells where a text goes wrong, and a writer of indented, stable text.
// The reader refuses what a hand-edited or hostile file may hold and a
// lenient reader would guess at: bad UTF-8, lone surrogates, a key given
// twice, nesting deep enough to exhaust the stack.

#include "text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirtal::json {

enum class Kind { Null, Bool, Number, String, Array, Object };

class Value {
public:
    struct Member;

    // Out of line: a member holds a Value, so Member is complete only there.
    Value();  // null
    ~Value();
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;

    static Value boolean(bool value);
    static Value number(double value);
    static Value string(Text value);
    static Value array(std::vector<Value> items);
    static Value array();
    static Value object(std::vector<Member> members);
    static Value object();

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isBool() const { return kind_ == Kind::Bool; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isString() const { return kind_ == Kind::String; }
    bool isObject() const { return kind_ == Kind::Object; }

    // Each of these is the value of its kind, and the kind's empty value for another.
    bool asBool() const { return bool_; }
    double asNumber() const { return number_; }
    const Text& asString() const { return string_; }
    const std::vector<Value>& items() const { return items_; }
    const std::vector<Member>& members() const { return members_; }

    // The member of an object by its key; nullptr when there is none.
    const Value* find(std::u32string_view key) const;
    // Adds a member at the end of an object.
    Value& add(Text key, Value value);

    bool operator==(const Value& other) const;

private:
    Kind kind_ = Kind::Null;
    bool bool_ = false;
    double number_ = 0;
    Text string_;
    std::vector<Value> items_;
    std::vector<Member> members_;
};

struct Value::Member {
    Text key;
    Value value;
    bool operator==(const Member&) const = default;
};

// Deeper than this, a text is refused rather than read.
constexpr int MaxDepth = 64;

struct ParseError {
    std::size_t line = 0, column = 0;  // from 1; the column counts bytes
    Text what;
};

// The value of a whole UTF-8 text (a leading byte-order mark is skipped), or
// nothing with `error` saying where and why.
std::optional<Value> parse(std::string_view text, ParseError& error);

// The value as UTF-8: members in their order, two blanks of indent per level,
// no line end after the last bracket. Characters beyond ASCII are written as
// themselves; a number that is a whole number within ±2^53 is written
// without a fraction, any other as the shortest text that reads back the same.
std::string write(const Value& value);

}  // namespace mirtal::json
