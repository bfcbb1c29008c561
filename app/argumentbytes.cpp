#include "app/argumentbytes.h"

namespace {

constexpr char16_t kFirstStandIn = 0xDC80;
constexpr char16_t kLastStandIn = 0xDCFF;

// The length of the well-formed UTF-8 sequence at p (shortest form, no
// surrogates, nothing above U+10FFFF), or 0; its code point in code.
int Utf8Sequence(const unsigned char *p, const unsigned char *end, char32_t &code)
{
    const unsigned lead = *p;
    int extra = 0;
    if (lead < 0x80U) {
        code = lead;
        return 1;
    }
    if (lead >= 0xC2U && lead <= 0xDFU) {
        extra = 1;
        code = lead & 0x1FU;
    } else if (lead >= 0xE0U && lead <= 0xEFU) {
        extra = 2;
        code = lead & 0x0FU;
    } else if (lead >= 0xF0U && lead <= 0xF4U) {
        extra = 3;
        code = lead & 0x07U;
    } else {
        return 0;
    }
    if (end - p <= extra)
        return 0;
    for (int i = 1; i <= extra; ++i) {
        if ((p[i] & 0xC0U) != 0x80U)
            return 0;
        code = (code << 6U) | (p[i] & 0x3FU);
    }
    const char32_t smallest = extra == 1 ? 0x80 : extra == 2 ? 0x800 : 0x10000;
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return extra + 1;
}

// Whether the unit at i stands in for a byte: a low surrogate of the
// stand-ins' range that is not the second half of a pair.
bool IsStandIn(const QString &text, qsizetype i)
{
    const char16_t unit = text.at(i).unicode();
    return unit >= kFirstStandIn && unit <= kLastStandIn &&
           (i == 0 || !text.at(i - 1).isHighSurrogate());
}

} // namespace

QString ArgumentFromSystem(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const unsigned char *end = p + bytes.size();
    while (p < end) {
        char32_t code = 0;
        const int length = Utf8Sequence(p, end, code);
        if (length == 0) {
            text += QChar(char16_t(0xDC00 | *p));
            ++p;
            continue;
        }
        text += QString::fromUcs4(&code, 1);
        p += length;
    }
    return text;
}

QByteArray ArgumentToSystem(const QString &argument)
{
    QByteArray bytes;
    bytes.reserve(argument.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i <= argument.size(); ++i) {
        const bool standIn = i < argument.size() && IsStandIn(argument, i);
        if (!standIn && i < argument.size())
            continue;
        bytes += argument.mid(start, i - start).toUtf8();
        if (standIn)
            bytes += char(argument.at(i).unicode() & 0xFFU);
        start = i + 1;
    }
    return bytes;
}

bool IsTextArgument(const QString &argument)
{
    for (qsizetype i = 0; i < argument.size(); ++i)
        if (IsStandIn(argument, i))
            return false;
    return true;
}

QString PrintableArgument(const QString &argument)
{
    QString printable;
    for (qsizetype i = 0; i < argument.size(); ++i) {
        const char16_t unit = argument.at(i).unicode();
        if (IsStandIn(argument, i) || unit < 0x20 || unit == 0x7F)
            printable +=
                QStringLiteral("\\x") +
                QString::number(unit & 0xFFU, 16).rightJustified(2, QLatin1Char('0')).toUpper();
        else
            printable += argument.at(i);
    }
    return printable;
}
