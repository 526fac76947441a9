// MDocument: the open worksheet: its question sets in order, its heading,
// its page setup and layout switches, and the modified flag. Every change
// ends with setModifiedFlag, which raises the page-setup signal (when size or
// orientation changed) and then the document-changed signal, so the window
// and the views follow the document without it knowing them.
#pragma once

#include <QObject>
#include <QPageLayout>
#include <QPageSize>

#include <cstdint>
#include <functional>

#include "document/MHeading.h"
#include "foundation/CObList.h"
#include "foundation/CRect.h"
#include "foundation/DvSignal.h"

class CArchive;
class MGenerator;
class MMFCDocument;

struct MLayoutTechnique
{
    enum Type : std::int32_t { Standard = 0, Tight = 1 };
};

class MDocument : public QObject
{
    Q_OBJECT

public:
    // Empty, with no page size yet: init() gives the working values.
    explicit MDocument(QObject* parent = nullptr);
    ~MDocument() override;
    MDocument(MDocument const&) = delete;
    MDocument& operator=(MDocument const&) = delete;

    // Removes and deletes every set, first to last.
    void removeAll();
    // Back to the preferences' defaults; raises nothing.
    void init();

    // Page geometry, in twips.
    void setPageSizeId(QPageSize::PageSizeId id);
    void recalcPhysicalPageSize();
    // The open document tells questions its usable height and columns.
    void publishPageFacts() const;
    CSize getPhysicalPageSize() const;
    CSize getUsablePageSize() const;
    // Page coordinates: y is 0 at the paper's top edge and negative below.
    CRect getUsablePageRect() const;
    int getWholePageWrapWidth() const;
    int getHalfPageWrapWidth() const;

    // Setters raise nothing: the caller marks the change with setModifiedFlag.
    void setMargins(CRect const& value);
    void setPageOrientation(QPageLayout::Orientation value);
    void setStartNum(int value);
    void setLayoutTechnique(MLayoutTechnique::Type value);
    void setVersion(int value);
    void setHeading(MHeading const& value);
    void setRevealAnswers(bool value);
    // Only 1 or 2, and only a change: otherwise false and nothing touched.
    bool setNumColumns(int n);
    void resetAllSizeData();

    void setModifiedFlag(bool value);

    // 10 when the document holds no question, otherwise 11.
    int getType() const;

    // Document files, legacy files and read-only sets (MDocumentFile.cpp)
    // Store: writes the whole file; false when nothing could be written.
    // Load: reads a file of any supported version; false with a message.
    virtual bool Serialize(CArchive& ar);
    QByteArray storeData();
    bool loadData(QByteArray& bytes, bool showMessages);
    QByteArray storeDataCompressed();
    bool loadDataCompressed(QByteArray const& bytes, bool showMessages);
    bool SerializeV1V2(CArchive& ar);
    bool saveToBuffer(QByteArray& bytes);
    bool load(QByteArray& bytes);
    // Written through a temporary file: on failure the old file stays.
    bool saveToFile(QString path);
    bool load(QString path);
    QByteArray saveForPellam();
    void convertReadOnlyGeneratorsBackToOriginalForm();
    bool hasAnyReadOnlyGenerators() const;
    CObList* createImportableGeneratorList() const;
    void fromMFCDocument(MMFCDocument& legacy);
    // Shows a loading failure (title, text); by default a warning box. Runs
    // without a user (tests, fuzzing) put their own presenter in its place.
    using WarningPresenter = std::function<void(QString const& title, QString const& text)>;
    static void setWarningPresenter(WarningPresenter presenter);
    static void showWarning(QString const& title, QString const& text);

    // Sets in worksheet order; owned.
    CObList generators;
    QPageSize::PageSizeId pageSizeId = QPageSize::Custom;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // Millimetres, portrait sense.
    double paperWidth = -1;
    double paperHeight = -1;
    // Left, top, right and bottom margin, each a positive distance.
    CRect margins;
    MLayoutTechnique::Type layoutTechnique = MLayoutTechnique::Standard;
    int revealAnswers = 0;
    int startNum = 0;
    MHeading heading;
    int numColumns = 0;
    bool modified = false;
    // What the page-setup signal last announced.
    int lastPageSizeId = 0;
    int lastOrientation = 0;
    int assignmentPageCount = 0;
    bool savingForPellam = false;
    dv::Signal<> docChangedSignal;
    dv::Signal<> pageSetupSignal;

private:
    template <class Fn> void eachGenerator(Fn fn) const;
};
