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
    bool operator==(RectF const&) const = default;
};

// A rectangle of device pixels.
struct Rect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(Rect const&) const = default;
};

struct Size
{
    int width = 0;
    int height = 0;
    bool operator==(Size const&) const = default;
};

struct SizeF
{
    double width = 0;
    double height = 0;
    bool operator==(SizeF const&) const = default;
};

struct MarginsF
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    bool operator==(MarginsF const&) const = default;
};

struct Margins
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(Margins const&) const = default;
};

} // namespace dv
