// Simplifying must not run out of stack on a worker thread of modest size:
// a quotient built over a common denominator cancels common factors, which
// simplifies its factors, whose sums are brought over a common denominator
// again, one round inside the other. DV_TEST_STACK_KB sets another stack
// size, to find what a build needs.
#include <gtest/gtest.h>

#include <pthread.h>

#include <cstdlib>
#include <string>

#include "foundation/CString.h"
#include "math/expression/MExpression.h"
#include "math/simplify/MSimplificationModes.h"

namespace {

struct StackRun
{
    char const* text = nullptr;
    bool equal = false;
    bool valid = false;
    std::string simplified;
};

void* simplifyOnThread(void* arg)
{
    auto* run = static_cast<StackRun*>(arg);
    MExpression const e(run->text);
    MExpression const copy(e);
    run->equal = copy == e;
    MExpression s(e);
    s.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    run->valid = s.getType() != MExpression::TypeInvalid;
    CString const printed = s.print();
    run->simplified.assign(printed.data(), static_cast<size_t>(printed.GetLength()));
    return nullptr;
}

// Runs the text's simplification on a thread with the given stack.
StackRun simplifyWithStack(char const* text, size_t stackBytes)
{
    StackRun run;
    run.text = text;
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, stackBytes);
    pthread_t thread;
    EXPECT_EQ(pthread_create(&thread, &attr, simplifyOnThread, &run), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
    return run;
}

size_t stackFromEnvironment(size_t fallback)
{
    char const* kb = std::getenv("DV_TEST_STACK_KB");
    return kb ? static_cast<size_t>(std::atol(kb)) * 1024 : fallback;
}

} // namespace

TEST(SimplifyStackDepth, NestedCommonDenominatorsFitASmallStack)
{
    StackRun const r = simplifyWithStack("eval(ix62.122^112e^^r+prti^xx,ra0g+5,5/+22^112e^D^5)",
                                    stackFromEnvironment(512 * 1024));
    EXPECT_TRUE(r.equal);
    EXPECT_TRUE(r.valid);
    EXPECT_FALSE(r.simplified.empty());
}
