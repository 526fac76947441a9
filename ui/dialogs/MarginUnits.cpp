#include "ui/dialogs/MarginUnits.h"

#include <QCoreApplication>
#include <QSettings>

#include "forms/DvWidget.h"

namespace MarginUnits {

namespace {
QString const Key = QStringLiteral("Defaults/MarginUnits");
}

int read()
{
    int const index = QSettings().value(Key, 0).toInt();
    return index == 1 ? 1 : 0;
}

void write(int index)
{
    QSettings().setValue(Key, index == 1 ? 1 : 0);
}

double factor(int unitsIndex)
{
    return unitsIndex == 0 ? TwipsPerInch : TwipsPerCm;
}

double maximum(int unitsIndex)
{
    return unitsIndex == 0 ? MaxInches : MaxCm;
}

QStringList paperItems()
{
    return {QCoreApplication::translate("MPageSetupDialog", "Letter (8.5\" - 11\")"),
            QCoreApplication::translate("MPageSetupDialog", "A4 (210mm - 297mm)"),
            QCoreApplication::translate("MPageSetupDialog", "Legal")};
}

int paperIndex(QPageSize::PageSizeId id)
{
    if (id == QPageSize::A4)
        return 1;
    if (id == QPageSize::Legal)
        return 2;
    return 0;
}

QPageSize::PageSizeId paperId(int index)
{
    if (index == 1)
        return QPageSize::A4;
    if (index == 2)
        return QPageSize::Legal;
    return QPageSize::Letter;
}

void setUpBoxes(Boxes const& boxes, int unitsIndex)
{
    for (DvWidget* box : {boxes.left, boxes.top, boxes.right, boxes.bottom}) {
        box->setDecimals(3);
        box->setSingleStep(0.1);
        box->setRangeF(0, maximum(unitsIndex));
    }
}

void changeUnits(Boxes const& boxes, int newIndex)
{
    DvWidget* const all[4] = {boxes.left, boxes.top, boxes.right, boxes.bottom};
    double values[4];
    for (int i = 0; i < 4; ++i)
        values[i] = all[i]->valueF();
    double const scale = newIndex == 1 ? TwipsPerInch / TwipsPerCm : TwipsPerCm / TwipsPerInch;
    // Widen before converting, so that no value is cut on its way.
    for (DvWidget* box : all)
        box->setRangeF(0, MaxCm);
    for (int i = 0; i < 4; ++i)
        all[i]->setValueF(values[i] * scale);
    for (DvWidget* box : all)
        box->setRangeF(0, maximum(newIndex));
}

void turn(Boxes const& boxes, int orientationIndex)
{
    double const l = boxes.left->valueF();
    double const t = boxes.top->valueF();
    double const r = boxes.right->valueF();
    double const b = boxes.bottom->valueF();
    if (orientationIndex == 1) {
        boxes.left->setValueF(b);
        boxes.bottom->setValueF(r);
        boxes.right->setValueF(t);
        boxes.top->setValueF(l);
    } else {
        boxes.left->setValueF(t);
        boxes.top->setValueF(r);
        boxes.right->setValueF(b);
        boxes.bottom->setValueF(l);
    }
}

void toTwips(Boxes const& boxes, int unitsIndex, double out[4])
{
    double const f = factor(unitsIndex);
    out[0] = boxes.left->valueF() * f;
    out[1] = boxes.top->valueF() * f;
    out[2] = boxes.right->valueF() * f;
    out[3] = boxes.bottom->valueF() * f;
}

void fromTwips(Boxes const& boxes, int unitsIndex, double const twips[4])
{
    double const f = factor(unitsIndex);
    boxes.left->setValueF(twips[0] / f);
    boxes.top->setValueF(twips[1] / f);
    boxes.right->setValueF(twips[2] / f);
    boxes.bottom->setValueF(twips[3] / f);
}

bool leaveRoom(QPageSize::PageSizeId id, int orientationIndex, double const twips[4])
{
    QSizeF points = QPageSize(id).size(QPageSize::Point);
    if (orientationIndex == 1)
        points.transpose();
    double const width = points.width() * 20 - twips[0] - twips[2];
    double const height = points.height() * 20 - twips[1] - twips[3];
    return width >= MinPrintableTwips && height >= MinPrintableTwips;
}

}  // namespace MarginUnits
