// MMFCDocument: the document as the two layouts before the current file
// format stored it. It only reads: the document tries it on every file
// first and takes its content when it recognises the file.
#pragma once

#include <QPageSize>

#include "foundation/CObList.h"
#include "foundation/CObject.h"
#include "foundation/CRect.h"
#include "foundation/CString.h"

class MMFCDocument : public CObject
{
    DV_DECLARE_SERIAL(MMFCDocument)

public:
    MMFCDocument();
    ~MMFCDocument() override;
    MMFCDocument(MMFCDocument const&) = delete;
    MMFCDocument& operator=(MMFCDocument const&) = delete;

    // Every field but the sets back to its default.
    void init();
    // Deletes the sets, then init().
    void reset();

    // Records are read with the overload below; this one does nothing.
    void Serialize(CArchive& ar) override;
    // Reads a legacy file from the archive's position. quiet: report through
    // the log and the result alone. Archive faults become false.
    bool Serialize(CArchive& ar, bool quiet, bool skipNotice);
    // The oldest layout; raises the future-version exception for a version
    // word other than 1, and what the set list raises.
    void SerializeV1(CArchive& ar);

    void convertReadOnlyGeneratorsBackToOriginalForm();
    bool hasAnyReadOnlyGenerators() const;
    CObList* createImportableGeneratorList() const;
    int countQuestions() const;

    // The paper the physical page size stands for: Legal, Letter or A4 when
    // it is one of them (A4 within 1/20 inch), else Letter.
    QPageSize::PageSizeId matchingPageSize() const;

    // Owned question sets.
    CObList generators;
    int answersRevealed = 0;
    int startNum = 1;
    CSize physicalPageSize;
    CSize pageSize;
    unsigned short paperSizeCode = 1;
    // 1 portrait, 2 landscape.
    unsigned short orientation = 1;
    CRect desiredMargins;
    CRect minMargins;
    CString subtitle;
    CString title;
    CString nameLabel;
    CString dateLabel;
    CString periodLabel;
    CString additionalLabel;
    int docVersion = 1;
    int includeNameLine = 0;
    int includeDateLine = 0;
    int includePeriodLine = 0;
    int includeAdditionalField = 0;
    int includeVersion = 0;

private:
    void deleteSets();
    void takeSets(CObject* stored);
};
