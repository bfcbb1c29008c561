#include "app/argumentbytes.h"

#include "responsefile/utf8.h"

#include <string_view>

namespace {

constexpr char16_t kFirstStandIn = 0xDC80;
constexpr char16_t kLastStandIn = 0xDCFF;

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
    static constexpr std::string_view kSpelledReplacement = "\xEF\xBF\xBD";
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    QString text;
    text.reserve(bytes.size());
    std::size_t pos = 0;
    while (pos < view.size()) {
        const std::size_t start = pos;
        const char32_t code = kelvra::DecodeUtf8(view, pos);
        // A replacement character the bytes spell out is text; any other
        // stands for bytes that are not UTF-8, each kept as its stand-in.
        if (code == kelvra::kReplacementCharacter &&
            view.substr(start, pos - start) != kSpelledReplacement) {
            for (std::size_t i = start; i < pos; ++i)
                text += QChar(char16_t(0xDC00U | static_cast<unsigned char>(view[i])));
            continue;
        }
        text += QString::fromUcs4(&code, 1);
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
