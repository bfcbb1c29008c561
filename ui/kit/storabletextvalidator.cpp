/*
 * A QValidator that never returns Invalid. Text its rule fully allows is accepted; otherwise the
 * refused code points are removed in place, the cursor is moved to match and the refusal callback
 * runs. The rule defaults to the response file's storable-character test.
 */
#include "ui/kit/storabletextvalidator.h"

#include "responsefile/cp1252.h"

namespace {

bool storable(char32_t ch)
{
    return kelvra::IsStorableCharacter(ch);
}

} // namespace

StorableTextValidator::StorableTextValidator(std::function<void()> onRefused, QObject *parent,
                                             Rule allowed)
    : QValidator(parent), onRefused_(std::move(onRefused)), allowed_(allowed ? allowed : storable)
{
}

bool StorableTextValidator::allowedInFileName(char32_t ch)
{
    // Refuses the C0 controls below 0x20, DEL at 0x7F and the C1 controls 0x80 to 0x9F; everything
    // else is allowed.
    return ch >= 0x20 && !(ch >= 0x7F && ch < 0xA0);
}

bool StorableTextValidator::isStorable(const QString &text)
{
    // Works on code points, so a character outside the BMP is judged once rather than as two
    // UTF-16 units.
    const auto codePoints = text.toUcs4();
    return std::all_of(codePoints.cbegin(), codePoints.cend(),
                       [](uint ch) { return storable(static_cast<char32_t>(ch)); });
}

QValidator::State StorableTextValidator::validate(QString &input, int &pos) const
{
    const auto codePoints = input.toUcs4();
    if (std::all_of(codePoints.cbegin(), codePoints.cend(),
                    [this](uint ch) { return allowed_(static_cast<char32_t>(ch)); }))
        return Acceptable;

    // Drop the refused characters, keeping the cursor after the same kept
    // characters as before.
    const int cursorCodePoints = QStringView(input).left(pos).toUcs4().size();
    QList<uint> kept;
    int newCursor = 0;
    // Example: "a\"b" with pos 3 and the quote refused gives cursorCodePoints 3 and kept "ab", and
    // newCursor ends at 2, still after b.
    for (int i = 0; i < codePoints.size(); ++i) {
        if (!allowed_(static_cast<char32_t>(codePoints[i])))
            continue;
        kept.append(codePoints[i]);
        if (i < cursorCodePoints)
            newCursor = kept.size();
    }
    input = QString::fromUcs4(reinterpret_cast<const char32_t *>(kept.constData()), kept.size());
    // The cursor goes back to UTF-16 units by rebuilding the kept prefix, so a kept surrogate pair
    // counts as two.
    pos = QString::fromUcs4(reinterpret_cast<const char32_t *>(kept.constData()), newCursor).size();
    if (onRefused_)
        onRefused_();
    // Acceptable even after a removal, so the cleaned text is taken as it stands.
    return Acceptable;
}
