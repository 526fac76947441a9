#include "foundation/MSerializeHelper.h"

#include <QByteArray>
#include <QDateTime>

#include "foundation/CArchive.h"
#include "foundation/CRect.h"
#include "foundation/DvBuffer.h"
#include "foundation/MException.h"
#include "foundation/MLogFile.h"

namespace {

constexpr unsigned kVersion = 1;
constexpr unsigned long long kInvalidDateTime = 4294967295ull;
char const* const kIndent = "   ";
// Version, type code and the shortest name prefix.
constexpr unsigned kMinItemBytes = 9;

void logDebug(char const* format, ...)
{
    MLogFile& log = globalLog();
    if (!log.shouldRecordLine(MLogLevel(0)))
        return;
    va_list args;
    va_start(args, format);
    CString text;
    text.FormatV(format, args);
    va_end(args);
    log.add(MLogLevel(0), text, 1);
}

void indent()
{
    globalLog().prefix() += kIndent;
}

void outdent()
{
    globalLog().removeFromPrefix(kIndent);
}

void deleteValue(int type, void* value)
{
    switch (type) {
    case MSerializableData::typeInt: delete static_cast<int*>(value); break;
    case MSerializableData::typeString: delete static_cast<CString*>(value); break;
    case MSerializableData::typeDouble: delete static_cast<double*>(value); break;
    case MSerializableData::typeRect: delete static_cast<CRect*>(value); break;
    case MSerializableData::typeSize: delete static_cast<CSize*>(value); break;
    case MSerializableData::typeBuffer: delete static_cast<dv::Buffer*>(value); break;
    case MSerializableData::typeObject: {
        auto* object = static_cast<CObject*>(value);
        // A list never deletes its elements; an owned list's elements are ours.
        if (auto* list = dynamic_cast<CObList*>(object))
            deleteObListElements(list);
        delete object;
        break;
    }
    case MSerializableData::typeDateTime: delete static_cast<QDateTime*>(value); break;
    case MSerializableData::typeLongLong: delete static_cast<long long*>(value); break;
    case MSerializableData::typeLong: delete static_cast<long*>(value); break;
    case MSerializableData::typePoint: delete static_cast<CPoint*>(value); break;
    case MSerializableData::typeBool: delete static_cast<bool*>(value); break;
    default: break;
    }
}

// Reads an item; *stop is set when the record cannot be read on in step.
MSerializableData* loadDatum(CArchive& ar, bool* stop);

} // namespace

// MSerializableData

MSerializableData::MSerializableData() = default;

#define DV_DATUM_CTOR(ValueType, Code, Expr)                                          \
    MSerializableData::MSerializableData(CString const& name, ValueType value)        \
        : m_type(Code), m_name(name), m_value(Expr)                                   \
    {                                                                                 \
    }

DV_DATUM_CTOR(int, typeInt, new int(value))
DV_DATUM_CTOR(CString const&, typeString, new CString(value))
DV_DATUM_CTOR(char const*, typeString, new CString(value))
DV_DATUM_CTOR(double, typeDouble, new double(value))
DV_DATUM_CTOR(CRect const&, typeRect, new CRect(value))
DV_DATUM_CTOR(CSize const&, typeSize, new CSize(value))
DV_DATUM_CTOR(QDateTime const&, typeDateTime, new QDateTime(value))
DV_DATUM_CTOR(long long, typeLongLong, new long long(value))
DV_DATUM_CTOR(long, typeLong, new long(value))
DV_DATUM_CTOR(bool, typeBool, new bool(value))
DV_DATUM_CTOR(CPoint const&, typePoint, new CPoint(value))

MSerializableData::MSerializableData(CString const& name, dv::Buffer* value, int copy)
    : m_type(typeBuffer), m_name(name),
      m_value(copy ? copyBuffer(value) : value)
{
    if (!m_value)
        m_value = new dv::Buffer;
}

MSerializableData::MSerializableData(CString const& name, CObject* value, int copy, int owns)
    : m_type(typeObject), m_owns(owns), m_name(name),
      m_value(copy ? copyObject(value) : value)
{
}

MSerializableData::~MSerializableData()
{
    resetObject();
}

void MSerializableData::resetObject()
{
    if (m_owns && m_value)
        deleteValue(m_type, m_value);
    m_type = typeEmpty;
    m_owns = 1;
    m_name = CString();
    m_value = nullptr;
}

