// The layout of a question's text, pictures and choices is not part of this
// build; asking for it is an error rather than a drawing of nothing.
#include <stdexcept>

#include "generator/MExpQuestion.h"

CSize MExpQuestion::DCOutputQuestion(DvPainter*, CPoint&, int, int, int)
{
    throw std::logic_error("MExpQuestion::DCOutputQuestion: question layout is not available");
}

CSize MExpQuestion::DCOutputAnswer(DvPainter*, CPoint&, int)
{
    throw std::logic_error("MExpQuestion::DCOutputAnswer: question layout is not available");
}
