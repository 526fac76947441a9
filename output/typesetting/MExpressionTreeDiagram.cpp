// The expression tree drawn as a figure, for looking at how an expression is
// built and how far each node has been simplified.
#include <memory>

#include "geometry/elements/MLabel.h"
#include "geometry/shapes/MShape.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "output/typesetting/MFancyText.h"
#include "output/typesetting/MMathList.h"

namespace {

// Alignment codes: centred, hanging below or standing on the anchor.
constexpr int kHangBelow = MLabel::AlignCenter | MLabel::AlignTop;
constexpr int kStandAbove = MLabel::AlignCenter | MLabel::AlignBottom;
// Children hang this far below the top of their parent, this far apart.
constexpr double kLevelDrop = 800;
constexpr double kSiblingGap = 400;

unsigned nodeColor(MExpression const& e)
{
    switch (e.getStatus()) {
    case MExpression::StatusFactored: return 0xFF0000;
    case MExpression::StatusSimplified: return 0x00AA00;
    default: return 0;
    }
}

char const* nodeText(int type)
{
    if (!MExpression::isTypeCode(type))
        return "";
    switch (static_cast<MExpressionType>(type)) {
    case MExpressionType::Sum: return "+";
    case MExpressionType::Product: return "\xC3\x97";
    case MExpressionType::Quotient: return "\xC3\xB7";
    case MExpressionType::Power: return "^";
    case MExpressionType::Abs: return "abs";
    case MExpressionType::Root: return "root";
    case MExpressionType::Log: return "log";
    case MExpressionType::Sin: return "sin";
    case MExpressionType::Cos: return "cos";
    case MExpressionType::Tan: return "tan";
    case MExpressionType::Sec: return "sec";
    case MExpressionType::Csc: return "csc";
    case MExpressionType::Cot: return "cot";
    case MExpressionType::ArcSin: return "arcsin";
    case MExpressionType::ArcCos: return "arccos";
    case MExpressionType::ArcTan: return "arctan";
    case MExpressionType::ArcSec: return "arcsec";
    case MExpressionType::ArcCsc: return "arccsc";
    case MExpressionType::ArcCot: return "arccot";
    case MExpressionType::Limit: return "lim";
    case MExpressionType::Composition: return "o";
    case MExpressionType::Lagrange: return "deriv f'";
    case MExpressionType::Leibniz: return "deriv d/dx";
    case MExpressionType::GreatestInt: return "int";
    case MExpressionType::Factorial: return "factorial";
    case MExpressionType::Permutations: return "perm";
    case MExpressionType::Combinations: return "comb";
    case MExpressionType::Norm: return "norm";
    case MExpressionType::Term:
    case MExpressionType::Matrix:
    case MExpressionType::Summation:
    case MExpressionType::Evaluation:
    case MExpressionType::Integral:
    case MExpressionType::VectorVar:
    case MExpressionType::Vector2D:
    case MExpressionType::Vector3D:
    case MExpressionType::Invalid: return "";
    }
}

MLabel* typesetLabel(MExpression const& e, MPoint anchor, int code, unsigned color)
{
    MMathObject object(e, 0);
    object.setTextColor(color);
    auto* label = new MLabel(MMathList(object), anchor, code, CString());
    label->style().setColor(int(color), 255);
    return label;
}

MLabel* textLabel(char const* text, unsigned color)
{
    MFancyText const styled(text, 0, 12, "Times New Roman", color);
    auto* label = new MLabel(MMathObject(styled), MPoint(0, 0), kHangBelow, CString());
    label->style().setColor(int(color), 255);
    return label;
}

} // namespace

MShape* MExpression::getTreeDiagram() const
{
    auto* diagram = new MShape(CString());
    unsigned const color = nodeColor(*this);
    if (isLeafNode()) {
        diagram->addElement(typesetLabel(*this, MPoint(0, 0), kHangBelow, color));
        return diagram;
    }
    if (m_nType == TypeInvalid) {
        diagram->addElement(textLabel("Error", 255));
        return diagram;
    }

    MLabel* label = textLabel(nodeText(m_nType), color);
    diagram->addElement(label);
    CSize const labelSize = label->getSize();
    double const w = labelSize.cx;
    double const h = labelSize.cy;
    auto* oval = new MSimpleEllipse(MPoint(0, -h / 2), 1.2 * h, 1.6 * w, CString());
    oval->style().setColor(int(color), 255);
    diagram->addElement(oval);

    // Top edge at y = 0; the lines leave from the bottom of the oval.
    double const top = diagram->getOutputRect(CPoint(0, 0)).top;
    diagram->translate(0, -top);
    MPoint const joint(0, -h / 2 - 0.6 * h - top);

    QList<MShape*> children;
    QList<double> widths;
    double total = 0;
    for (int i = 0; i < numChildren(); ++i) {
        MShape* child = getChild(i)->getTreeDiagram();
        double const wi = child->getSize().cx;
        total += i == 0 ? wi : kSiblingGap + wi;
        children.append(child);
        widths.append(wi);
    }
    double x = -total / 2;
    for (int i = 0; i < children.size(); ++i) {
        x += widths.at(i) / 2;
        MShape* child = children.at(i);
        child->translate(x, -kLevelDrop);
        diagram->inheritElements(child);
        delete child;
        auto* line = new MSimpleLineSegment(joint, MPoint(x, -kLevelDrop), CString());
        line->style().setColor(int(color), 255);
        diagram->addElement(line);
        x += widths.at(i) / 2 + kSiblingGap;
    }
    return diagram;
}

MShape* MExpression::getTreeDiagramWithOutputForm() const
{
    MShape* diagram = getTreeDiagram();
    CRect const treeRect = diagram->getOutputRect(CPoint(0, 0));
    diagram->addElement(typesetLabel(*this, MPoint(0, 600), kStandAbove, 0));
    auto* rule = new MSimpleLineSegment(treeRect.left, 300, treeRect.right, 300, CString());
    rule->style().setStyle(2);
    diagram->addElement(rule);
    return diagram;
}

MMathList MExpression::getTreeDiagramWithOutputFormAsList() const
{
    MMathList list;
    list.append(getTreeDiagramWithOutputForm());
    return list;
}

namespace {

// Shows the figure in the fourth quadrant, where the preview expects it, and
// deletes it when the window closes.
void displayFigure(MShape* figure, int zoom)
{
    std::unique_ptr<MShape> const owned(figure);
    owned->translateToQuadrant(4);
    owned->showInNewWindow(zoom, true, CString());
}

} // namespace

void MExpression::displayWithTree(int zoom) const
{
    displayFigure(getTreeDiagramWithOutputForm(), zoom);
}

void MExpression::displayTreeOnly(int zoom) const
{
    displayFigure(getTreeDiagram(), zoom);
}