CString MSerializableData::typeToString(int type)
{
    switch (type) {
    case typeInt: return "INT";
    case typeString: return "STRING";
    case typeDouble: return "DOUBLE";
    case typeRect: return "RECT";
    case typeSize: return "SIZE";
    case typeBuffer: return "BUFFER";
    case typeObject: return "OBJECT";
    case typeDateTime: return "DATETIME";
    case typeLongLong: return "LONG LONG";
    case typeLong: return "LONG";
    case typePoint: return "POINT";
    case typeBool: return "BOOL";
    default: break;
    }
    CString s;
    s.Format("Unknown (%i)", type);
    return s;
}

bool MSerializableData::isSecretName(CString const& name)
{
    static char const* const kWords[] = {"password", "passwd", "token", "secret", "credential"};
    for (char const* w : kWords) {
        if (name.FindNoCase(w) >= 0)
            return true;
    }
    return false;
}

void MSerializableData::logStore() const
{
    if (!globalLog().shouldRecordLine(MLogLevel(0)))
        return;
    char const* name = m_name.data();
    bool const secret = isSecretName(m_name);
    switch (m_type) {
    case typeInt:
        if (secret)
            logDebug("Helper - Storing datum {INT %s = (hidden)}", name);
        else
            logDebug("Helper - Storing datum {INT %s = %i}", name, *static_cast<int*>(m_value));
        break;
    case typeString:
        logDebug("Helper - Storing datum {STRING %s = '%s'}", name,
                 secret ? "(hidden)" : static_cast<CString*>(m_value)->data());
        break;
    case typeDouble:
        if (secret)
            logDebug("Helper - Storing datum {DOUBLE %s = (hidden)}", name);
        else
            logDebug("Helper - Storing datum {DOUBLE %s = %g}", name, *static_cast<double*>(m_value));
        break;
    case typeRect: {
        auto const& r = *static_cast<CRect*>(m_value);
        logDebug("Helper - Storing datum {RECT %s = {t:%i, b:%i, l:%i, r:%i}}", name, r.top,
                 r.bottom, r.left, r.right);
        break;
    }
    case typeSize: {
        auto const& s = *static_cast<CSize*>(m_value);
        logDebug("Helper - Storing datum {SIZE %s = {%i x %i}}", name, s.cx, s.cy);
        break;
    }
    case typeBuffer:
        logDebug("Helper - Storing datum {BUFFER %s of %lli bytes}", name,
                 static_cast<dv::Buffer*>(m_value)->size());
        break;
    case typeObject:
        logDebug("Helper - Storing datum {OBJECT %s going in buffer}", name);
        break;
    case typeDateTime:
        logDebug("Helper - Storing datum {DATETIME %s = %s}", name,
                 CString(static_cast<QDateTime*>(m_value)->toString("MM/dd/yy hh:mm:ss")).data());
        break;
    case typeLongLong:
        if (secret)
            logDebug("Helper - Storing datum {LONG LONG %s = (hidden)}", name);
        else
            logDebug("Helper - Storing datum {LONG LONG %s = %lli}", name,
                     *static_cast<long long*>(m_value));
        break;
    case typeLong:
        if (secret)
            logDebug("Helper - Storing datum {LONG %s = (hidden)}", name);
        else
            logDebug("Helper - Storing datum {LONG %s = %i}", name,
                     int(*static_cast<long*>(m_value)));
        break;
    case typePoint: {
        auto const& p = *static_cast<CPoint*>(m_value);
        logDebug("Helper - Storing datum {POINT %s = (%i, %i)}", name, p.x, p.y);
        break;
    }
    case typeBool:
        logDebug("Helper - Storing datum {bool %s = %i}", name, int(*static_cast<bool*>(m_value)));
        break;
    default: break;
    }
}

