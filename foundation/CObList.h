// CObList: the archivable list of objects, archived as a count and object
// records. It never deletes the objects it holds.
#pragma once

#include "foundation/CPtrList.h"

class CObList : public CPtrList
{
    DV_DECLARE_SERIAL(CObList)
public:
    CObList() = default;
    void Serialize(CArchive& ar) override;
};

extern CRuntimeClass runtimeclassCObList;

