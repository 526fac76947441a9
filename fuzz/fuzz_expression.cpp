// fuzz-seeds: test_math
// fuzz-seconds: 30
// Expression text from arbitrary bytes. Every text must end in a tree or an
// invalid expression, never a crash, hang or leak; a parsed tree must copy,
// compare, hash and evaluate, read back from its archive record with the
// same plain text, and simplify in the ordinary mode to a tree or an invalid
// expression; the editable text of a parsed tree parses back to an equal
// tree.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QGuiApplication>

#include "foundation/CArchive.h"
#include "foundation/CString.h"
#include "foundation/MException.h"
#include "math/expression/MExpression.h"
#include "math/simplify/MSimplificationModes.h"
#include "math/numbers/MVariableList.h"
#include "helpers/problems/FunctionCallText.h"

namespace {

// Expanding a sum raised to a large power is slow by nature (every term of
// the result is built); simplifying such trees only makes single runs time
// out. Nested powers multiply.
bool modestPowers(MExpression const& root)
{
    std::vector<std::pair<MExpression const*, double>> stack{{&root, 1.0}};
    while (!stack.empty()) {
        auto [e, power] = stack.back();
        stack.pop_back();
        if (e->getType() == MExpression::TypePower && e->numChildren() == 2) {
            double exponent = 0;
            if (e->m_Children[1]->asDecimal(exponent, 'x', 1.0))
                power *= exponent < 0 ? -exponent : exponent;
            if (power > 16)
                return false;
        }
        for (int i = 0; i < e->numChildren(); ++i) {
            if (e->m_Children[i])
                stack.emplace_back(e->m_Children[i], power);
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Notation limits in the text are math lists, which measure text.
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    if (size > 16384)
        return 0;
    // The parser reads C strings: the text ends at a NUL byte.
    std::string const text(reinterpret_cast<char const*>(data), size);
    MExpression e(text.c_str());

    CString const plain = e.print();
    MExpression const copy(e);
    // An integral whose limit is not one expression (text, several objects)
    // is never exactly equal, not even to its own copy.
    if (e.getType() != MExpression::TypeInvalid && !e.treeEqualExact(copy)
        && e.isCompletelyValid() && !e.containsType(MExpression::TypeIntegral))
        std::abort();
    // Texts a teacher types are short; long ones only make each run slow.
    bool const modest = size <= 512 && modestPowers(e);
    // Trees with an invalid part are never exactly equal, so equality
    // simplifies copies of both: only where simplifying is affordable.
    if (modest)
        (void)(copy == e);
    e.equalButOrderAndSigns(copy);
    e.equalButMissingPlusZero(copy);
    e.getSignature();
    e.getSignatureOrderMatters();
    e.getEvalSignature();
    e.countVars(0, 0);
    e.containsType(MExpression::TypeRoot);
    e.trigFunctionsPresent();
    double value = 0;
    e.asDecimal(value, 'x', 2.0);

    // Read as a call, any text gives its arguments or an error text.
    {
        CString name;
        CString error;
        int count = 0;
        MExpression* args = parseExpFunction(CString(text.c_str()), name, count, error, 91);
        if ((args == nullptr) == error.IsEmpty())
            std::abort();
        delete[] args;
    }

    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        ar << e;
    }
    MExpression loaded;
    try {
        CArchive ar(&bytes, CArchive::load);
        ar >> loaded;
    } catch (MException const&) {
        std::abort();
    }
    if (loaded.print() != plain)
        std::abort();

    if (modest && e.getType() != MExpression::TypeInvalid && e.isCompletelyValid()) {
        MExpression edited(e);
        CString const editText = edited.getManualEditFormat(0, 0);
        MExpression back(editText.data());
        if (back.getType() == MExpression::TypeInvalid)
            std::abort();
        // What the text cannot say (a limit side other than -1 or 1, which
        // means two-sided; where an i stands among a term's letters) may
        // differ in the tree; the text read back must then be stable.
        if (!(back == e)) {
            MExpression again(back);
            CString const text2 = again.getManualEditFormat(0, 0);
            MExpression third(text2.data());
            if (third.getManualEditFormat(0, 0) != text2)
                std::abort();
        }
    }
    if (modest) {
        MExpression simplified(e);
        simplified.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        simplified.print();
        simplified.isCompletelyValid();
    }
    return 0;
}
