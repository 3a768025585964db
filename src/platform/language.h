#pragma once
// The language of the program's texts, chosen once as the program starts and
// kept for its whole run: Russian, the texts as they are written in the code,
// or English, through a translation of each of them. The Qt-free parts write
// a text as a phrase, its context and its Russian template, with %1, %2, …
// where its arguments go:
//
//   format(TR("Calc", "Для группы %1 взята сумма %2."), shafts, intToText(sum))
//
// and the Qt side installs the translator that looks the phrase up. The
// translation tools find the phrases by TR, taken for QT_TRANSLATE_NOOP.
// Numbers are written with the language's decimal sign: the comma in
// Russian, the point in English.

#include "text.h"

#include <initializer_list>
#include <string>

namespace mirtal {

enum class Language { Russian, English };

// Once, before the first text is made; Russian until then.
void setLanguage(Language language);
Language language();

// "," in Russian, "." in English.
char32_t decimalSign();

// A text to translate: where it is used (the translation's context) and its
// Russian template, UTF-8.
struct Phrase {
    const char* context;
    const char* source;

    // The template in the program's language.
    Text text() const;
    operator Text() const { return text(); }
};

#define TR(context, source) (::mirtal::Phrase{context, source})

// The translated template with %1 … %9 replaced by the arguments in turn; a
// "%" followed by anything else stays as it is.
Text format(const Phrase& phrase, std::initializer_list<Text> arguments);

template <typename... Arguments>
Text format(const Phrase& phrase, const Arguments&... arguments)
{
    return format(phrase, {Text(arguments)...});
}

// Where a phrase is looked up; without one every phrase is its template.
using Translator = std::string (*)(const char* context, const char* source);
void setTranslator(Translator translator);

bool operator==(const Text& text, const Phrase& phrase);

// A phrase beside other text, as a heading before its line end.
inline Text operator+(const Phrase& phrase, const Text& text) { return phrase.text() + text; }
inline Text operator+(const Text& text, const Phrase& phrase) { return text + phrase.text(); }
inline Text operator+(const Phrase& phrase, const char32_t* text) { return phrase.text() + text; }
inline Text operator+(const char32_t* text, const Phrase& phrase) { return text + phrase.text(); }

}  // namespace mirtal
