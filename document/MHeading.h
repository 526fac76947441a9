// MHeading: the block at the top of page 1 of a worksheet: a subtitle, a
// large title, and at the right the fill-in lines for name, date, period and
// one more field, with an optional version identifier.
#pragma once

#include "foundation/CObject.h"
#include "foundation/CString.h"
#include "output/painting/MPrintable.h"

class MMFCDocument;

class MHeading : public CObject, public MPrintable
{
    DV_DECLARE_SERIAL(MHeading)

public:
    MHeading() = default;
    MHeading(MHeading const&) = default;
    MHeading& operator=(MHeading const&) = default;
    ~MHeading() override = default;

    // Texts and switches from the preferences, version 1.
    void init();

    bool operator==(MHeading const& other) const;
    bool operator!=(MHeading const& other) const { return !(*this == other); }

    void Serialize(CArchive& ar) override;
    // Places itself at the top of the usable page of the document of g;
    // origin is not used. Descent 0.
    MTextSize PDOutput(DvPainter* painter, CPoint& origin, int measureOnly) override;

    // Texts, version number and switches of a legacy document (MMFCDocument.cpp).
    void fromMFCDocument(MMFCDocument const& legacy);

    CString subtitle;
    CString title;
    CString nameLabel;
    CString dateLabel;
    CString periodLabel;
    CString additionalLabel;
    int version = 0;
    bool includeName = false;
    bool includeDate = false;
    bool includePeriod = false;
    bool includeAdditional = false;
    bool includeVersion = false;
};
