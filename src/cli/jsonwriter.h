#pragma once
// JSON written straight into a byte buffer, laid out byte for byte as
// QJsonDocument lays out the same document, compact or indented: scripts
// compare the answers of one version with the next, and a batch of a hundred
// thousand designs should not build and tear down a tree of Qt values per
// line. The buffer is the caller's, so a batch reuses its capacity.
//
// A QJsonObject keeps its keys sorted, so the writer's callers give every
// object's keys in ascending byte order.

#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mirtal::cli {

enum class JsonLayout { Compact, Indented };

class JsonWriter {
public:
    // Appends to `out`; the text is complete there once finish() was called
    // or the writer is gone.
    explicit JsonWriter(std::string& out, JsonLayout layout = JsonLayout::Compact)
        : out_(out), size_(out.size()), layout_(layout)
    {
    }
    ~JsonWriter() { finish(); }
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

    // The key of the object member whose value comes next (ASCII, no escapes needed).
    JsonWriter& key(std::string_view name)
    {
        element();
        // An answer has a few hundred keys: one check of room for each.
        char* at = room(name.size() + 4);
        *at++ = '"';
        std::memcpy(at, name.data(), name.size());
        at += name.size();
        *at++ = '"';
        *at++ = ':';
        if (layout_ == JsonLayout::Indented)
            *at++ = ' ';
        size_ = static_cast<std::size_t>(at - out_.data());
        afterKey_ = true;
        return *this;
    }

    // Valid UTF-8 only: the bytes are written as they are, escapes apart.
    void value(std::string_view utf8);
    void value(const Text& text);
    void value(const char* utf8) { value(std::string_view(utf8)); }
    void value(int number) { value(static_cast<long long>(number)); }
    void value(long long number);
    // A number without a finite value is null, as in QJsonDocument.
    void value(double number);
    void value(bool truth)
    {
        element();
        truth ? put("true", 4) : put("false", 5);
    }
    void null()
    {
        element();
        put("null", 4);
    }
    void value(const std::optional<Text>& text) { text ? value(*text) : null(); }

    // After a document written in the Indented layout: QJsonDocument ends it
    // with a new line.
    void endDocument();
    // The text written so far stands in `out` (nothing past it).
    void finish() { out_.resize(size_); }

private:
    void open(char bracket);
    void close(char bracket);
    // Before a value: the separator and indentation an array element needs.
    void element()
    {
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        if (depth_ == 0)
            return;
        if (filled_[static_cast<std::size_t>(depth_)]) {
            if (layout_ == JsonLayout::Compact)
                put(',');
            else
                put(",\n", 2);
        }
        filled_[static_cast<std::size_t>(depth_)] = true;
        if (layout_ == JsonLayout::Indented)
            indent(depth_);
    }
    void indent(int depth);

    // Room for n more bytes at the end. The string is kept at least as long
    // as what is written, so small pieces are copied in place rather than
    // appended one call at a time.
    char* room(std::size_t n)
    {
        if (size_ + n > out_.size())
            out_.resize(std::max<std::size_t>(2 * out_.size(), size_ + n + 1024));
        return out_.data() + size_;
    }
    void put(char c)
    {
        *room(1) = c;
        ++size_;
    }
    void put(const char* bytes, std::size_t n)
    {
        std::memcpy(room(n), bytes, n);
        size_ += n;
    }
    void put(std::string_view bytes) { put(bytes.data(), bytes.size()); }
    void putEscaped(std::string_view utf8);
    void putNumber(double number);

    std::string& out_;
    std::size_t size_;  // of the text written; out_ may be longer
    JsonLayout layout_;
    int depth_ = 0;
    bool afterKey_ = false;
    // Whether the container at each depth has an element yet; no document
    // here nests anywhere near this deep.
    std::array<bool, 32> filled_{};
};

// A number as QJsonDocument writes a double: integral values below 2^53
// without a decimal point, others in the shortest form that reads back as the
// same double, with an exponent ("1e+16", "1.5e-05") when that is shorter.
void appendJsonNumber(std::string& out, double number);

// A string's characters between the quotes: '"', '\\' and the controls
// escaped (\b \f \n \r \t by name, the others as \u00XX), everything else as
// UTF-8.
void appendJsonEscaped(std::string& out, std::string_view utf8);
void appendJsonEscaped(std::string& out, const Text& text);

}  // namespace mirtal::cli
