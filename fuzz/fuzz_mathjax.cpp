// fuzz-seeds: test_output
// fuzz-seconds: 30
// MathJax text of expressions from arbitrary bytes: the first byte picks the
// output options and notation preferences, the rest is expression text. A
// tree the check accepts must write without an error text and with balanced
// groups (TeX braces, AsciiMath parentheses); nothing may crash, hang or leak.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <QGuiApplication>

#include "app/MGlobalObject.h"
#include "foundation/CString.h"
#include "math/expression/MExpression.h"
#include "output/typesetting/MMathJax.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Notation limits in the text are math lists, which measure text.
    static QGuiApplication app(*argc, *argv);
    MMathJax::initMathJaxData();
    return 0;
}

namespace {

bool balanced(CString const& s, char open, char close)
{
    int depth = 0;
    for (int i = 0; i < s.GetLength(); ++i) {
        if (s[i] == open)
            ++depth;
        else if (s[i] == close && --depth < 0)
            return false;
    }
    return depth == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    if (size < 1 || size > 4096)
        return 0;
    unsigned const pick = data[0];
    std::string const text(reinterpret_cast<char const*>(data + 1), size - 1);
    MExpression e(text.c_str());
    e.setOutputOption(101 + int(pick % 3), 0);
    e.setOutputOption(201 + int((pick / 3) % 3), 0);
    e.setOutputOption((pick & 16) ? 301 : 302, 0);
    e.setOutputOption((pick & 32) ? 401 : 402, 0);
    g.m_prefs.m_greatIntStyle = MGreatestIntStyle::Type(1 + (pick >> 6) % 3);
    g.m_prefs.m_combinatoricsStyle = MCombinatoricsStyle::Type((pick >> 7) & 1);

    for (MMathJax::Type type : {MMathJax::TeX, MMathJax::AsciiMath}) {
        bool const can = e.canGetForMathJax(type);
        CString const s = e.getForMathJaxInsideMathOnly(type);
        e.canBeSurroundedBySimpleTexParen();
        e.hasShrinkingTeXCommand();
        if (!can)
            continue;
        if (s.Find("Illegal Expression") >= 0 || s.Find("Invalid Limit") >= 0)
            std::abort();
        if (type == MMathJax::TeX ? !balanced(s, '{', '}') : !balanced(s, '(', ')'))
            std::abort();
    }
    return 0;
}