bool MSerializableData::store(CArchive& ar)
{
    if (!ar.IsStoring() || m_type == typeEmpty || !m_value)
        return false;
    ar << kVersion << static_cast<unsigned>(m_type);
    ar << m_name;
    logStore();
    switch (m_type) {
    case typeInt: ar << *static_cast<int*>(m_value); break;
    case typeString: ar << *static_cast<CString*>(m_value); break;
    case typeDouble: ar << *static_cast<double*>(m_value); break;
    case typeRect: {
        auto const& r = *static_cast<CRect*>(m_value);
        ar << r.top << r.bottom << r.left << r.right;
        break;
    }
    case typeSize: {
        auto const& s = *static_cast<CSize*>(m_value);
        ar << s.cx << s.cy;
        break;
    }
    case typeBuffer: ar << static_cast<dv::Buffer const*>(m_value); break;
    case typeObject: {
        indent();
        QByteArray nested;
        {
            CArchive inner(&nested, CArchive::store);
            inner << 1u;
            inner.WriteObject(static_cast<CObject*>(m_value));
            inner.Close();
        }
        ar << static_cast<unsigned long long>(nested.size());
        ar.Write(nested.constData(), unsigned(nested.size()));
        outdent();
        break;
    }
    case typeDateTime: {
        auto const& dt = *static_cast<QDateTime*>(m_value);
        unsigned long long const secs = dt.isValid()
            ? static_cast<unsigned long long>(dt.toSecsSinceEpoch())
            : kInvalidDateTime;
        ar << secs;
        break;
    }
    case typeLongLong: ar << *static_cast<long long*>(m_value); break;
    case typeLong: ar << *static_cast<long*>(m_value); break;
    case typePoint: {
        auto const& p = *static_cast<CPoint*>(m_value);
        ar << p.x << p.y;
        break;
    }
    case typeBool: ar << *static_cast<bool*>(m_value); break;
    default:
        globalLog().add(MLogLevel(2), "Helper - Storing datum - ERROR unknown type (%i), name = %s",
                        m_type, m_name.data());
        return false;
    }
    return true;
}

template <class T>
bool MSerializableData::getTyped(CString const& name, int type, T& out) const
{
    if (m_type != type || !m_value || m_name != name)
        return false;
    out = *static_cast<T*>(m_value);
    return true;
}

bool MSerializableData::getValue(CString const& n, int& o) const { return getTyped(n, typeInt, o); }
bool MSerializableData::getValue(CString const& n, CString& o) const { return getTyped(n, typeString, o); }
bool MSerializableData::getValue(CString const& n, double& o) const { return getTyped(n, typeDouble, o); }
bool MSerializableData::getValue(CString const& n, CRect& o) const { return getTyped(n, typeRect, o); }
bool MSerializableData::getValue(CString const& n, CSize& o) const { return getTyped(n, typeSize, o); }
bool MSerializableData::getValue(CString const& n, QDateTime& o) const { return getTyped(n, typeDateTime, o); }
bool MSerializableData::getValue(CString const& n, long long& o) const { return getTyped(n, typeLongLong, o); }
bool MSerializableData::getValue(CString const& n, long& o) const { return getTyped(n, typeLong, o); }
bool MSerializableData::getValue(CString const& n, bool& o) const { return getTyped(n, typeBool, o); }
bool MSerializableData::getValue(CString const& n, CPoint& o) const { return getTyped(n, typePoint, o); }

dv::Buffer* MSerializableData::getBuffer(CString const& name, int take)
{
    if (m_type != typeBuffer || !m_value || m_name != name)
        return nullptr;
    auto* buffer = static_cast<dv::Buffer*>(m_value);
    if (!take)
        return copyBuffer(buffer);
    m_value = nullptr;
    return buffer;
}

CObject* MSerializableData::getCObject(CString const& name, int take)
{
    if (m_type != typeObject || !m_value || m_name != name)
        return nullptr;
    auto* object = static_cast<CObject*>(m_value);
    if (!take)
        return copyObject(object);
    m_value = nullptr;
    return object;
}

