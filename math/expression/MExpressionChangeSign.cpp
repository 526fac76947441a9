// Negating a whole expression and bringing it back to a written form.
#include "math/expression/MExpression.h"

void MExpression::changeSign(int mode, MSimplificationOptions* options)
{
    *this *= MExpression(-1L);
    simplifyExpression(mode, options, 0);
}
