// This program's own product name in g for the length of a test: documents
// record it, and read-only sets compare with it.
#pragma once

#include "app/MGlobalObject.h"

class OwnProductName
{
public:
    OwnProductName() : m_saved(g.m_programInfo.m_productName) { g.m_programInfo.m_productName = "Zephra Tolmar"; }
    ~OwnProductName() { g.m_programInfo.m_productName = m_saved; }
    OwnProductName(OwnProductName const&) = delete;
    OwnProductName& operator=(OwnProductName const&) = delete;

private:
    CString m_saved;
};
