#include "output/painting/DvXmlText.h"

QString dvXmlAllowedText(QString const& text)
{
    QString out;
    out.reserve(text.size());
    qsizetype const n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char16_t const c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 < n && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
                out.append(text.at(i));
                out.append(text.at(i + 1));
                ++i;
            }
            continue;
        }
        if (QChar::isLowSurrogate(c))
            continue;
        if (c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D)
            continue;
        if (c == 0xFFFE || c == 0xFFFF)
            continue;
        out.append(text.at(i));
    }
    return out;
}
