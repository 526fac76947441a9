// The designer form of the printable-object viewer: the printable widget on
// the left; zoom, copy, SVG, overlay switches, size read-out and the test
// page printer on the right.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSpacerItem>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include "ui/views/MPrintableWidget.h"

class Ui_MPrintableWidgetGroup
{
public:
    QHBoxLayout* horizontalLayout_4 = nullptr;
    MPrintableWidget* printableWidget = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QSpinBox* zoom = nullptr;
    QToolButton* copyToClipboard = nullptr;
    QToolButton* saveSVG = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QCheckBox* boundingBox = nullptr;
    QCheckBox* grid = nullptr;
    QLabel* size = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QComboBox* printTestCombo = nullptr;
    QToolButton* printButton = nullptr;

    // The test combo box's items, in order.
    static constexpr char const* kTestItems[] = {
        "Current view", "Base font sampler", "Symbol font sampler", "Variable font sampler",
        "MNumber size check", "MTerm size check", "MExpression basic size check",
        "MExpression functions 1 check", "MExpression functions 2 check", "MExpression functions 3 check",
        "MExpression subscripts", "MExpression: MMatrix", "MExpression: MSummation", "MExpression: MIntegral",
        "MExpression: MEvaluation", "MEquation size check", "MInequality size check", "MFancyText size check",
        "Simple MMathObjects", "MGraph", "Line graph & compound ineq", "MShape size check",
        "MShape 2 size check", "MVerticalList size check", "Geo Graphs check", "MMathList size check",
        "All tests above", "StyleStrategy sampler",
    };

    void setupUi(QWidget* group)
    {
        if (group->objectName().isEmpty())
            group->setObjectName("MPrintableWidgetGroup");
        group->resize(841, 433);
        horizontalLayout_4 = new QHBoxLayout(group);
        horizontalLayout_4->setObjectName("horizontalLayout_4");
        printableWidget = new MPrintableWidget(group);
        printableWidget->setObjectName("printableWidget");
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHorizontalStretch(1);
        policy.setVerticalStretch(1);
        printableWidget->setSizePolicy(policy);
        horizontalLayout_4->addWidget(printableWidget);

        verticalLayout = new QVBoxLayout;
        verticalLayout->setObjectName("verticalLayout");
        horizontalLayout = new QHBoxLayout;
        horizontalLayout->setObjectName("horizontalLayout");
        zoom = new QSpinBox(group);
        zoom->setObjectName("zoom");
        zoom->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        zoom->setMinimumWidth(60);
        zoom->setRange(25, 1000);
        zoom->setSingleStep(25);
        zoom->setValue(100);
        horizontalLayout->addWidget(zoom);
        copyToClipboard = new QToolButton(group);
        copyToClipboard->setObjectName("copyToClipboard");
        copyToClipboard->setIcon(QIcon(QStringLiteral(":/res/Toolbar/Copy.svg")));
        horizontalLayout->addWidget(copyToClipboard);
        saveSVG = new QToolButton(group);
        saveSVG->setObjectName("saveSVG");
        saveSVG->setIcon(QIcon(QStringLiteral(":/res/Toolbar/Save SVG.svg")));
        horizontalLayout->addWidget(saveSVG);
        horizontalLayout->addItem(new QSpacerItem(13, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        verticalLayout->addLayout(horizontalLayout);

        horizontalLayout_3 = new QHBoxLayout;
        horizontalLayout_3->setObjectName("horizontalLayout_3");
        boundingBox = new QCheckBox(group);
        boundingBox->setObjectName("boundingBox");
        boundingBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        horizontalLayout_3->addWidget(boundingBox);
        grid = new QCheckBox(group);
        grid->setObjectName("grid");
        horizontalLayout_3->addWidget(grid);
        verticalLayout->addLayout(horizontalLayout_3);

        size = new QLabel(group);
        size->setObjectName("size");
        size->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        size->setMinimumWidth(100);
        verticalLayout->addWidget(size);

        horizontalLayout_2 = new QHBoxLayout;
        horizontalLayout_2->setObjectName("horizontalLayout_2");
        printTestCombo = new QComboBox(group);
        printTestCombo->setObjectName("printTestCombo");
        printTestCombo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        for (std::size_t i = 0; i < std::size(kTestItems); ++i)
            printTestCombo->addItem(QString());
        horizontalLayout_2->addWidget(printTestCombo);
        printButton = new QToolButton(group);
        printButton->setObjectName("printButton");
        printButton->setIcon(QIcon(QStringLiteral(":/res/Toolbar/Print.svg")));
        horizontalLayout_2->addWidget(printButton);
        verticalLayout->addLayout(horizontalLayout_2);
        verticalLayout->addItem(new QSpacerItem(20, 18, QSizePolicy::Minimum, QSizePolicy::Expanding));
        horizontalLayout_4->addLayout(verticalLayout);

        QWidget::setTabOrder(zoom, boundingBox);
        QWidget::setTabOrder(boundingBox, printTestCombo);
        QWidget::setTabOrder(printTestCombo, printButton);

        retranslateUi(group);
        printTestCombo->setCurrentIndex(0);
        QMetaObject::connectSlotsByName(group);
    }

    void retranslateUi(QWidget* group)
    {
        group->setWindowTitle(tr("MPrintable Viewer"));
        zoom->setSuffix(tr("%"));
        zoom->setToolTip(tr("Zoom"));
        zoom->setStatusTip(tr("Change the zoom level"));
        copyToClipboard->setToolTip(tr("Copy to clipboard as bitmap"));
        saveSVG->setToolTip(tr("Save as SVG"));
        boundingBox->setText(tr("Bounding box"));
        boundingBox->setToolTip(tr("Draw the bounding box"));
        boundingBox->setStatusTip(tr("Draw a bounding box around the number's ascent and descent"));
        grid->setText(tr("Grid"));
        size->setToolTip(tr("Height (ascent / descent) and width"));
        size->setStatusTip(tr("Displays the Height (ascent / descent) and width"));
        for (int i = 0; i < int(std::size(kTestItems)); ++i)
            printTestCombo->setItemText(i, tr(kTestItems[i]));
    }

private:
    static QString tr(char const* text) { return QCoreApplication::translate("MPrintableWidgetGroup", text); }
};
