#include "geometry/elements/MElementStyle.h"

#include "app/MGlobalObject.h"
#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "geometry/elements/GeometryBounds.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/TextFormat.h"

DV_IMPLEMENT_SERIAL(MElementStyle, "CObject", 1)

namespace {

QColor fromColorRef(unsigned int c, int alpha)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF), alpha);
}

struct NamedColor
{
    char const* name;
    int r, g, b;
};

constexpr NamedColor kNamedColors[] = {
    {"Black", 0, 0, 0},        {"Red", 255, 0, 0},          {"DarkGreen", 0, 170, 0},
    {"Green", 0, 255, 0},      {"Yellow", 253, 242, 3},     {"DarkRed", 240, 5, 5},
    {"VeryDarkRed", 200, 15, 15}, {"Orange", 253, 181, 42}, {"DarkGray", 50, 50, 50},
    {"Gray", 150, 150, 150},   {"DarkBlue", 0, 0, 170},     {"Blue", 0, 0, 255},
    {"White", 255, 255, 255},
};

} // namespace

MElementStyle::MElementStyle()
{
    init();
}

MElementStyle::MElementStyle(unsigned int color, int thickness, int style)
    : m_color(fromColorRef(color, 255)), m_thickness(thickness), m_style(widenStyle(style)),
      m_pen(m_color), m_brush(m_color, Qt::SolidPattern)
{
}

MElementStyle::MElementStyle(QColor const& color, int thickness, int style)
    : m_color(color), m_thickness(thickness), m_style(widenStyle(style)), m_pen(m_color),
      m_brush(m_color, Qt::SolidPattern)
{
}

MElementStyle::MElementStyle(MElementStyle const& other)
    : CObject(), m_color(other.m_color), m_thickness(other.m_thickness), m_style(other.m_style),
      m_pen(other.m_pen), m_brush(other.m_brush)
{
}

MElementStyle& MElementStyle::operator=(MElementStyle const& other)
{
    if (this == &other)
        return *this;
    m_color = other.m_color;
    m_thickness = other.m_thickness;
    m_style = other.m_style;
    m_pen = other.m_pen;
    m_brush = other.m_brush;
    return *this;
}

MElementStyle::~MElementStyle() = default;

void MElementStyle::init()
{
    m_color = QColor(0, 0, 0, 255);
    m_thickness = 10;
    m_style = 0x2000;
    m_pen = QPen(m_color);
    m_brush = QBrush(m_color, Qt::SolidPattern);
}

int MElementStyle::widenStyle(int style)
{
    switch (style) {
    case -1: return 0x2000;
    case 0: return 0x2200;
    case 1: return 0x2201;
    case 2: return 0x2202;
    case 3: return 0x2203;
    case 4: return 0x2204;
    case 7: return 0x2207;
    default: return style;
    }
}

void MElementStyle::setColor(int color, int alpha)
{
    m_color = fromColorRef(static_cast<unsigned int>(color), alpha);
}

void MElementStyle::setColor(QColor const& color)
{
    m_color = color;
}

void MElementStyle::setStyle(int style)
{
    m_style = widenStyle(style);
}

void MElementStyle::scaleThickness(double factor)
{
    m_thickness = roundToInt(factor * m_thickness);
}

unsigned int MElementStyle::colorRef() const
{
    return unsigned(m_color.red()) | (unsigned(m_color.green()) << 8)
           | (unsigned(m_color.blue()) << 16);
}

