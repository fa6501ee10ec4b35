/*
 * Turns typed characters into forms that compare reliably. The numeric filter and the integer
 * reader both pass their text through asciiDigits first, so a digit or minus form added to the two
 * helpers reaches both.
 */
#include "typedinput.h"

namespace kelvara::typed {

namespace {
// The value of a decimal digit of the three inputs, or -1.
int digitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= 0x0966 && u <= 0x096F) // Devanagari
        return u - 0x0966;
    if (u >= 0xFF10 && u <= 0xFF19) // full-width
        return u - 0xFF10;
    return -1;
}
bool isMinus(QChar c) { return c == u'-' || c == QChar(0x2212) || c == QChar(0xFF0D); }
} // namespace

QString asciiDigits(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // Each character yields exactly one, so length and positions stay the same: U+096B gives
    // 0x096B - 0x0966 = 5 and becomes '5'.
    for (QChar c : text) {
        const int d = digitValue(c);
        out.append(d >= 0 ? QChar(u'0' + d) : isMinus(c) ? QChar(u'-') : c);
    }
    return out;
}

QString numericOnly(const QString &text)
{
    QString out;
    for (QChar c : asciiDigits(text))
        if (c.isDigit() || c == u'-')
            out.append(c);
    return out;
}

std::optional<int> parseInteger(const QString &text)
{
    bool ok = false;
    const int v = asciiDigits(text).trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(v) : std::nullopt;
}

QString normalisedWord(const QString &text)
{
    return text.trimmed().normalized(QString::NormalizationForm_C).toLower();
}

} // namespace kelvara::typed
