// Making a holder from typed text, splitting text holders for word wrap, and
// finding the function to graph.
#include <QFont>
#include <QList>
#include <cstdlib>

#include "foundation/CRect.h"
#include "helpers/geometry/TrigHelpers.h"
#include "math/objects/MApproximation.h"
#include "math/objects/MCompoundInequality.h"
#include "math/objects/MEquation.h"
#include "math/expression/MExpression.h"
#include "math/objects/MInequality.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MOrderedNTuple.h"
#include "math/objects/MOrderedPair.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/MFancyText.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

namespace {

// Parses and simplifies one side; false when the text is no valid math.
bool parseSide(CString const& text, MExpression& out)
{
    out = MExpression(static_cast<char const*>(text));
    if (!out.isCompletelyValid())
        return false;
    out.simplifyExpression(605, nullptr, 0);
    return true;
}

// "found" means at a position above 0: an operator at the very start does
// not count.
int findAfterStart(CString const& s, char const* what)
{
    return s.Find(what, 1);
}

// The next blank or line feed at or after from; the length when none.
int nextBreak(CString const& text, int from)
{
    for (int i = from < 0 ? 0 : from; i < text.GetLength(); ++i) {
        if (text[i] == ' ' || text[i] == '\n')
            return i;
    }
    return text.GetLength();
}

} // namespace

void MMathObject::autoDetect(CString text)
{
    resetObject();
    if (text.IsEmpty() || text == "[") {
        m_nKind = Text;
        m_pString = new CString(text);
        return;
    }
    CString w = text;
    // The brackets of a math block come off as a pair: a closing bracket
    // alone ends a subscript (x_[n+1]).
    if (w.GetLength() > 0 && w[0] == '[') {
        w = w.Mid(1);
        if (w.GetLength() > 0 && w[w.GetLength() - 1] == ']')
            w = w.Left(w.GetLength() - 1);
    }
    w.Replace("\r\n", "");
    w.Remove('\n');
    w.Remove('\t');
    CString const s = w;
    w.Remove(' ');

    bool tryExpression = false;
    int p = findAfterStart(w, "~=");
    if (p <= 0)
        p = findAfterStart(w, "=~");
    if (p > 0) {
        MExpression left;
        MExpression right;
        if (parseSide(w.Left(p), left) && parseSide(w.Mid(p + 2), right)) {
            m_nKind = Approximation;
            m_pApproximation = new MApproximation(left, right);
            return;
        }
        tryExpression = true;
    } else if (w.FindOneOf("<>") > 0) {
        // "<>" is the not-equal sign of a single inequality, never a chain.
        MCompoundInequality compound(s);
        if (compound.isValid() && s.Find("<>") < 0 && !compound.containsIllegalExpression()) {
            m_nKind = CompoundInequality;
            m_pCompoundInequality = new MCompoundInequality(compound);
            return;
        }
        MInequality inequality(static_cast<char const*>(s));
        if (inequality.isValid() && !inequality.containsIllegalExpression()) {
            m_nKind = Inequality;
            m_pInequality = new MInequality(inequality);
            return;
        }
        tryExpression = true;
    } else if (findAfterStart(w, "=") <= 0) {
        if (findAfterStart(w, ",") > 0 && detectOrderedPairOrTuple(w))
            return;
        tryExpression = true;
    } else {
        for (int eq = w.Find('=', 1); eq > 0; eq = w.Find('=', eq + 1)) {
            MExpression left;
            MExpression right;
            if (parseSide(w.Left(eq), left) && parseSide(w.Mid(eq + 1), right)) {
                m_nKind = Equation;
                m_pEquation = new MEquation(left, right);
                return;
            }
        }
        tryExpression = true;
    }

    if (tryExpression) {
        MExpression e(static_cast<char const*>(s));
        e.simplifyExpression(605, nullptr, 0);
        if (e.isCompletelyValid()) {
            m_nKind = Expression;
            m_pExpression = new MExpression(e);
            return;
        }
    }
    // Unreadable math stays visible, as typed, in the error style, and can
    // be corrected by hand.
    m_nKind = FancyText;
    m_pFancyText = new MFancyText(MFancyText::formatAsError(text));
}

MMathObject* autoMathObject(CString text)
{
    auto* m = new MMathObject;
    m->autoDetect(text);
    return m;
}

