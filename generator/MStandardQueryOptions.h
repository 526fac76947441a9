// MStandardQueryOptions: the options dialog base of the standard question
// types: quantity and question format, to which each type adds its own
// controls.
#pragma once

#include "generator/MQueryOptions.h"

class QRadioButton;

class MStandardQueryOptions : public MQueryOptions
{
    Q_OBJECT
public:
    explicit MStandardQueryOptions(QWidget* parent);

    void DoDataExchange(CDataExchange* pDX) override;

    // The checked button of the group that begins with "freeResponse": 0
    // free response, 1 multiple choice.
    int m_nType = 0;
    // Looked up on the first exchange with widgets.
    QRadioButton* m_pFreeResponseButton = nullptr;
};
