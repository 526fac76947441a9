#include "document/MHeading.h"

#include <QColor>
#include <QCoreApplication>
#include <QDate>
#include <QFont>

#include "app/MGlobalObject.h"
#include "document/MDocument.h"
#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "foundation/MSerializeHelper.h"
#include "helpers/problems/DataGuards.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

DV_IMPLEMENT_SERIAL(MHeading, "CObject", 1)

namespace {

constexpr unsigned kSchema = 1;
// Space below the heading's last line.
constexpr int kBottomGap = 180;
constexpr int kCopyrightPixelSize = 140;
constexpr int kCopyrightGap = kCopyrightPixelSize + 50;

// Empty texts and texts that read like a copyright claim take no space.
bool passes(CString const& text)
{
    return !text.IsEmpty() && !containsCopyrightLanguage(text);
}

void appendField(QString& line, CString const& label, int underscores)
{
    if (!line.isEmpty())
        line += QStringLiteral("  ");
    line += QString(label) + QString(underscores, QLatin1Char('_'));
}

} // namespace

void MHeading::init()
{
    *this = g.m_prefs.getHeading();
    // The fixed switches of a heading made from scratch.
    includeName = true;
    includeDate = true;
    includePeriod = true;
    includeAdditional = false;
    includeVersion = true;
}

bool MHeading::operator==(MHeading const& o) const
{
    return subtitle == o.subtitle && title == o.title && nameLabel == o.nameLabel
        && dateLabel == o.dateLabel && periodLabel == o.periodLabel
        && additionalLabel == o.additionalLabel && version == o.version
        && includeName == o.includeName && includeDate == o.includeDate
        && includePeriod == o.includePeriod && includeAdditional == o.includeAdditional
        && includeVersion == o.includeVersion;
}

namespace {

// The keyed values of a heading record, in their stored order.
template <class Heading, class Visit>
void eachValue(Heading& h, Visit visit)
{
    visit("Subtitle", h.subtitle);
    visit("Title", h.title);
    visit("NameLabel", h.nameLabel);
    visit("DateLabel", h.dateLabel);
    visit("PeriodLabel", h.periodLabel);
    visit("AdditionalLabel", h.additionalLabel);
    visit("Version", h.version);
    visit("IncludeName", h.includeName);
    visit("IncludeDate", h.includeDate);
    visit("IncludePeriod", h.includePeriod);
    visit("IncludeAdditional", h.includeAdditional);
    visit("IncludeVersion", h.includeVersion);
}

} // namespace

void MHeading::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        MSerializeHelper helper;
        eachValue(*this, [&](char const* key, auto const& value) { helper.addValue(key, value); });
        ar << kSchema;
        helper.store(ar);
        return;
    }
    int schema = 0;
    ar >> schema;
    if (schema > int(kSchema))
        throwLoadingFutureVersionException();
    MSerializeHelper helper;
    helper.load(ar);
    eachValue(*this, [&](char const* key, auto& value) { helper.getValue(key, value); });
}

MTextSize MHeading::PDOutput(DvPainter* painter, CPoint& /*origin*/, int measureOnly)
{
    CRect const usable = g.m_doc.getUsablePageRect();
    int const L = usable.left;
    int const T = usable.top;
    int const R = usable.right;
    QFont const base = *setBaseFont();
    QFont const headingFont = getHeadingFont();

    painter->save();
    int maxX = L;
    int minY = T;
    auto extend = [&](CPoint const& at, MTextSize const& size) {
        maxX = std::max(maxX, at.x);
        minY = std::min<int>(minY, at.y - int(size.descent()));
    };

    // Left: the subtitle, then the title three subtitle lines below the top.
    MTextSize s1;
    bool const hasSubtitle = passes(subtitle);
    if (hasSubtitle) {
        QString const text = QString(subtitle);
        CPoint cursor(L, T);
        s1 = appendToPD(painter, base, text, cursor, 1);
        cursor.y = T - int(s1.ascent());
        if (!measureOnly)
            appendToPD(painter, base, text, cursor, 0);
        extend(cursor, s1);
    }
    bool const hasTitle = passes(title);
    int titleBaseline = 0;
    if (hasTitle) {
        QString const text = QString(title);
        CPoint cursor(L, minY);
        MTextSize const s2 = appendToPD(painter, headingFont, text, cursor, 1);
        cursor.y = minY - int(s2.ascent());
        if (hasSubtitle)
            cursor.y += int(s2.height() - 2 * s1.height());
        titleBaseline = cursor.y;
        if (!measureOnly)
            appendToPD(painter, headingFont, text, cursor, 0);
        extend(cursor, s2);
    }

    // Right: line A (name, version identifier), then line B (date, period,
    // additional field) two of its line heights lower when A is there.
    QString lineA;
    if (includeName && passes(nameLabel))
        appendField(lineA, nameLabel, 35);
    if (includeVersion) {
        if (!lineA.isEmpty())
            lineA += QStringLiteral("  ");
        lineA += QCoreApplication::translate("Assignment heading", "ID: %1", "Version identifier")
                     .arg(version);
    }
    MTextSize sa;
    if (!lineA.isEmpty()) {
        CPoint cursor(R, T);
        sa = appendToPD(painter, base, lineA, cursor, 1);
        cursor = CPoint(R - int(sa.width()), T - int(sa.ascent()));
        if (!measureOnly)
            appendToPD(painter, base, lineA, cursor, 0);
        extend(cursor, sa);
    }
    QString lineB;
    if (includeDate && passes(dateLabel))
        appendField(lineB, dateLabel, 16);
    if (includePeriod && passes(periodLabel))
        appendField(lineB, periodLabel, 4);
    if (includeAdditional && passes(additionalLabel))
        appendField(lineB, additionalLabel, 6);
    MTextSize sb;
    if (!lineB.isEmpty()) {
        CPoint cursor(R, T);
        sb = appendToPD(painter, base, lineB, cursor, 1);
        cursor = CPoint(R - int(sb.width()), T - int(sb.ascent()));
        if (!lineA.isEmpty())
            cursor.y -= int(2 * sb.height());
        if (!measureOnly)
            appendToPD(painter, base, lineB, cursor, 0);
        extend(cursor, sb);
    }

    // A file copy carries the maker's line, its letters mixed with white
    // filler so that it cannot simply be copied out of the file.
    if (!measureOnly && isPrintingToFile(painter)) {
        QString const text
            = QCoreApplication::translate("Assignment heading", "Copyright %1 Dravo Software")
                  .arg(QDate::currentDate().year());
        QFont small = base;
        small.setPixelSize(kCopyrightPixelSize);
        QColor const ink(Qt::black);
        QColor const filler(Qt::white);
        if (hasSubtitle) {
            CPoint at(L, T - int(s1.ascent()) - kCopyrightGap);
            appendWithHiddenCharsToPD(painter, small, text, at, ink, filler);
        } else if (hasTitle) {
            CPoint at(L, titleBaseline - kCopyrightGap);
            appendWithHiddenCharsToPD(painter, small, text, at, ink, filler);
        } else if (!lineA.isEmpty() || !lineB.isEmpty()) {
            long const ascent = !lineA.isEmpty() ? sa.ascent() : sb.ascent();
            CPoint at(R, T - int(ascent) - kCopyrightGap - 10);
            appendWithHiddenCharsToPDRightAligned(painter, small, text, at, ink, filler);
        } else {
            CPoint at(L, T - kCopyrightGap);
            appendWithHiddenCharsToPD(painter, small, text, at, ink, filler);
        }
    }

    painter->restore();
    return MTextSize(maxX - L, T - minY + kBottomGap, 0);
}
