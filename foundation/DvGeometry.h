// Plain geometry values of the portable dv layer.
#pragma once

namespace dv {

struct PointF
{
    double x = 0;
    double y = 0;
};

struct RectF
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

struct Size
{
    int width = 0;
    int height = 0;
};

struct SizeF
{
    double width = 0;
    double height = 0;
};

struct MarginsF
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

} // namespace dv
