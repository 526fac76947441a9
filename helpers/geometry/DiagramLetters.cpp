#include "helpers/geometry/DiagramLetters.h"

#include "helpers/problems/RandomSource.h"

#include <cstdlib>
#include <cstring>

namespace {

// Letters to avoid, upper case, each once: a repeat among them would
// otherwise reject every run.
CString avoidSet(CString avoid)
{
    avoid.MakeUpper();
    CString set;
    for (int i = 0; i < avoid.GetLength(); ++i)
        if (set.Find(avoid[i]) < 0)
            set += avoid[i];
    return set;
}

CString drawRun(int n, CString const& avoid, bool& found)
{
    found = false;
    for (int tries = 0; tries < kRedrawLimit; ++tries) {
        int const k = std::rand() % (27 - n);
        CString run;
        for (int i = 0; i < n; ++i)
            run += char('A' + k + i);
        if (run.Find('O') >= 0 || hasDuplicateCharacters(run + avoid))
            continue;
        found = true;
        if (std::rand() % 100 < 30) {
            CString reversed;
            for (int i = n - 1; i >= 0; --i)
                reversed += run[i];
            return reversed;
        }
        return run;
    }
    return CString();
}

// Fills the outputs with runs drawn on their own until none shares a letter
// with another or with the avoided letters.
void drawRuns(int const* counts, CString* const* outs, int n, CString const& avoid)
{
    int total = 0;
    for (int i = 0; i < n; ++i)
        total += counts[i];
    if (total > 25)
        return;
    CString const avoided = avoidSet(avoid);
    CString runs[4];
    for (int tries = 0; tries < kRedrawLimit; ++tries) {
        CString all;
        for (int i = 0; i < n; ++i) {
            runs[i] = getRandomDiagramLetters(counts[i], CString());
            all += runs[i];
        }
        if (!hasDuplicateCharacters(all + avoided)) {
            for (int i = 0; i < n; ++i)
                *outs[i] = runs[i];
            return;
        }
    }
    reportRedrawLimit("getRandomDiagramLetters");
}

void rotateLeft(char* s, int by)
{
    char const t[3] = {s[0], s[1], s[2]};
    for (int i = 0; i < 3; ++i)
        s[i] = t[(i + by) % 3];
}

} // namespace

CString getRandomDiagramLetters(int n, CString avoid)
{
    // A run of 15 or more consecutive letters always holds O.
    if (n <= 0 || n > 14)
        return CString();
    bool found = false;
    CString run = drawRun(n, avoidSet(avoid), found);
    if (!found)
        reportRedrawLimit("getRandomDiagramLetters");
    return run;
}

void getRandomDiagramLetters(int n1, CString& out1, int n2, CString& out2, CString avoid)
{
    int const counts[] = {n1, n2};
    CString* const outs[] = {&out1, &out2};
    drawRuns(counts, outs, 2, avoid);
}

void getRandomDiagramLetters(int n1, CString& out1, int n2, CString& out2, int n3, CString& out3,
                             CString avoid)
{
    int const counts[] = {n1, n2, n3};
    CString* const outs[] = {&out1, &out2, &out3};
    drawRuns(counts, outs, 3, avoid);
}

void getRandomDiagramLetters(int n1, CString& out1, int n2, CString& out2, int n3, CString& out3,
                             int n4, CString& out4, CString avoid)
{
    int const counts[] = {n1, n2, n3, n4};
    CString* const outs[] = {&out1, &out2, &out3, &out4};
    drawRuns(counts, outs, 4, avoid);
}

int hasDuplicateCharacters(CString text)
{
    for (int i = 0; i + 1 < text.GetLength(); ++i)
        if (text.Find(text[i], i + 1) >= 0)
            return 1;
    return 0;
}

void getRandomTriangleLetters(char* sides, char* vertices)
{
    static char const* const kVertices[6] = {"ABC", "XYZ", "RST", "DEF", "PQR", "HPK"};
    static char const* const kSides[6] = {"cab", "zxy", "trs", "fde", "rpq", "khp"};
    int const r = std::rand() % 6;
    std::memcpy(vertices, kVertices[r], 4);
    std::memcpy(sides, kSides[r], 4);
    randomizeTriangleSideAndAngleNames(sides, vertices);
}

void randomizeTriangleSideAndAngleNames(char* sides, char* vertices)
{
    if (std::rand() % 100 <= 32) {
        rotateLeft(vertices, 1);
        rotateLeft(sides, 1);
    } else if (std::rand() % 100 <= 49) {
        rotateLeft(vertices, 2);
        rotateLeft(sides, 2);
    }
}
