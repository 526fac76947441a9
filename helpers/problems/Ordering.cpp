#include "helpers/problems/Ordering.h"

#include "foundation/CString.h"
#include "helpers/problems/NumericUtils.h"
#include "math/expression/MExpression.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

template <typename T, typename Less>
void sortTwo(T& a, T& b, Less less)
{
    if (less(b, a))
        std::swap(a, b);
}

// The first arrangement test that holds decides; when none holds (a value
// that does not compare, such as NaN) nothing moves.
template <typename T, typename Less>
void sortThree(T& a, T& b, T& c, Less less)
{
    auto le = [&less](T const& x, T const& y) { return !less(y, x); };
    if (le(a, b) && le(b, c))
        return;
    if (le(a, c) && le(c, b)) {
        std::swap(b, c);
    } else if (le(b, a) && le(a, c)) {
        std::swap(a, b);
    } else if (le(b, c) && le(c, a)) {
        T t = std::move(a);
        a = std::move(b);
        b = std::move(c);
        c = std::move(t);
    } else if (le(c, a) && le(a, b)) {
        T t = std::move(c);
        c = std::move(b);
        b = std::move(a);
        a = std::move(t);
    } else if (le(c, b) && le(b, a)) {
        std::swap(a, c);
    }
}

template <typename T, typename Less>
void sortFour(T& a, T& b, T& c, T& d, Less less)
{
    sortThree(a, b, c, less);
    T t = std::move(d);
    if (less(t, a)) {
        d = std::move(c);
        c = std::move(b);
        b = std::move(a);
        a = std::move(t);
    } else if (less(t, b)) {
        d = std::move(c);
        c = std::move(b);
        b = std::move(t);
    } else if (less(t, c)) {
        d = std::move(c);
        c = std::move(t);
    } else {
        d = std::move(t);
    }
}

auto const plainLess = [](auto const& x, auto const& y) { return x < y; };
auto const textLess = [](CString const& x, CString const& y) { return x.Compare(y.data()) < 0; };

int threeWay(long a, long b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

// A strict order for doubles, NaN after every number, so that the library
// sort stays well defined; tolerance is applied afterwards.
bool strictDoubleLess(double a, double b)
{
    if (std::isnan(a))
        return false;
    if (std::isnan(b))
        return true;
    return a < b;
}

// Sorts the records by value, then lets neighbours of equal value take
// ascending indices.
template <typename Record, typename Less, typename Equal>
void sortedIndices(int* indices, Record* records, int count, Less less, Equal equal)
{
    if (count <= 0)
        return;
    std::stable_sort(records, records + count,
                     [&less](Record const& x, Record const& y) { return less(x.value, y.value); });
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int i = 0; i + 1 < count; ++i) {
            if (equal(records[i].value, records[i + 1].value)
                && records[i + 1].index < records[i].index) {
                std::swap(records[i].index, records[i + 1].index);
                swapped = true;
                break;
            }
        }
    }
    for (int i = 0; i < count; ++i)
        indices[i] = records[i].index;
}

template <typename Compare>
bool neverFails(int* values, int count, Compare ok)
{
    for (int i = 0; i + 1 < count; ++i) {
        if (!ok(values[i], values[i + 1]))
            return false;
    }
    return true;
}

} // namespace

void sort(int& a, int& b) { sortTwo(a, b, plainLess); }
void sort(long& a, long& b) { sortTwo(a, b, plainLess); }
void sort(char& a, char& b) { sortTwo(a, b, plainLess); }
void sort(int& a, int& b, int& c) { sortThree(a, b, c, plainLess); }
void sort(long& a, long& b, long& c) { sortThree(a, b, c, plainLess); }
void sort(double& a, double& b, double& c) { sortThree(a, b, c, plainLess); }
void sort(char& a, char& b, char& c) { sortThree(a, b, c, plainLess); }
void sort(int& a, int& b, int& c, int& d) { sortFour(a, b, c, d, plainLess); }
void sort(long& a, long& b, long& c, long& d) { sortFour(a, b, c, d, plainLess); }
void sort(double& a, double& b, double& c, double& d) { sortFour(a, b, c, d, plainLess); }
void sort(char& a, char& b, char& c, char& d) { sortFour(a, b, c, d, plainLess); }

void swap(char& a, char& b)
{
    char const t = a;
    a = b;
    b = t;
}

void sort(CString& text)
{
    int const n = text.GetLength();
    if (n < 2)
        return;
    char* bytes = text.GetBuffer(n);
    qsort(bytes, static_cast<size_t>(n), 1, compareChar);
    text.ReleaseBuffer(n);
}