namespace {

MSerializableData* loadDatum(CArchive& ar, bool* stop)
{
    *stop = false;
    if (ar.IsStoring())
        return nullptr;
    logDebug("Loading datum");
    unsigned version = 0;
    ar >> version;
    if (version != kVersion) {
        globalLog().add(MLogLevel(2), "%s: Can't load datum because version (%i) is not 1",
                        "loadSerializableDatum", int(version));
        *stop = true;
        return nullptr;
    }
    unsigned type = 0;
    CString name;
    ar >> type >> name;
    logDebug("Loading {%s, %s}", MSerializableData::typeToString(int(type)).data(), name.data());

    switch (type) {
    case MSerializableData::typeInt: { int v = 0; ar >> v; return new MSerializableData(name, v); }
    case MSerializableData::typeString: { CString v; ar >> v; return new MSerializableData(name, v); }
    case MSerializableData::typeDouble: { double v = 0; ar >> v; return new MSerializableData(name, v); }
    case MSerializableData::typeRect: {
        CRect r;
        ar >> r.top >> r.bottom >> r.left >> r.right;
        return new MSerializableData(name, r);
    }
    case MSerializableData::typeSize: { CSize s; ar >> s.cx >> s.cy; return new MSerializableData(name, s); }
    case MSerializableData::typeBuffer: {
        dv::Buffer* b = nullptr;
        ar >> b;
        return new MSerializableData(name, b, 0);
    }
    case MSerializableData::typeObject: {
        unsigned long long length = 0;
        ar >> length;
        // The nested bytes must all be there; a longer claim is damage.
        ar.checkAvailable(length, 1);
        QByteArray nested(qsizetype(length), Qt::Uninitialized);
        if (length)
            nested.truncate(qsizetype(ar.Read(nested.data(), unsigned(length))));
        CArchive inner(&nested, CArchive::load);
        unsigned ignored = 0;
        inner >> ignored;
        CObject* object = inner.ReadObject(nullptr);
        inner.Close();
        return new MSerializableData(name, object, 0, 1);
    }
    case MSerializableData::typeDateTime: {
        unsigned long long secs = 0;
        ar >> secs;
        QDateTime dt;
        if (secs != kInvalidDateTime)
            dt = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(secs));
        return new MSerializableData(name, dt);
    }
    case MSerializableData::typeLongLong: { long long v = 0; ar >> v; return new MSerializableData(name, v); }
    case MSerializableData::typeLong: { long v = 0; ar >> v; return new MSerializableData(name, v); }
    case MSerializableData::typePoint: { CPoint p; ar >> p.x >> p.y; return new MSerializableData(name, p); }
    case MSerializableData::typeBool: { bool v = false; ar >> v; return new MSerializableData(name, v); }
    default: {
        // A value of a newer type: skip its announced bytes and drop it.
        unsigned long long length = 0;
        ar >> length;
        ar.checkAvailable(length, 1);
        ar.SeekTo(ar.Tell() + static_cast<long long>(length));
        return nullptr;
    }
    }
}

} // namespace

MSerializableData* loadSerializableDatum(CArchive& ar)
{
    bool stop = false;
    return loadDatum(ar, &stop);
}

// MSerializeHelper

MSerializeHelper::~MSerializeHelper()
{
    resetObject();
}

void MSerializeHelper::resetObject()
{
    while (!m_items.IsEmpty())
        delete static_cast<MSerializableData*>(m_items.RemoveHead());
}

bool MSerializeHelper::store(CArchive& ar)
{
    if (!ar.IsStoring())
        return false;
    // Items whose value was taken write nothing, so they are not counted.
    unsigned count = 0;
    for (auto* n = m_items.m_head; n; n = n->next) {
        auto* item = static_cast<MSerializableData*>(n->item);
        if (item->m_type != MSerializableData::typeEmpty && item->m_value)
            ++count;
    }
    logDebug("Helper - Storing %i elements", int(count));
    indent();
    ar << kVersion << count;
    for (auto* n = m_items.m_head; n; n = n->next)
        static_cast<MSerializableData*>(n->item)->store(ar);
    outdent();
    logDebug("Helper - Finished storing");
    return true;
}

bool MSerializeHelper::load(CArchive& ar)
{
    if (ar.IsStoring())
        return false;
    logDebug("Helper - Loading - Begin");
    indent();
    resetObject();
    unsigned version = 0;
    ar >> version;
    if (version != kVersion) {
        globalLog().add(MLogLevel(2), "%s: Can't load data because version is %i", "load",
                        int(version));
        outdent();
        return false;
    }
    int count = 0;
    ar >> count;
    if (count > 0) {
        try {
            ar.checkAvailable(static_cast<unsigned long long>(count), kMinItemBytes);
        } catch (...) {
            outdent();
            throw;
        }
    }
    for (int i = 0; i < count; ++i) {
        bool stop = false;
        MSerializableData* item = nullptr;
        try {
            item = loadDatum(ar, &stop);
        } catch (...) {
            outdent();
            throw;
        }
        if (item)
            m_items.AddTail(item);
        // Past an item of an unknown version the rest would be read out of step.
        if (stop)
            break;
    }
    outdent();
    logDebug("Helper - Loading - Finished");
    return true;
}

