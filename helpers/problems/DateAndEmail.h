// Two small text scanners of the feedback form: calendar dates in four common
// orders, and the e-mail addresses a free text holds.
#pragma once

class CString;
class CStringArray;
class QDate;

// The tokens of text between runs of the delimiter characters, in order; the
// array is emptied first and gets no empty tokens.
void split(CString delimiters, CString text, CStringArray& parts);

// 1 to 12 for an English month name or its three-letter form, any case; 0 else.
int getMonthNumber(CString name);

// Non-zero when the text is a date in one of the four orders (y-m-d, m/d/y,
// d month y, month d, y) that exists in the calendar; the date is then set.
int stringToDate(CString text, QDate& date);

bool isEmailLocalPartChar(char c);
bool isEmailHostnameChar(char c);

// Every acceptable address of the text, in order; the array is emptied first.
void extractAllEmailAddresses(CString text, CStringArray& addresses);