void sort(CString& a, CString& b) { sortTwo(a, b, textLess); }
void sort(CString& a, CString& b, CString& c) { sortThree(a, b, c, textLess); }
void sort(CString& a, CString& b, CString& c, CString& d) { sortFour(a, b, c, d, textLess); }

bool sort(MExpression& a, MExpression& b)
{
    double x = 0, y = 0;
    if (!a.asDecimal(x, 0, 0) || !b.asDecimal(y, 0, 0))
        return false;
    if (y > x)
        std::swap(a, b);
    return true;
}

bool sort(MExpression& a, MExpression& b, MExpression& c)
{
    double v[3] = {};
    if (!a.asDecimal(v[0], 0, 0) || !b.asDecimal(v[1], 0, 0) || !c.asDecimal(v[2], 0, 0))
        return false;
    // Order the values with their positions, then move the expressions.
    std::pair<double, int> p[3] = { { v[0], 0 }, { v[1], 1 }, { v[2], 2 } };
    auto byValue = [](auto const& x, auto const& y) { return x.first < y.first; };
    sortThree(p[0], p[1], p[2], byValue);
    MExpression const copies[3] = { a, b, c };
    a = copies[p[0].second];
    b = copies[p[1].second];
    c = copies[p[2].second];
    return true;
}

int compareIntsDescending(void const* a, void const* b)
{
    int const x = *static_cast<int const*>(a);
    int const y = *static_cast<int const*>(b);
    return x > y ? -1 : (x < y ? 1 : 0);
}

int compareChar(void const* a, void const* b)
{
    return static_cast<int>(*static_cast<signed char const*>(a))
           - static_cast<int>(*static_cast<signed char const*>(b));
}

void sortDescending(int* values, int count)
{
    if (count > 1)
        qsort(values, static_cast<size_t>(count), sizeof(int), compareIntsDescending);
}

int compareLongWithIndex(void const* a, void const* b)
{
    return threeWay(static_cast<MIndexedLong const*>(a)->value,
                    static_cast<MIndexedLong const*>(b)->value);
}

int compareDoubleWithIndex(void const* a, void const* b)
{
    double const x = static_cast<MIndexedDouble const*>(a)->value;
    double const y = static_cast<MIndexedDouble const*>(b)->value;
    if (areEqual(x, y, 4))
        return 0;
    return x < y ? -1 : 1;
}

void getSortedIndices(int* indices, long* values, int count)
{
    std::vector<MIndexedLong> records;
    for (int i = 0; i < count; ++i)
        records.push_back({ i, values[i] });
    sortedIndices(indices, records.data(), count, plainLess,
                  [](long x, long y) { return x == y; });
}

void getSortedIndices(int* indices, double* values, int count)
{
    std::vector<MIndexedDouble> records;
    for (int i = 0; i < count; ++i)
        records.push_back({ i, values[i] });
    sortedIndices(indices, records.data(), count, strictDoubleLess,
                  [](double x, double y) { return areEqual(x, y, 4); });
}

bool isSortedAscending(int* values, int count)
{
    return neverFails(values, count, [](int x, int y) { return x <= y; });
}

bool isSortedDescending(int* values, int count)
{
    return neverFails(values, count, [](int x, int y) { return x >= y; });
}

bool isSorted(int* values, int count)
{
    return isSortedAscending(values, count) || isSortedDescending(values, count);
}

double minimum(double* values, int count)
{
    return count < 1 ? 0 : *std::min_element(values, values + count);
}

double maximum(double* values, int count)
{
    return count < 1 ? 0 : *std::max_element(values, values + count);
}

int minimum(int* values, int count)
{
    return count < 1 ? 0 : *std::min_element(values, values + count);
}

int maximum(int* values, int count)
{
    return count < 1 ? 0 : *std::max_element(values, values + count);
}

double minimum(double a, double b) { return b < a ? b : a; }
double minimum(double a, double b, double c) { return minimum(minimum(a, b), c); }
double minimum(double a, double b, double c, double d) { return minimum(minimum(a, b, c), d); }
double minimum(double a, double b, double c, double d, double e)
{
    return minimum(minimum(a, b, c, d), e);
}
double maximum(double a, double b) { return b > a ? b : a; }
double maximum(double a, double b, double c) { return maximum(maximum(a, b), c); }
double maximum(double a, double b, double c, double d) { return maximum(maximum(a, b, c), d); }
double maximum(double a, double b, double c, double d, double e)
{
    return maximum(maximum(a, b, c, d), e);
}

int binarySearch(int* values, int count, int key)
{
    int lo = 0;
    int hi = count - 1;
    while (lo <= hi) {
        int const mid = lo + (hi - lo) / 2;
        if (values[mid] < key)
            lo = mid + 1;
        else if (values[mid] > key)
            hi = mid - 1;
        else
            return mid;
    }
    return -1;
}