template <class T>
bool MSerializeHelper::getTyped(CString const& name, T& out) const
{
    for (auto* n = m_items.m_head; n; n = n->next) {
        if (static_cast<MSerializableData*>(n->item)->getValue(name, out))
            return true;
    }
    return false;
}

bool MSerializeHelper::getValue(CString const& n, int& o) const { return getTyped(n, o); }
bool MSerializeHelper::getValue(CString const& n, CString& o) const { return getTyped(n, o); }
bool MSerializeHelper::getValue(CString const& n, double& o) const { return getTyped(n, o); }
bool MSerializeHelper::getValue(CString const& n, CRect& o) const { return getTyped(n, o); }
bool MSerializeHelper::getValue(CString const& n, CSize& o) const { return getTyped(n, o); }
bool MSerializeHelper::getValue(CString const& n, QDateTime& o) const { return getTyped(n, o); }
bool MSerializeHelper::getValue(CString const& n, long long& o) const { return getTyped(n, o); }
bool MSerializeHelper::getValue(CString const& n, long& o) const { return getTyped(n, o); }
bool MSerializeHelper::getValue(CString const& n, bool& o) const { return getTyped(n, o); }
bool MSerializeHelper::getValue(CString const& n, CPoint& o) const { return getTyped(n, o); }

dv::Buffer* MSerializeHelper::getBuffer(CString const& name, int take)
{
    for (auto* n = m_items.m_head; n; n = n->next) {
        if (dv::Buffer* b = static_cast<MSerializableData*>(n->item)->getBuffer(name, take))
            return b;
    }
    return nullptr;
}

bool MSerializeHelper::getByteArrayFromBuffer(CString const& name, QByteArray& out, int take)
{
    dv::Buffer* b = getBuffer(name, take);
    if (!b)
        return false;
    out = b->data();
    delete b;
    return true;
}

CObject* MSerializeHelper::getCObject(CString const& name, int take)
{
    for (auto* n = m_items.m_head; n; n = n->next) {
        if (CObject* o = static_cast<MSerializableData*>(n->item)->getCObject(name, take))
            return o;
    }
    return nullptr;
}

MSerializableData* MSerializeHelper::searchByName(CString name, MSerializableData* from) const
{
    auto* n = m_items.m_head;
    if (from) {
        while (n && n->item != from)
            n = n->next;
        if (!n)
            return nullptr;
    }
    for (; n; n = n->next) {
        auto* item = static_cast<MSerializableData*>(n->item);
        if (item->m_name == name)
            return item;
    }
    return nullptr;
}

void MSerializeHelper::addValue(CString name, int v) { m_items.AddTail(new MSerializableData(name, v)); }
void MSerializeHelper::addValue(CString name, CString const& v) { m_items.AddTail(new MSerializableData(name, v)); }
void MSerializeHelper::addValue(CString name, char const* v) { m_items.AddTail(new MSerializableData(name, v)); }
void MSerializeHelper::addValue(CString name, double v) { m_items.AddTail(new MSerializableData(name, v)); }
void MSerializeHelper::addValue(CString name, CRect const& v) { m_items.AddTail(new MSerializableData(name, v)); }
void MSerializeHelper::addValue(CString name, CSize const& v) { m_items.AddTail(new MSerializableData(name, v)); }
void MSerializeHelper::addValue(CString name, QDateTime const& v) { m_items.AddTail(new MSerializableData(name, v)); }
void MSerializeHelper::addValue(CString name, long long v) { m_items.AddTail(new MSerializableData(name, v)); }
void MSerializeHelper::addValue(CString name, long v) { m_items.AddTail(new MSerializableData(name, v)); }
void MSerializeHelper::addValue(CString name, bool v) { m_items.AddTail(new MSerializableData(name, v)); }
void MSerializeHelper::addValue(CString name, CPoint const& v) { m_items.AddTail(new MSerializableData(name, v)); }

void MSerializeHelper::addValue(CString name, dv::Buffer* value, int copy)
{
    m_items.AddTail(new MSerializableData(name, value, copy));
}

void MSerializeHelper::addValue(CString name, CObject* value, int copy, int owns)
{
    m_items.AddTail(new MSerializableData(name, value, copy, owns));
}

void MSerializeHelper::addValue(CString name, QByteArray const& value)
{
    m_items.AddTail(new MSerializableData(name, new dv::Buffer(value), 0));
}

void MSerializeHelper::addValue(MSerializableData* item)
{
    m_items.AddTail(item);
}
