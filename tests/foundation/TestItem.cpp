#include "ArchiveTestUtil.h"

DV_IMPLEMENT_SERIAL(TestItem, "CObject", 1)
