// Independent checks of generated order-of-operations questions: the answer
// is recomputed from the printed problem (with the "; use" values put in),
// and the texts, sizes, signs and choices are checked against the options.
#pragma once

#include <QString>

#include <functional>

#include "topics/beginning-algebra/MOrderOfOpOptionsRecord.h"

class MExpQuestion;
class MGenerator;

struct OrderOfOpCorner
{
    char const* name;
    std::function<void(MOrderOfOpOptionsRecord&)> apply;
};

// The presets and the corners of the options: numeric and algebraic, the
// three number formats, negatives avoided or not, fewest and most
// operations, smallest and largest numbers.
QList<OrderOfOpCorner> orderOfOpCorners();

// The problems found, one line each; empty when the question passes.
QStringList checkOrderOfOpQuestion(MExpQuestion const& q, MOrderOfOpOptionsRecord const& o);

// What the student sees of the question: its text as AsciiMath.
QString printedQuestion(MExpQuestion const& q);
