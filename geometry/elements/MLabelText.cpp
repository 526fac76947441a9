// Labels of plain text, and colours passed down to a label's content.
#include "geometry/elements/MLabel.h"

#include "math/numbers/MMathObject.h"
#include "output/typesetting/MFancyText.h"
#include "output/typesetting/MVerticalList.h"

namespace {

MMathObject styledText(CString const& text, int pointSize, CString const& face)
{
    return MMathObject(MFancyText(text, 0, pointSize, face, 0));
}

} // namespace

MLabel::MLabel(char const* text, MPoint anchor, int code, CString const& name)
    : MLabel(styledText(CString(text), 8, "Arial"), anchor, code, name)
{
}

MLabel::MLabel(CString const& text, MPoint anchor, int code, CString const& name)
    : MLabel(styledText(text, 8, "Arial"), anchor, code, name)
{
}

void MLabel::passDownColor(unsigned color)
{
    for (int i = 0; i < m_content.count(); ++i) {
        MMathObject* object = m_content[i];
        switch (object->getKind()) {
        case MMathObject::FancyText:
            if (auto* text = static_cast<MFancyText*>(object->getObject()))
                text->setColor(color);
            break;
        case MMathObject::VerticalList:
            if (auto* lines = static_cast<MVerticalList*>(object->getObject()))
                lines->setTextColor(color);
            break;
        default: object->setTextColor(color); break;
        }
    }
}
