#include "forms/DvWidget.h"

#include <QRegularExpression>

QDate DvWidget::dateFromIso(QString const& text)
{
    // Strict: the toolkit's own ISO reader also takes other separators and a
    // trailing time.
    static QRegularExpression const iso(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})$"));
    QRegularExpressionMatch const m = iso.match(text);
    return m.hasMatch() ? QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt())
                        : QDate();
}

void DvWidget::setDateIso(QString const& text)
{
    setDate(dateFromIso(text));
}

QString DvWidget::colorName() const
{
    return color().name(QColor::HexRgb);
}

void DvWidget::setColorName(QString const& text)
{
    setColor(QColor::fromString(text));
}
