// MMathJax: the markup languages of the online service's math text. The
// shared helpers and tables of the class join it here as they are built.
#pragma once

class MMathJax
{
public:
    // TeX between "\(" and "\)", AsciiMath between two grave accents, or per
    // object whichever delimited form is shorter (TeX when not longer).
    enum Type : int
    {
        TeX = 0,
        AsciiMath = 1,
        Shortest = 2,
    };
};
