/*
 * Keeps the chosen language and the translator in two variables shared by the whole program, and
 * fills the arguments into a phrase's translated template.
 */
#include "language.h"

namespace mirtal {

namespace {

Language chosen = Language::Russian;
Translator translator = nullptr;

}  // namespace

void setLanguage(Language language) { chosen = language; }

Language language() { return chosen; }

char32_t decimalSign() { return chosen == Language::English ? U'.' : U','; }

void setTranslator(Translator t) { translator = t; }

Text Phrase::text() const { return fromUtf8(translator ? translator(context, source) : std::string(source)); }

Text format(const Phrase& phrase, std::initializer_list<Text> arguments)
{
    const Text pattern = phrase.text();
    Text out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char32_t next = i + 1 < pattern.size() ? pattern[i + 1] : U'\0';
        // 9 means that no digit from 1 to 9 follows; with up to nine arguments the test below then
        // fails. "%3" with two arguments also stays as written.
        const std::size_t argument = next >= U'1' && next <= U'9' ? static_cast<std::size_t>(next - U'1') : 9;
        if (pattern[i] == U'%' && argument < arguments.size()) {
            // Inserted text is not scanned again, so a "%1" inside an argument survives.
            out += *(arguments.begin() + argument);
            ++i;
        } else {
            out.push_back(pattern[i]);
        }
    }
    return out;
}

bool operator==(const Text& text, const Phrase& phrase) { return text == phrase.text(); }

}  // namespace mirtal
