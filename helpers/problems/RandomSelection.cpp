#include "helpers/problems/RandomSelection.h"

#include "helpers/problems/RandomSource.h"

#include <utility>

void scramble(int* values, int n)
{
    if (n < 2)
        return;
    for (int i = 0; i <= n - 2; ++i)
        std::swap(values[i], values[getStdRandom(i, n - 1, 0)]);
}
