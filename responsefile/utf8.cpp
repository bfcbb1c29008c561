/*
 * Converts between UTF-8 bytes and Unicode scalar values. DecodeUtf8 reads one character at a
 * position, advances that position and turns ill-formed input into U+FFFD. AppendUtf8 writes a
 * character's bytes.
 */
#include "responsefile/utf8.h"

namespace kelvra {

namespace {

bool IsContinuation(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0xBF;
}

} // namespace

char32_t DecodeUtf8(std::string_view text, std::size_t &pos)
{
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byteAt(pos++);
    if (lead < 0x80)
        return lead;

    // The length of the sequence and the range its second byte must lie in;
    // the narrower ranges shut out overlong forms, surrogates and values
    // above U+10FFFF.
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    char32_t ch = 0;
    // A lead of 0x80–0xC1 or 0xF5–0xFF starts no valid sequence, so that single byte gives one
    // replacement.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        ch = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        ch = lead & 0x0Fu;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        ch = lead & 0x07u;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return kReplacementCharacter;
    }

    for (int i = 1; i < length; ++i) {
        if (pos >= text.size())
            return kReplacementCharacter;
        const unsigned char byte = byteAt(pos);
        const bool fits = i == 1 ? byte >= low && byte <= high : IsContinuation(byte);
        // pos stays on the byte that failed, so the next call decodes it as a lead of its own.
        if (!fits)
            return kReplacementCharacter; // the offending byte starts afresh
        // Each continuation adds six bits: for E2 82 AC, ch goes from 0x2 to 0x82 to 0x20AC.
        ch = (ch << 6) | (byte & 0x3Fu);
        ++pos;
    }
    return ch;
}

// The length follows from the value's size; U+00E9 is below 0x800 and becomes C3 A9.
void AppendUtf8(std::string &out, char32_t ch)
{
    const auto put = [&](unsigned value) { out.push_back(static_cast<char>(value)); };
    if (ch < 0x80) {
        put(ch);
    } else if (ch < 0x800) {
        put(0xC0 | (ch >> 6));
        put(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        put(0xE0 | (ch >> 12));
        put(0x80 | ((ch >> 6) & 0x3F));
        put(0x80 | (ch & 0x3F));
    } else {
        put(0xF0 | (ch >> 18));
        put(0x80 | ((ch >> 12) & 0x3F));
        put(0x80 | ((ch >> 6) & 0x3F));
        put(0x80 | (ch & 0x3F));
    }
}

} // namespace kelvra
