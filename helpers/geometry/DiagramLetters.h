// Letters for the points of a figure: runs of consecutive capitals for a
// diagram's vertices (never O, never a letter the question already uses),
// and the six familiar letter sets of triangles with each side named by the
// lower-case letter of the opposite vertex.
#pragma once

#include "foundation/CString.h"

// n consecutive capitals (reversed 30 times in 100) sharing no letter with
// avoid (compared in upper case). Empty for n outside 1 ... 14: any run of
// 15 or more letters crosses O.
CString getRandomDiagramLetters(int n, CString avoid);
// Several runs, none sharing a letter with another or with avoid. When the
// counts add up to more than 25 the outputs keep their values.
void getRandomDiagramLetters(int n1, CString& out1, int n2, CString& out2, CString avoid);
void getRandomDiagramLetters(int n1, CString& out1, int n2, CString& out2, int n3, CString& out3,
                             CString avoid);
void getRandomDiagramLetters(int n1, CString& out1, int n2, CString& out2, int n3, CString& out3,
                             int n4, CString& out4, CString avoid);

// Non-zero when some character occurs twice (case counts).
int hasDuplicateCharacters(CString text);

// Fills both buffers (at least four characters each) with one of the six
// letter sets, turned to a random starting vertex. Side i runs from vertex i
// to vertex i + 1 and carries the letter of the vertex opposite it.
void getRandomTriangleLetters(char* sides, char* vertices);
// Turns both buffers together to start from their second or third letter
// (or leaves them), keeping each side matched with its two vertices.
void randomizeTriangleSideAndAngleNames(char* sides, char* vertices);
