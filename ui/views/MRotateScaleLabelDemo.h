// A developer dialog that shows how a figure's labels behave under rotation
// and scaling. The same random rhombus is drawn twice side by side: the left
// copy is labelled and then turned and scaled, so its labels ride along; the
// right copy is turned and scaled and then labelled, so its labels are placed
// afresh. Nothing in the program opens it; show it from a developer's own
// code path.
#pragma once

#include <QDialog>

#include "foundation/CString.h"

class MRhombus;
class MShape;
class Ui_MRotateScaleLabelDemo;

class MRotateScaleLabelDemo : public QDialog
{
    Q_OBJECT
public:
    explicit MRotateScaleLabelDemo(QWidget* parent = nullptr);
    ~MRotateScaleLabelDemo() override;

    Ui_MRotateScaleLabelDemo* form() const { return m_ui; }
    // Holds the two copies of the current build, left then right.
    MShape* shape() const { return m_shape; }
    MRhombus* baseRhombus() const { return m_baseRhombus; }
    CString const& letters() const { return m_letters; }

    void rebuildShapes();
    void label(MRhombus* rhombus);
    void rotateAndScale(MRhombus* rhombus);

public slots:
    void on_scaleSlider_sliderMoved(int);
    void on_rotationSlider_sliderMoved(int);

private:
    void repaintGroup();

    Ui_MRotateScaleLabelDemo* m_ui;
    MShape* m_shape;
    MRhombus* m_baseRhombus = nullptr;
    CString m_letters;
};
