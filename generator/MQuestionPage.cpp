#include "generator/MQuestionPage.h"

#include <atomic>

namespace {

std::atomic<int> s_usableHeight{0};
std::atomic<int> s_columns{2};

} // namespace

namespace MQuestionPage {

int usablePageHeight()
{
    return s_usableHeight.load(std::memory_order_relaxed);
}

void setUsablePageHeight(int twips)
{
    s_usableHeight.store(twips > 0 ? twips : 0, std::memory_order_relaxed);
}

int numColumns()
{
    return s_columns.load(std::memory_order_relaxed);
}

void setNumColumns(int n)
{
    if (n == 1 || n == 2)
        s_columns.store(n, std::memory_order_relaxed);
}

} // namespace MQuestionPage
