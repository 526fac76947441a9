// Margin, paper and orientation controls shared by the page setup dialog and
// the Default Page Settings page: units setting, conversion, quarter turns.
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QStringList>

class DvWidget;

namespace MarginUnits {

constexpr double TwipsPerInch = 1440.0;
constexpr double TwipsPerCm = 1440.0 / 2.54;
// The largest margin a box takes: 10 inches, shown in either unit.
constexpr double MaxInches = 10.0;
constexpr double MaxCm = 25.4;
// What must be left between the margins for anything to print.
constexpr int MinPrintableTwips = 1440;

// "Defaults/MarginUnits": 0 inches, 1 centimetres; anything else reads as 0.
int read();
void write(int index);

// Index 1 is centimetres; any other index inches.
double factor(int unitsIndex);
double maximum(int unitsIndex);

QStringList paperItems();
int paperIndex(QPageSize::PageSizeId id);
QPageSize::PageSizeId paperId(int index);

// Margin boxes in the order left, top, right, bottom.
struct Boxes
{
    DvWidget* left;
    DvWidget* top;
    DvWidget* right;
    DvWidget* bottom;
};

// Every box: 3 decimals, step 0.1, range of the unit.
void setUpBoxes(Boxes const& boxes, int unitsIndex);
// Converts the shown values for a change to the new unit, keeping the
// length each shows.
void changeUnits(Boxes const& boxes, int newIndex);
// A quarter turn clockwise to landscape (orientationIndex 1), back otherwise.
void turn(Boxes const& boxes, int orientationIndex);
// The shown values in twips, unrounded: left, top, right, bottom.
void toTwips(Boxes const& boxes, int unitsIndex, double out[4]);
void fromTwips(Boxes const& boxes, int unitsIndex, double const twips[4]);
// Whether at least an inch is left to print across and down the paper.
bool leaveRoom(QPageSize::PageSizeId id, int orientationIndex, double const twips[4]);

}  // namespace MarginUnits
