// Ordering utilities: sorts of two to four named variables (ascending unless
// stated), array and index sorts, sortedness tests, minimum and maximum, and a
// binary search.
#pragma once

class CString;
class MExpression;

void sort(int& a, int& b);
void sort(long& a, long& b);
void sort(char& a, char& b);
void sort(int& a, int& b, int& c);
void sort(long& a, long& b, long& c);
void sort(double& a, double& b, double& c);
void sort(char& a, char& b, char& c);
void sort(int& a, int& b, int& c, int& d);
void sort(long& a, long& b, long& c, long& d);
void sort(double& a, double& b, double& c, double& d);
void sort(char& a, char& b, char& c, char& d);
void swap(char& a, char& b);
// The characters of the text by signed byte value.
void sort(CString& text);
// By CString::Compare.
void sort(CString& a, CString& b);
void sort(CString& a, CString& b, CString& c);
void sort(CString& a, CString& b, CString& c, CString& d);
// By decimal value; false, and nothing moves, when a value is missing. The
// two-expression form puts the larger value first.
bool sort(MExpression& a, MExpression& b);
bool sort(MExpression& a, MExpression& b, MExpression& c);

// Largest first.
void sortDescending(int* values, int count);
int compareIntsDescending(void const* a, void const* b);
int compareChar(void const* a, void const* b);

// The records the index sorts order.
struct MIndexedLong
{
    int index;
    long value;
};
struct MIndexedDouble
{
    int index;
    double value;
};
int compareLongWithIndex(void const* a, void const* b);
// Values equal within the shared tolerance compare as equal.
int compareDoubleWithIndex(void const* a, void const* b);
// The indices 0 ... count - 1 ordered by ascending value; equal values keep
// ascending index order.
void getSortedIndices(int* indices, long* values, int count);
void getSortedIndices(int* indices, double* values, int count);

bool isSorted(int* values, int count);
bool isSortedAscending(int* values, int count);
bool isSortedDescending(int* values, int count);

// Of the first count values; 0 when count < 1.
double minimum(double* values, int count);
double maximum(double* values, int count);
int minimum(int* values, int count);
int maximum(int* values, int count);
double minimum(double a, double b);
double minimum(double a, double b, double c);
double minimum(double a, double b, double c, double d);
double minimum(double a, double b, double c, double d, double e);
double maximum(double a, double b);
double maximum(double a, double b, double c);
double maximum(double a, double b, double c, double d);
double maximum(double a, double b, double c, double d, double e);

// An index of key in the ascending array, or -1.
int binarySearch(int* values, int count, int key);