int MMathObject::detectOrderedPairOrTuple(CString text)
{
    if (hasGlobalParen(text)) {
        text = text.Mid(1);
        if (text.GetLength() > 0 && text[text.GetLength() - 1] == ')')
            text = text.Left(text.GetLength() - 1);
    }
    if (text.IsEmpty())
        return 0;
    int paren = 0;
    int bracket = 0;
    QList<int> separators;
    for (int i = 0; i < text.GetLength(); ++i) {
        char const c = text[i];
        if (c == '(')
            ++paren;
        else if (c == ')')
            --paren;
        else if (c == '[')
            ++bracket;
        else if (c == ']')
            --bracket;
        else if (c == ',' && paren == 0 && bracket == 0)
            separators.append(i);
        if (paren < 0 || bracket < 0)
            return 0;
    }
    if (separators.isEmpty() || paren != 0 || bracket != 0)
        return 0;
    QList<MExpression> coordinates;
    int start = 0;
    separators.append(text.GetLength());
    for (int end : separators) {
        MExpression e;
        if (!parseSide(text.Mid(start, end - start), e))
            return 0;
        coordinates.append(e);
        start = end + 1;
    }
    resetObject();
    if (coordinates.size() == 2) {
        m_nKind = OrderedPair;
        m_pOrderedPair = new MOrderedPair(coordinates[0], coordinates[1]);
        return 1;
    }
    m_nKind = OrderedNTuple;
    m_pOrderedNTuple = new MOrderedNTuple;
    m_pOrderedNTuple->setSize(int(coordinates.size()));
    for (int i = 0; i < coordinates.size(); ++i)
        m_pOrderedNTuple->setCoordinate(i, coordinates[i]);
    return 1;
}

int MMathObject::split(int maxWidth, MMathObject*& first, MMathObject*& rest, int breakFirstWord)
{
    first = nullptr;
    rest = nullptr;
    DvPainter measure{DvPainter::MeasureTag{}};
    prepareOutputPD(&measure, 0, 1.0);
    CPoint origin(0, 0);
    if (PDOutput(&measure, origin, 1).width() < maxWidth) {
        first = new MMathObject(*this);
        return 1;
    }
    CString t;
    QFont font;
    if (m_nKind == Text && m_pString) {
        t = *m_pString;
        // Measured in the font the text is drawn in, its own style included.
        font = *setBaseFont();
        if (!baseFontSizeIsNormal() || m_nTextBoldness > 400 || m_bItalic || m_bUnderlined) {
            font.setWeight(m_nTextBoldness > 400 ? QFont::Bold : QFont::Normal);
            font.setItalic(m_bItalic != 0);
            font.setUnderline(m_bUnderlined != 0);
            if (!baseFontSizeIsNormal())
                font.setPixelSize(drawingPixelSize());
        }
    } else if (m_nKind == FancyText && m_pFancyText) {
        // Styled text is drawn in its own font whatever the holder says.
        t = m_pFancyText->getText();
        font = m_pFancyText->getFont();
    } else {
        return 0;
    }
    int pos = breakFirstWord > 0 ? nextBreak(t, 0) : 0;
    for (;;) {
        int const e = nextBreak(t, pos + 1);
        CPoint at(0, 0);
        MTextSize const size = appendToPD(&measure, font, t.Left(e).toUnicode(), at, 1);
        if (size.width() > maxWidth || e >= t.GetLength())
            break;
        pos = e;
    }
    if (pos == 0)
        return 0;
    // Both parts keep the holder's style, as the uncut copy above does, and
    // the pieces of styled text keep its own style too.
    auto piece = [this](CString const& text) {
        MMathObject* part = nullptr;
        if (m_nKind == Text) {
            part = new MMathObject(text);
        } else {
            MFancyText styled(*m_pFancyText);
            styled.setText(text);
            part = new MMathObject(styled);
        }
        part->copyAttributes(*this);
        return part;
    };
    first = piece(t.Left(pos));
    CString const after = t.Mid(pos + 1);
    if (!after.IsEmpty())
        rest = piece(after);
    return 1;
}

bool MMathObject::isString(CString const& s, int caseSensitive) const
{
    CString const* text = nullptr;
    if (m_nKind == Text)
        text = m_pString;
    else if (m_nKind == FancyText && m_pFancyText)
        text = &m_pFancyText->getText();
    if (!text)
        return false;
    return caseSensitive ? *text == s : text->CompareNoCase(s) == 0;
}

int MMathObject::determineGraphingExpression(MExpression& out, int& role, CString* error)
{
    if (m_nKind == Expression && m_pExpression) {
        if (m_pExpression->getVar() == 'y') {
            out = *m_pExpression;
            role = 0;
            return 1;
        }
        if (m_pExpression->countVars(1, 1) <= 1) {
            out = *m_pExpression;
            role = 1;
            return 1;
        }
        if (error)
            *error = "Too many variables";
        return 0;
    }
    if (m_nKind != Equation || !m_pEquation)
        return 0;
    MExpression const& left = m_pEquation->m_Left;
    MExpression const& right = m_pEquation->m_Right;
    struct Rule {
        char letter;
        bool letterOnLeft;
        int role;
    };
    static Rule const rules[] = {
        {'y', true, 1}, {'Y', true, 1}, {'y', false, 1}, {'Y', false, 1},
        {'x', true, 0}, {'X', true, 0}, {'x', false, 0}, {'X', false, 0},
    };
    for (Rule const& r : rules) {
        char const name[2] = {r.letter, 0};
        MExpression const letter(name);
        MExpression const& isolated = r.letterOnLeft ? left : right;
        MExpression const& other = r.letterOnLeft ? right : left;
        if (isolated == letter && !other.hasVar(r.letter)) {
            out = other;
            role = r.role;
            return 1;
        }
    }
    if (error)
        *error = "Isolate x or y on one side";
    return 0;
}
