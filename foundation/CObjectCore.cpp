// The root class's own members. The runtime-class record itself lives with
// the class registry.
#include "foundation/CObject.h"

CObject::~CObject() = default;

void CObject::Serialize(CArchive&) {}

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &runtimeclassCObject;
}

void CObject::AssertValid() const {}
