// MStandardGenerator: ties a set's multiple-choice setting to the format
// radio buttons of the standard options dialog.
#pragma once

#include "generator/MDeferredChoicesGenerator.h"

class MStandardGenerator : public MDeferredChoicesGenerator
{
public:
    // 8 and 9 only: the questions take the type where they can, the
    // multiple-choice field follows and the options go to the dialog.
    void setType(int type) override;

    // 1 multiple choice, 0 free response; the concrete types copy it to and
    // from the dialog's m_nType and keep it in their archive.
    int m_nMultipleChoice = 0;
};
