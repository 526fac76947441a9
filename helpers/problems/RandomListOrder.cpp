// Random orders of math lists, joined into one list with separators.
#include "helpers/problems/RandomSelection.h"

#include "helpers/problems/RandomSource.h"
#include "math/numbers/MMathObject.h"
#include "output/typesetting/MMathList.h"

#include <cstdlib>
#include <vector>

namespace {

constexpr int kWrapWidth = 2016000;

MMathObject separator(bool lineBreak)
{
    return MMathObject(lineBreak ? "\n" : ",  ");
}

} // namespace

MMathList randomlyOrderLists(MMathList const* lists, int count, int perLine, int shuffle)
{
    MMathList joined;
    if (count < 1)
        return joined;
    std::vector<int> order(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        order[static_cast<std::size_t>(i)] = i;
    if (shuffle && count > 1)
        scramble(order.data(), count);
    for (int k = 0; k < count; ++k) {
        joined.append(lists[order[static_cast<std::size_t>(k)]]);
        if (k + 1 < count)
            joined.append(separator(perLine > 0 && (k + 1) % perLine == 0));
    }
    if (perLine > 0 && perLine < count)
        joined.applyWordWrap(kWrapWidth, nullptr);
    return joined;
}

MMathList randomlyOrderLists(MMathList const& a, MMathList const& b, int perLine, int shuffle)
{
    // The draw is made whether or not the order is used.
    bool const swapped = rand() % 100 >= 50 && shuffle;
    MMathList joined(swapped ? b : a);
    joined.append(separator(perLine == 1));
    joined.append(swapped ? a : b);
    return joined;
}

MMathList randomlyOrderLists(MMathList const& a, MMathList const& b, MMathList const& c,
                             int perLine, int shuffle)
{
    int const r = rand() % 6;
    static constexpr int orders[6][3] = {
        { 0, 1, 2 }, { 0, 2, 1 }, { 1, 0, 2 }, { 1, 2, 0 }, { 2, 0, 1 }, { 2, 1, 0 },
    };
    MMathList const* lists[3] = { &a, &b, &c };
    int const* order = orders[shuffle ? r : 0];
    MMathList joined(*lists[order[0]]);
    joined.append(separator(perLine == 1));
    joined.append(*lists[order[1]]);
    joined.append(separator(perLine == 1 || perLine == 2));
    joined.append(*lists[order[2]]);
    return joined;
}
