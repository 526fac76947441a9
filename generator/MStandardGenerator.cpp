#include "generator/MStandardGenerator.h"

#include "generator/MQuestion.h"

void MStandardGenerator::setType(int type)
{
    if (type != MQuestion::MultipleChoice && type != MQuestion::FreeResponse)
        return;
    MGenerator::setType(type);
    m_nMultipleChoice = type == MQuestion::MultipleChoice ? 1 : 0;
    transferOptionsToDialog();
}
