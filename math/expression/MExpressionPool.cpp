// Expression nodes come and go by the thousand in every simplification.
#include "math/expression/MExpression.h"

#include "foundation/DvBlockPool.h"

void* MExpression::operator new(std::size_t size)
{
    return dvTakeBlock(size);
}

void MExpression::operator delete(void* p, std::size_t size) noexcept
{
    dvGiveBlock(p, size);
}
