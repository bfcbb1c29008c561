/*
 * Builds phrases as trees and turns them into text. Verbatim makes a leaf, Joined a sequence, and
 * Arg appends an argument to a phrase's parts. Render walks the tree recursively, translating each
 * template and putting the rendered arguments in place of its markers. English renders with each
 * template's own text.
 */
#include "model/phrase.h"

#include <utility>

namespace kelvra {

Phrase Phrase::Verbatim(std::string text)
{
    Phrase phrase;
    phrase.verbatim_ = std::move(text);
    return phrase;
}

Phrase Phrase::Joined(std::vector<Phrase> parts)
{
    Phrase phrase;
    phrase.parts_ = std::move(parts);
    return phrase;
}

Phrase &Phrase::Arg(Phrase phrase)
{
    parts_.push_back(std::move(phrase));
    return *this;
}

Phrase &Phrase::Arg(std::string text)
{
    return Arg(Verbatim(std::move(text)));
}

Phrase &Phrase::Arg(long long number)
{
    return Arg(Verbatim(std::to_string(number)));
}

bool Phrase::Empty() const
{
    // A template phrase counts as empty only by its text, whatever arguments it holds.
    if (template_.text != nullptr)
        return template_.text[0] == '\0';
    if (!verbatim_.empty())
        return false;
    for (const Phrase &part : parts_)
        if (!part.Empty())
            return false;
    return true;
}

std::string Phrase::Render(const Translate &translate) const
{
    if (template_.text == nullptr) {
        std::string text = verbatim_;
        for (const Phrase &part : parts_)
            text += part.Render(translate);
        return text;
    }
    // A translation may put the arguments in another order: each %n is
    // looked up where it stands.
    const std::string shown = translate(template_);
    std::string text;
    text.reserve(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // At the end of the text next is '\0', so a trailing '%' is copied as it stands.
        const char next = i + 1 < shown.size() ? shown[i + 1] : '\0';
        // Only %1 to %9 are markers, so "%0" or "%x" is copied. For example, "%2 of %1" with parts
        // {a, b} gives "b of a".
        if (shown[i] == '%' && next >= '1' && next <= '9') {
            const auto n = static_cast<std::size_t>(next - '1');
            if (n < parts_.size())
                text += parts_[n].Render(translate);
            // Skips the digit; a marker past the last argument has added nothing.
            ++i;
        } else {
            text += shown[i];
        }
    }
    return text;
}

std::string Phrase::English() const
{
    return Render([](const TextTemplate &text) { return std::string(text.text); });
}

} // namespace kelvra
