// MElementStyle: colour, line thickness and line-style code of one drawing
// element, and the pen and brush it draws with. Colours cross interfaces as
// 0x00BBGGRR with a separate alpha.
//
// Style code: bits 0-3 dash (0 solid, 1 dash, 2 dot, 3 dash-dot,
// 4 dash-dot-dot, 7 long dash), bits 8-11 cap (0 round, 1 square, 2 flat),
// bits 12-15 join (0 round, 1 bevel, 2 miter). The short codes -1 to 4 and 7
// widen to full codes; any other value is kept as given.
#pragma once

#include <QBrush>
#include <QColor>
#include <QPen>

#include "foundation/CObject.h"

class MElementStyle : public CObject
{
    DV_DECLARE_SERIAL(MElementStyle)

public:
    MElementStyle();
    MElementStyle(unsigned int color, int thickness, int style);
    MElementStyle(QColor const& color, int thickness, int style);
    MElementStyle(MElementStyle const& other);
    MElementStyle& operator=(MElementStyle const& other);
    ~MElementStyle() override;

    // Back to opaque black, thickness 10, code 0x2000.
    void init();
    void reset() { init(); }

    void setColor(int color, int alpha);
    void setColor(QColor const& color);
    void setStyle(int style);
    void setThickness(int thickness) { m_thickness = thickness; }
    void scaleThickness(double factor);

    QColor const& color() const { return m_color; }
    // 0x00BBGGRR
    unsigned int colorRef() const;
    int thickness() const { return m_thickness; }
    int style() const { return m_style; }

    // The pen to draw with; a width above 0 replaces the thickness. The
    // user's line-thickness factor applies to either.
    QPen getPen(int width = 0);
    QBrush getBrush();

    bool operator==(MElementStyle const& o) const;
    bool operator!=(MElementStyle const& o) const { return !(*this == o); }

    CString printColor() const;
    CString printLineStyle() const;
    CString print() const;

    void Serialize(CArchive& ar) override;

    // The role styles that mark construction work, arcs, answers and
    // auxiliary lines.
    static MElementStyle workStyle();
    static MElementStyle arcStyle();
    static MElementStyle answerStyle();
    static MElementStyle auxiliaryStyle();

    // A short code widened to its full code.
    static int widenStyle(int style);

private:
    QColor m_color;
    int m_thickness = 10;
    int m_style = 0x2000;
    QPen m_pen;
    QBrush m_brush;
};