QPen MElementStyle::getPen(int width)
{
    if (width <= 0)
        width = m_thickness;
    m_pen.setWidth(truncBound(width * g.m_prefs.m_lineThickness));
    m_pen.setColor(m_color);

    int code = m_style;
    int const dash = code & 0xF;
    // Short dashes look wrong with square ends; dash-dot and long dash keep them.
    if ((code & 0xF00) == 0x100 && (dash == 1 || dash == 2 || dash == 4))
        code = (code & ~0xF00) | 0x200;

    if (!(code & 0x8)) {
        switch (dash) {
        case 0: m_pen.setStyle(Qt::SolidLine); break;
        case 1: m_pen.setStyle(Qt::DashLine); break;
        case 2: m_pen.setStyle(Qt::DotLine); break;
        case 3: m_pen.setStyle(Qt::DashDotLine); break;
        case 4: m_pen.setStyle(Qt::DashDotDotLine); break;
        case 7: m_pen.setDashPattern({5, 4}); break;
        default: break;
        }
    }
    switch (code & 0xF00) {
    case 0x200: m_pen.setCapStyle(Qt::FlatCap); break;
    case 0x100: m_pen.setCapStyle(Qt::SquareCap); break;
    case 0x000: m_pen.setCapStyle(Qt::RoundCap); break;
    default: break;
    }
    switch (code & 0xF000) {
    case 0x0000: m_pen.setJoinStyle(Qt::RoundJoin); break;
    case 0x1000: m_pen.setJoinStyle(Qt::BevelJoin); break;
    case 0x2000: m_pen.setJoinStyle(Qt::MiterJoin); break;
    default: break;
    }
    return m_pen;
}

QBrush MElementStyle::getBrush()
{
    m_brush.setColor(m_color);
    m_brush.setStyle(Qt::SolidPattern);
    return m_brush;
}

bool MElementStyle::operator==(MElementStyle const& o) const
{
    return m_color.red() == o.m_color.red() && m_color.green() == o.m_color.green()
           && m_color.blue() == o.m_color.blue() && m_color.alpha() == o.m_color.alpha()
           && m_thickness == o.m_thickness && m_style == o.m_style;
}

CString MElementStyle::printColor() const
{
    if (m_color.alpha() == 255) {
        for (NamedColor const& c : kNamedColors) {
            if (m_color.red() == c.r && m_color.green() == c.g && m_color.blue() == c.b)
                return CString(c.name);
        }
    }
    return formatString("RGBA(%i, %i, %i, %i)", m_color.red(), m_color.green(), m_color.blue(),
                        m_color.alpha());
}

CString MElementStyle::printLineStyle() const
{
    char const* dash = "Style?";
    if (!(m_style & 0x8)) {
        switch (m_style & 0xF) {
        case 0: dash = "Solid"; break;
        case 1: dash = "Dash"; break;
        case 2: dash = "Dot"; break;
        case 3: dash = "DashDot"; break;
        case 4: dash = "DashDotDot"; break;
        case 7: dash = "BigDash"; break;
        default: break;
        }
    }
    char const* join = "Join?";
    switch (m_style & 0xF000) {
    case 0x0000: join = "Round"; break;
    case 0x1000: join = "Bevel"; break;
    case 0x2000: join = "Miter"; break;
    default: break;
    }
    char const* cap = "Endcap?";
    switch (m_style & 0xF00) {
    case 0x000: cap = "Round"; break;
    case 0x100: cap = "Square"; break;
    case 0x200: cap = "Flat"; break;
    default: break;
    }
    return formatString("%s-%s-%s", dash, join, cap);
}

CString MElementStyle::print() const
{
    return formatString("%i x %s x %s", m_thickness, static_cast<char const*>(printColor()),
                        static_cast<char const*>(printLineStyle()));
}

void MElementStyle::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << 2u << colorRef() << m_thickness << m_style << unsigned(m_color.alpha());
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version > 2)
        throwLoadingFutureVersionException();
    unsigned color = 0;
    int thickness = 0;
    int style = 0;
    ar >> color >> thickness >> style;
    unsigned alpha = 255;
    if (version >= 2)
        ar >> alpha;
    m_color = fromColorRef(color, alpha > 255 ? 255 : int(alpha));
    m_thickness = thickness;
    m_style = style;
}

MElementStyle MElementStyle::workStyle()
{
    return MElementStyle(0xFF3232u, 10, 1);
}

MElementStyle MElementStyle::arcStyle()
{
    return MElementStyle(0xFF3232u, 10, 0);
}

MElementStyle MElementStyle::answerStyle()
{
    return MElementStyle(0x0000C8u, 15, 0);
}

MElementStyle MElementStyle::auxiliaryStyle()
{
    return MElementStyle(0xFA2D2Du, 10, 0);
}
