// Shared by the file-format, legacy and undo tests: a registered question
// type with one option, sets of it with numbered questions, a recorder for
// the warnings a load shows, and builders for files around a data record.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include "document/MDocument.h"
#include "generator/MGenerator.h"

class MSerializeHelper;

class DocTestSet : public MGenerator
{
    DV_DECLARE_SERIAL(DocTestSet)

public:
    MQuestion* generate() override { return nullptr; }
    void transferOptionsToDialog() override {}
    void transferOptionsToGenerator() override {}
    // Base record, then schema 2 and the option.
    void Serialize(CArchive& ar) override;

    int option = 0;
};

// A set with the option, description and questions numbered from firstId.
DocTestSet* makeSet(int option, char const* description, int questions, int firstId);
// The identifiers (second part) of a set's questions, in order.
QList<int> questionIds(MGenerator const* set);
MGenerator* setAt(MDocument const& doc, int index);

// Collects the warnings a load shows instead of showing them.
class WarningRecorder
{
public:
    WarningRecorder();
    ~WarningRecorder();
    WarningRecorder(WarningRecorder const&) = delete;
    WarningRecorder& operator=(WarningRecorder const&) = delete;

    QList<QPair<QString, QString>> shown;
};

// The data record: u32 version, a heading record, then the named values.
QByteArray dataRecord(MSerializeHelper& items, unsigned version = 1);
// A version-3 file around a payload, with its checksum (header length n).
QByteArray fileAroundPayload(QByteArray const& payload, unsigned headerLength = 2);
// A version-3 file around a data record.
QByteArray fileAroundRecord(QByteArray const& record);
