// Scanning of math text: character and bracket tests run by the parsers of
// terms, expressions, matrices and relations, in-place edits of C strings,
// the finder of bracketed math blocks in math-list text, and a few string
// utilities. Characters are single bytes; only ASCII letters count as letters.
#pragma once

class CString;

// Character tests
bool isLetter(char c);
bool isNumber(char c);
// A letter, a digit, or one of: space " ( ) * + , - . / < = > [ ] ^ _
bool charOK(char c);
bool charsOK(char const* text);

// Brackets: ( ), { } and [ ].
// The index of the closer matching the opener at index p; 0 when text[p] is
// no opener or the text ends first.
int findGroupEnd(char const* text, int p);
// Balanced ( ), balanced [ ] and every character allowed.
bool passesIdiotTest(char const* text);
bool parensOK(char const* text);
bool bracketsOK(char const* text);
// One pair of the kind encloses the whole text: "((a)+(b))" yes, "(a)+(b)" no.
bool hasGlobalParen_correct(char const* text);
bool hasGlobalBraces(char const* text);
bool hasGlobalBrackets(char const* text);

// In-place edits; the caller keeps p within the text, and strIns needs room
// for one more character.
void strDel(char* text, int p);
void strIns(char* text, char c, int p);

// Math blocks [ ... ] of math-list text (blocks may nest). Both return 1 with
// the indices of the block's "[" and "]" in start and end, or 0 and leave them.
// The first block after the word (compared ignoring case) found outside every
// block at or after from.
int findMathBlockFollowingWord(CString text, CString const& word, int& start, int& end, int from);
// The first block after the first position at or after from outside every block.
int findNextMathBlock(CString text, int& start, int& end, int from);

// String utilities
bool isAllLetters(CString const& text);
// Prefix test; a non-zero exact compares case, else ASCII letters fold.
bool beginsWith(CString const& text, CString const& prefix, int exact);
bool stringBeginsWith(CString text, CString prefix, int exact);
// Index of what in text from start, -1 when absent; as above for exact.
int stringFind(CString text, CString what, int start, int exact);
CString capitalize(CString const& text);
// Index of the next space or line feed at or after from, else the length.
int getNextBreakLocation(CString const& text, int from);
// h = 0; per byte c (signed) at index i: h = 3h + c at even i, h + c at odd i,
// modulo 2^32.
int getStringSignature(CString const& text);

// Index of the next comma after from outside ( ), [ ] and double quotes; -1
// when none. The closing parenthesis of a call ends the search.
int getNextArgumentCommaPos(CString const& text, int from);
// Index of the one "=" outside ( ), [ ] and double quotes; -1 when there is
// none or more than one.
int findLoneEqualSign(char const* text);
