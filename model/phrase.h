#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kelvra {

// A template of English words, with %1, %2 ... for what is filled in, and the
// context its translation is filed under (the one its KELVRA_TRANSLATE_NOOP
// names).
struct TextTemplate
{
    const char *context = nullptr;
    const char *text = nullptr;
};

// What a template is shown as: the English returns its text as it stands; a
// window returns its translation. UTF-8 either way.
using Translate = std::function<std::string(const TextTemplate &)>;

// A message of the core, kept as its templates and their arguments until it is
// shown, so that every piece of it can be translated, phrases within phrases
// too ("found %1", with %1 "the end of the line"). An argument is another
// phrase, a number (always shown as plain digits) or a text shown as it
// stands: what a file holds, a label of the file format, the system's reason.
class Phrase
{
public:
    Phrase() = default; // says nothing
    Phrase(const char *context, const char *text) : template_{context, text} {}

    // A text never translated.
    static Phrase Verbatim(std::string text);
    // Phrases one after the other, with nothing between them.
    static Phrase Joined(std::vector<Phrase> parts);

    // Fills the template's next %n.
    Phrase &Arg(Phrase phrase);
    Phrase &Arg(std::string text);
    Phrase &Arg(long long number);

    bool Empty() const;

    // The text, each template shown as translate gives it and its %n
    // replaced by its arguments (a %n that the template lacks is left out; an
    // argument's own text is never searched for %n).
    std::string Render(const Translate &translate) const;
    // Exactly as the core has always said it.
    std::string English() const;

private:
    TextTemplate template_;
    std::string verbatim_;      // without a template: shown first
    std::vector<Phrase> parts_; // the arguments, or the joined phrases
};

} // namespace kelvra
