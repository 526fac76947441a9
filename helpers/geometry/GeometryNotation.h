// Textbook names of figures as tiny inline drawings: a bar or arrow over a
// line's, ray's or segment's letters, a triangle sign before a triangle's,
// and the congruence sign. Each drawing records its bracketed math-text form
// as its manual-edit format, so that a line of math text shows it and reads
// it back.
#pragma once

class CString;
class MMathList;
class MMathObject;

// A bar over the letters, with arrowheads at its end and start by the flags.
MMathList addLineOrRaySymbol(MMathList const& letters, int arrowAtEnd, int arrowAtStart);
MMathList writeUsingNotationForLine(CString const& name);
MMathList writeUsingNotationForRay(CString const& name);
MMathList writeUsingNotationForSegment(CString const& name);
MMathList formatSegmentName(CString const& name);
// The measure of a segment: its letters without a bar.
MMathObject formatSegmentMeasure(CString const& name);
MMathList formatTriangleName(CString const& name);
MMathObject getCongruentSymbol();
// One italic letter in Times New Roman; size in points, colour 0x00BBGGRR.
MMathObject formatLineNameLetter(char c, int size, unsigned int colour);
