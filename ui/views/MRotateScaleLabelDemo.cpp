#include "ui/views/MRotateScaleLabelDemo.h"

#include "geometry/shapes/MParallelogram.h"
#include "geometry/shapes/QuadrilateralBuilders.h"
#include "helpers/geometry/DiagramLetters.h"
#include "ui/views/Ui_MRotateScaleLabelDemo.h"

MRotateScaleLabelDemo::MRotateScaleLabelDemo(QWidget* parent)
    : QDialog(parent), m_ui(new Ui_MRotateScaleLabelDemo), m_shape(new MShape(CString()))
{
    m_ui->setupUi(this);
    m_baseRhombus = createRandomRhombus(30, 120, 800, 2000, false, false);
    m_letters = getRandomDiagramLetters(4, CString());
    rebuildShapes();

    MPrintableWidget* widget = m_ui->widgetGroup->getPrintableWidget();
    widget->enableUserDrag();
    widget->enableUserZoom();
    widget->enableUserBoundingBox();
    widget->setObject(m_shape);
}

MRotateScaleLabelDemo::~MRotateScaleLabelDemo()
{
    // The widget only shows the shape: let go of it before it goes.
    m_ui->widgetGroup->getPrintableWidget()->setObject(nullptr);
    delete m_ui;
    delete m_baseRhombus;
    delete m_shape;
}

void MRotateScaleLabelDemo::rebuildShapes()
{
    if (!m_baseRhombus)
        return;
    auto* left = new MRhombus(*m_baseRhombus);
    label(left);
    rotateAndScale(left);

    auto* right = new MRhombus(*m_baseRhombus);
    rotateAndScale(right);
    label(right);

    m_shape->removeAll();
    m_shape->addElement(left);
    m_shape->addElement(right);
    positionSideBySide(left, right, 180);
    m_shape->translateToQuadrant(4);
}

void MRotateScaleLabelDemo::label(MRhombus* rhombus)
{
    rhombus->labelAllAnglesWithMeasures(1.0, 1);
    rhombus->labelAllPoints(m_letters.data(), CString(), 9, 30);
}

// A slider announces a move before it takes the new value, so its position
// is read: the value would draw the step before.
void MRotateScaleLabelDemo::rotateAndScale(MRhombus* rhombus)
{
    rhombus->rotate(rhombus->getCenter(), m_ui->rotationSlider->sliderPosition());
    rhombus->scale(m_ui->scaleSlider->sliderPosition() / 100.0);
}

void MRotateScaleLabelDemo::on_scaleSlider_sliderMoved(int)
{
    rebuildShapes();
    repaintGroup();
}

void MRotateScaleLabelDemo::on_rotationSlider_sliderMoved(int)
{
    rebuildShapes();
    repaintGroup();
}

void MRotateScaleLabelDemo::repaintGroup()
{
    MPrintableWidget* widget = m_ui->widgetGroup->getPrintableWidget();
    widget->updateSize();
    m_ui->widgetGroup->update();
    widget->update();
}
