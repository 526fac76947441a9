// fuzz-seeds: test_document
// fuzz-seconds: 30
// Reads arbitrary bytes as a document file, and the same bytes as a bare
// data record (the undo snapshot's content, which no checksum guards). Any
// input must load or fail cleanly: never a crash, hang, leak or oversized
// allocation. What loads must save and load again.
#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QGuiApplication>

#include "app/MGlobalObject.h"
#include "document/MDocument.h"
#include "foundation/CArchive.h"
#include "generator/MGenerator.h"

namespace {

// The question type the document tests' seed files hold, with the same
// record, so that their sets turn back into it.
class DocTestSet : public MGenerator
{
    DV_DECLARE_SERIAL(DocTestSet)
public:
    MQuestion* generate() override { return nullptr; }
    void transferOptionsToDialog() override {}
    void transferOptionsToGenerator() override {}
    void Serialize(CArchive& ar) override
    {
        MGenerator::Serialize(ar);
        if (ar.IsStoring()) {
            ar << 2u << option;
            return;
        }
        unsigned schema = 0;
        ar >> schema >> option;
    }

    int option = 0;
};

DV_IMPLEMENT_SERIAL(DocTestSet, "MGenerator", 1)

void saveAndReload(MDocument& doc)
{
    QByteArray saved;
    if (!doc.saveToBuffer(saved))
        __builtin_trap();
    MDocument back;
    if (!back.load(saved) || back.generators.GetCount() != doc.generators.GetCount())
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QGuiApplication app(*argc, *argv);
    g.m_programInfo.setProduct(MBaseProduct_ZephraTolmar);
    g.m_prefs.init();
    MDocument::setWarningPresenter([](QString const&, QString const&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<char const*>(data), qsizetype(size));
    {
        MDocument doc;
        QByteArray file = bytes;
        if (doc.load(file))
            saveAndReload(doc);
    }
    {
        MDocument doc;
        doc.init();
        QByteArray record = bytes;
        if (doc.loadData(record, false))
            saveAndReload(doc);
    }
    return 0;
}
