// Named-value records: a class archives its fields as typed values under
// names, so later editions can add or drop fields without a new format.
#pragma once

#include "foundation/CObList.h"
#include "foundation/CObject.h"
#include "foundation/CString.h"

class CArchive;
class CPoint;
class CRect;
class CSize;
class QByteArray;
class QDateTime;
namespace dv { class Buffer; }

class MSerializableData : public CObject
{
public:
    enum Type {
        typeEmpty = 0,
        typeInt = 12001,
        typeString = 12002,
        typeDouble = 12003,
        typeRect = 12004,
        typeSize = 12005,
        typeBuffer = 12006,
        typeObject = 12007,
        typeDateTime = 12008,
        typeLongLong = 12009,
        typeLong = 12010,
        typePoint = 12011,
        typeBool = 12012,
    };

    MSerializableData();
    MSerializableData(CString const& name, int value);
    MSerializableData(CString const& name, CString const& value);
    MSerializableData(CString const& name, char const* value);
    MSerializableData(CString const& name, double value);
    MSerializableData(CString const& name, CRect const& value);
    MSerializableData(CString const& name, CSize const& value);
    MSerializableData(CString const& name, dv::Buffer* value, int copy);
    MSerializableData(CString const& name, CObject* value, int copy, int owns);
    MSerializableData(CString const& name, QDateTime const& value);
    MSerializableData(CString const& name, long long value);
    MSerializableData(CString const& name, long value);
    MSerializableData(CString const& name, bool value);
    MSerializableData(CString const& name, CPoint const& value);
    ~MSerializableData() override;
    MSerializableData(MSerializableData const&) = delete;
    MSerializableData& operator=(MSerializableData const&) = delete;

    bool store(CArchive& ar);
    void resetObject();

    bool getValue(CString const& name, int& out) const;
    bool getValue(CString const& name, CString& out) const;
    bool getValue(CString const& name, double& out) const;
    bool getValue(CString const& name, CRect& out) const;
    bool getValue(CString const& name, CSize& out) const;
    bool getValue(CString const& name, QDateTime& out) const;
    bool getValue(CString const& name, long long& out) const;
    bool getValue(CString const& name, long& out) const;
    bool getValue(CString const& name, bool& out) const;
    bool getValue(CString const& name, CPoint& out) const;
    dv::Buffer* getBuffer(CString const& name, int take);
    CObject* getCObject(CString const& name, int take);

    static CString typeToString(int type);
    // Names of values that are never shown in log lines.
    static bool isSecretName(CString const& name);

    int m_type = typeEmpty;
    int m_owns = 1;
    CString m_name;
    void* m_value = nullptr;

private:
    template <class T> bool getTyped(CString const& name, int type, T& out) const;
    void logStore() const;
};

// Reads one item; null when nothing could be built (the archive position
// then depends on why: see the implementation).
MSerializableData* loadSerializableDatum(CArchive& ar);

class MSerializeHelper
{
public:
    MSerializeHelper() = default;
    ~MSerializeHelper();
    MSerializeHelper(MSerializeHelper const&) = delete;
    MSerializeHelper& operator=(MSerializeHelper const&) = delete;

    bool store(CArchive& ar);
    bool load(CArchive& ar);
    void resetObject();

    bool getValue(CString const& name, int& out) const;
    bool getValue(CString const& name, CString& out) const;
    bool getValue(CString const& name, double& out) const;
    bool getValue(CString const& name, CRect& out) const;
    bool getValue(CString const& name, CSize& out) const;
    bool getValue(CString const& name, QDateTime& out) const;
    bool getValue(CString const& name, long long& out) const;
    bool getValue(CString const& name, long& out) const;
    bool getValue(CString const& name, bool& out) const;
    bool getValue(CString const& name, CPoint& out) const;
    dv::Buffer* getBuffer(CString const& name, int take);
    bool getByteArrayFromBuffer(CString const& name, QByteArray& out, int take);
    CObject* getCObject(CString const& name, int take);
    MSerializableData* searchByName(CString name, MSerializableData* from = nullptr) const;

    void addValue(CString name, int value);
    void addValue(CString name, CString const& value);
    void addValue(CString name, char const* value);
    void addValue(CString name, double value);
    void addValue(CString name, CRect const& value);
    void addValue(CString name, CSize const& value);
    void addValue(CString name, dv::Buffer* value, int copy);
    void addValue(CString name, CObject* value, int copy, int owns);
    void addValue(CString name, QDateTime const& value);
    void addValue(CString name, long long value);
    void addValue(CString name, long value);
    void addValue(CString name, bool value);
    void addValue(CString name, CPoint const& value);
    void addValue(CString name, QByteArray const& value);
    void addValue(MSerializableData* item);

    int GetCount() const { return m_items.GetCount(); }
    CObList const& items() const { return m_items; }

private:
    template <class T> bool getTyped(CString const& name, T& out) const;
    CObList m_items;
};
