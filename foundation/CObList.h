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


// Deletes every object the list holds, and the elements of lists it holds in
// turn, each object once (a list may hold one object twice, or itself); the
// lists are left empty. The list itself is not deleted.
void deleteObListElements(CObList* list);
