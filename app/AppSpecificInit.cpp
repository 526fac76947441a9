// This edition's own set-up: its version and product code.
#include "app/MProgramInfo.h"

void MProgramInfo::appSpecificInit()
{
    m_version.set(3, 7, 0, 0);
    m_product = MBaseProduct_ZephraTolmar;
}
