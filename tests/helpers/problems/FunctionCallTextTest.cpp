#include <gtest/gtest.h>

#include "foundation/CPtrList.h"
#include "foundation/CString.h"
#include "helpers/problems/FunctionCallText.h"

TEST(FunctionCallText, SplitsArguments)
{
    struct Case
    {
        char const* call;
        std::vector<std::string> args;
        char const* error;
    } const cases[] = {
        {"  f(a, [b,c], g(d,e), \"h,i\")  ", {"a", " [b,c]", " g(d,e)", " \"h,i\""}, ""},
        {"f(x)", {"x"}, ""},
        {"f", {}, ""},
        {"f()", {}, "Two commas with nothing between them"},
        {"f(1,,2)", {}, "Two commas with nothing between them"},
        {"f(1,)", {}, "Two commas with nothing between them"},
    };
    for (Case const& c : cases) {
        CStringArray args;
        CString error("old");
        parseFunctionArgumentsStr(CString(c.call), args, error);
        EXPECT_STREQ(error.data(), c.error) << c.call;
        ASSERT_EQ(args.GetSize(), int(c.args.size())) << c.call;
        for (int i = 0; i < args.GetSize(); ++i)
            EXPECT_EQ(std::string(args[i].data()), c.args[i]) << c.call;
    }
}
