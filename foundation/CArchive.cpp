#include "foundation/CArchive.h"

#include <QBuffer>
#include <QIODevice>
#include <QSet>
#include <QTransform>

#include "foundation/CObList.h"
#include "foundation/CRect.h"
#include "foundation/DvBuffer.h"
#include "foundation/MException.h"
#include "foundation/MLogFile.h"

namespace {

constexpr unsigned kMaxIndex = 0x3FFFFFFDu;
constexpr unsigned short kBigTag = 0x7FFF;
constexpr unsigned short kNewClassTag = 0xFFFF;
constexpr unsigned short kClassTag = 0x8000;
constexpr unsigned kBigClassTag = 0x80000000u;
constexpr unsigned kReservedSchema = 0x0000FFFFu;

template <typename T>
void putLE(unsigned char* out, T v, unsigned n)
{
    for (unsigned i = 0; i < n; ++i)
        out[i] = static_cast<unsigned char>((static_cast<unsigned long long>(v) >> (8 * i)) & 0xFF);
}

template <typename T>
T getLE(unsigned char const* in, unsigned n)
{
    unsigned long long v = 0;
    for (unsigned i = 0; i < n; ++i)
        v |= static_cast<unsigned long long>(in[i]) << (8 * i);
    return static_cast<T>(v);
}

// Objects being read on this thread, nested archives included.
thread_local int t_loadDepth = 0;

struct DepthGuard
{
    DepthGuard() { ++t_loadDepth; }
    ~DepthGuard() { --t_loadDepth; }
};

} // namespace

CArchive::CArchive(QIODevice* device, Mode mode) : m_mode(mode), m_device(device)
{
    m_stream.setDevice(device);
    m_stream.setByteOrder(QDataStream::LittleEndian);
    m_stream.setVersion(13);
}

CArchive::CArchive(QByteArray* array, Mode mode) : m_mode(mode), m_array(array)
{
    m_stream.setByteOrder(QDataStream::LittleEndian);
    m_stream.setVersion(13);
}

CArchive::~CArchive()
{
    delete m_storeMap;
    delete m_loadArray;
    delete m_loadKinds;
    delete m_schemaMap;
    delete m_taken;
}

void CArchive::Close()
{
    m_stream.setDevice(nullptr);
    m_device = nullptr;
    m_mode = closed;
}

// Raw bytes

void CArchive::dvWrite(void const* data, int n)
{
    if (!m_array)
        return;
    if (n < 0)
        n = data ? int(std::strlen(static_cast<char const*>(data))) : 0;
    if (n > 0)
        m_array->append(static_cast<char const*>(data), n);
}

int CArchive::dvRead(void* data, int n)
{
    if (n <= 0)
        return 0;
    long long avail = m_array ? m_array->size() - m_readPos : 0;
    if (avail < 0)
        avail = 0;
    int const got = int(std::min<long long>(avail, n));
    if (got > 0)
        std::memcpy(data, m_array->constData() + m_readPos, size_t(got));
    if (got < n)
        std::memset(static_cast<char*>(data) + got, 0, size_t(n - got));
    m_readPos += got;
    return got;
}

void CArchive::writeRaw(void const* data, unsigned n)
{
    if (m_array)
        dvWrite(data, int(n));
    else if (m_device)
        m_stream.writeRawData(static_cast<char const*>(data), int(n));
}

// A scalar read: a memory archive takes what remains and zero-fills the high
// bytes; a device archive behaves like the data stream, giving 0 when short.
void CArchive::readScalar(void* data, unsigned n)
{
    if (m_array) {
        dvRead(data, int(n));
        return;
    }
    if (!m_device || m_stream.readRawData(static_cast<char*>(data), int(n)) != int(n))
        std::memset(data, 0, n);
}

void CArchive::Write(void const* data, unsigned n)
{
    writeRaw(data, n);
}

unsigned CArchive::Read(void* data, unsigned n)
{
    if (m_array)
        return unsigned(dvRead(data, int(n)));
    if (!m_device)
        return 0;
    int const got = m_stream.readRawData(static_cast<char*>(data), int(n));
    return got < 0 ? 0u : unsigned(got);
}

// Scalars

#define DV_ARCHIVE_PUT(Type, Bytes)          \
    CArchive& CArchive::operator<<(Type v)   \
    {                                        \
        unsigned char b[8];                  \
        putLE(b, v, Bytes);                  \
        writeRaw(b, Bytes);                  \
        return *this;                        \
    }
#define DV_ARCHIVE_GET(Type, Bytes)          \
    CArchive& CArchive::operator>>(Type& v)  \
    {                                        \
        unsigned char b[8];                  \
        readScalar(b, Bytes);                \
        v = getLE<Type>(b, Bytes);           \
        return *this;                        \
    }

DV_ARCHIVE_PUT(unsigned char, 1)
DV_ARCHIVE_PUT(unsigned short, 2)
DV_ARCHIVE_PUT(unsigned int, 4)
DV_ARCHIVE_PUT(unsigned long long, 8)
DV_ARCHIVE_GET(unsigned char, 1)
DV_ARCHIVE_GET(unsigned short, 2)
DV_ARCHIVE_GET(unsigned int, 4)
DV_ARCHIVE_GET(unsigned long long, 8)

CArchive& CArchive::operator<<(bool v)
{
    return *this << static_cast<unsigned char>(v ? 1 : 0);
}

CArchive& CArchive::operator>>(bool& v)
{
    unsigned char b = 0;
    *this >> b;
    v = b != 0;
    return *this;
}

CArchive& CArchive::operator>>(int& v)
{
    unsigned u = 0;
    *this >> u;
    v = static_cast<int>(u);
    return *this;
}

CArchive& CArchive::operator>>(long long& v)
{
    unsigned long long u = 0;
    *this >> u;
    v = static_cast<long long>(u);
    return *this;
}

// Longs travel as their low 32 bits and come back sign-extended.
CArchive& CArchive::operator<<(long v)
{
    return *this << static_cast<unsigned int>(static_cast<unsigned long long>(v) & 0xFFFFFFFFu);
}

CArchive& CArchive::operator>>(long& v)
{
    unsigned u = 0;
    *this >> u;
    v = static_cast<long>(static_cast<int>(u));
    return *this;
}

CArchive& CArchive::operator<<(wchar_t v)
{
    return *this << static_cast<unsigned short>(static_cast<unsigned>(v) & 0xFFFFu);
}

CArchive& CArchive::operator>>(wchar_t& v)
{
    unsigned short u = 0;
    *this >> u;
    v = static_cast<wchar_t>(u);
    return *this;
}

CArchive& CArchive::operator<<(float v)
{
    unsigned u;
    static_assert(sizeof(u) == sizeof(v));
    std::memcpy(&u, &v, sizeof u);
    return *this << u;
}

CArchive& CArchive::operator>>(float& v)
{
    unsigned u = 0;
    *this >> u;
    std::memcpy(&v, &u, sizeof v);
    return *this;
}

CArchive& CArchive::operator<<(double v)
{
    unsigned long long u;
    static_assert(sizeof(u) == sizeof(v));
    std::memcpy(&u, &v, sizeof u);
    return *this << u;
}

CArchive& CArchive::operator>>(double& v)
{
    unsigned long long u = 0;
    *this >> u;
    std::memcpy(&v, &u, sizeof v);
    return *this;
}

// Counts

void CArchive::WriteCount(unsigned count)
{
    if (count < 0xFFFFu) {
        *this << static_cast<unsigned short>(count);
    } else {
        *this << static_cast<unsigned short>(0xFFFFu);
        *this << count;
    }
}

unsigned CArchive::ReadCount()
{
    unsigned short small = 0;
    *this >> small;
    if (small != 0xFFFFu)
        return small;
    unsigned big = 0;
    *this >> big;
    return big;
}

void CArchive::checkAvailable(unsigned long long count, unsigned long long minBytesEach) const
{
    long long const avail = BytesAvailable();
    if (count == 0 || minBytesEach == 0)
        return;
    if (avail <= 0 || count > static_cast<unsigned long long>(avail) / minBytesEach)
        throw MArchiveCorrupt();
}

unsigned CArchive::ReadCheckedCount(unsigned minBytesEach)
{
    unsigned const count = ReadCount();
    checkAvailable(count, minBytesEach);
    return count;
}

// Objects and classes

void CArchive::checkCounter()
{
    if (m_nextIndex > kMaxIndex)
        throw MArchiveMapFull();
}

void CArchive::ensureStoreMap()
{
    if (m_storeMap)
        return;
    m_storeMap = new QHash<void const*, unsigned>;
    m_storeMap->insert(nullptr, 0);
    m_nextIndex = 1;
}

void CArchive::ensureLoadArray()
{
    if (m_loadArray)
        return;
    m_loadArray = new QList<void*>;
    m_loadKinds = new QList<LoadArrayObjectType>;
    m_schemaMap = new QHash<CRuntimeClass const*, unsigned>;
    m_loadArray->append(nullptr);
    m_loadKinds->append(nullEntry);
    m_nextIndex = 1;
}

void CArchive::WriteObject(CObject const* object)
{
    if (m_mode == load)
        throw MArchiveWrongMode();
    ensureStoreMap();
    auto it = m_storeMap->constFind(object);
    if (it != m_storeMap->constEnd()) {
        unsigned const i = it.value();
        if (i <= 0x7FFEu) {
            *this << static_cast<unsigned short>(i);
        } else {
            *this << kBigTag;
            *this << i;
        }
        return;
    }
    WriteClass(object->GetRuntimeClass());
    checkCounter();
    m_storeMap->insert(object, m_nextIndex++);
    const_cast<CObject*>(object)->Serialize(*this);
}

void CArchive::WriteClass(CRuntimeClass const* cls)
{
    if (m_mode == load)
        throw MArchiveWrongMode();
    if (!cls)
        throw MArchiveNullClass();
    if (cls->m_schema == kReservedSchema)
        throw MArchiveInvalidSchema();
    ensureStoreMap();
    auto it = m_storeMap->constFind(cls);
    if (it != m_storeMap->constEnd()) {
        unsigned const c = it.value();
        if (c <= 0x7FFEu) {
            *this << static_cast<unsigned short>(kClassTag | c);
        } else {
            *this << kBigTag;
            *this << (c | kBigClassTag);
        }
        return;
    }
    *this << kNewClassTag;
    cls->Store(*this);
    checkCounter();
    m_storeMap->insert(cls, m_nextIndex++);
}

CObject* CArchive::ReadObject(CRuntimeClass const* requested)
{
    if (m_mode == store)
        throw MArchiveWrongMode();
    unsigned schema = 0;
    unsigned tag = 0;
    CRuntimeClass* cls = ReadClass(requested, &schema, &tag);
    if (!cls) {
        m_lastNewObject = nullptr;
        if (tag >= unsigned(m_loadArray->size()))
            throw MArchiveInvalidIndex();
        if (m_loadKinds->at(int(tag)) == classEntry)
            throw MArchiveBadIndex();
        m_lastRefIndex = qsizetype(tag);
        return static_cast<CObject*>(m_loadArray->at(int(tag)));
    }
    if (t_loadDepth >= kMaxLoadDepth)
        throw MArchiveCorrupt();
    CObject* object = cls->Create();
    if (!object)
        throw MArchiveCreateObjectFailed();
    try {
        checkCounter();
    } catch (...) {
        delete object;
        throw;
    }
    int const index = int(m_loadArray->size());
    m_loadArray->append(object);
    m_loadKinds->append(objectEntry);
    ++m_nextIndex;

    unsigned const savedSchema = m_objectSchema;
    m_objectSchema = schema;
    try {
        DepthGuard depth;
        object->Serialize(*this);
    } catch (...) {
        // Nobody owns the half-read object yet: drop it, and what it holds
        // that this load created, so that neither a leak nor a reference to
        // a deleted object survives the failed load.
        m_objectSchema = savedSchema;
        discardLoadedGraph(object, index);
        throw;
    }
    m_objectSchema = savedSchema;
    m_lastNewObject = object;
    m_lastNewIndex = index;
    m_lastRefIndex = 0;
    return object;
}

CRuntimeClass* CArchive::ReadClass(CRuntimeClass const* requested, unsigned* schemaOut,
                                   unsigned* tagOut)
{
    if (m_mode == store)
        throw MArchiveWrongMode();
    if (requested && requested->m_schema == kReservedSchema)
        throw MArchiveInvalidSchema();
    ensureLoadArray();

    unsigned short tag = 0;
    *this >> tag;

    unsigned classIndex = 0;
    bool isClassRef = false;
    unsigned objectIndex = 0;

    if (tag == kBigTag) {
        unsigned v = 0;
        *this >> v;
        if (v & kBigClassTag) {
            classIndex = v & ~kBigClassTag;
            isClassRef = true;
        } else {
            objectIndex = v;
        }
    } else if (tag < kClassTag) {
        objectIndex = tag;
    } else if (tag == kNewClassTag) {
        unsigned stored = 0;
        CRuntimeClass* cls = CRuntimeClass::Load(*this, &stored);
        if (!cls)
            throw MArchiveUnknownClass();
        if ((cls->m_schema & 0x7FFFFFFFu) != stored) {
            if (!(cls->m_schema & 0x80000000u))
                throw MArchiveUnknownSchema();
            m_schemaMap->insert(cls, stored);
        }
        checkCounter();
        m_loadArray->append(cls);
        m_loadKinds->append(classEntry);
        ++m_nextIndex;
        if (schemaOut)
            *schemaOut = stored;
        if (tagOut)
            *tagOut = tag;
        return cls;
    } else {
        classIndex = tag & 0x7FFFu;
        isClassRef = true;
    }

    if (isClassRef) {
        if (classIndex == 0 || classIndex >= unsigned(m_loadArray->size()))
            throw MArchiveInvalidIndex();
        if (m_loadKinds->at(int(classIndex)) == objectEntry)
            throw MArchiveBadIndex();
        auto* cls = static_cast<CRuntimeClass*>(m_loadArray->at(int(classIndex)));
        unsigned const schema = m_schemaMap->value(cls, cls->m_schema & 0x7FFFFFFFu);
        if (schemaOut)
            *schemaOut = schema;
        if (tagOut)
            *tagOut = tag;
        return cls;
    }

    if (!tagOut)
        throw MArchiveUnexpectedTagType();
    *tagOut = objectIndex;
    return nullptr;
}

unsigned CArchive::GetObjectSchema()
{
    unsigned const s = m_objectSchema;
    m_objectSchema = 0xFFFFFFFFu;
    return s;
}

// Deletes root and every object reachable from it through lists that this
// archive created at or after firstIndex: those were made by a load that did
// not return them, so nobody else holds them. Older objects are left alone.
void CArchive::discardLoadedGraph(CObject* root, qsizetype firstIndex)
{
    QHash<CObject*, qsizetype> created;
    for (qsizetype i = firstIndex; i < m_loadArray->size(); ++i) {
        if (m_loadKinds->at(i) == objectEntry && m_loadArray->at(i))
            created.insert(static_cast<CObject*>(m_loadArray->at(i)), i);
    }
    QList<CObject*> doomed;
    QSet<CObject*> seen;
    QList<CObject*> pending{root};
    seen.insert(root);
    while (!pending.isEmpty()) {
        CObject* o = pending.takeLast();
        if (o != root && !created.contains(o))
            continue;
        doomed.append(o);
        if (auto* list = dynamic_cast<CObList*>(o)) {
            for (CPtrList::Node* n = list->m_head; n; n = n->next) {
                auto* e = static_cast<CObject*>(n->item);
                if (e && !seen.contains(e)) {
                    seen.insert(e);
                    pending.append(e);
                }
            }
        }
    }
    for (CObject* o : doomed) {
        auto it = created.constFind(o);
        if (it != created.constEnd()) {
            (*m_loadArray)[it.value()] = nullptr;
            if (m_taken)
                m_taken->remove(it.value());
        }
        if (o == m_lastNewObject)
            m_lastNewObject = nullptr;
        if (auto* list = dynamic_cast<CObList*>(o))
            list->RemoveAll();
    }
    for (CObject* o : doomed)
        delete o;
}

void CArchive::discardIfNewlyRead(CObject* object)
{
    if (!object || object != m_lastNewObject || !m_loadArray)
        return;
    qsizetype index = m_loadArray->size() - 1;
    while (index > 0 && m_loadArray->at(index) != object)
        --index;
    if (index > 0)
        discardLoadedGraph(object, index);
}

void CArchive::takeLastRead(CObject* object)
{
    if (!object || object != m_lastNewObject)
        throw MArchiveCorrupt();
    if (!m_taken)
        m_taken = new QSet<qsizetype>;
    m_taken->insert(m_lastNewIndex);
}

void CArchive::checkShareable(CObject* object) const
{
    if (object && object != m_lastNewObject && m_taken && m_taken->contains(m_lastRefIndex))
        throw MArchiveCorrupt();
}

QList<CObject*> CArchive::loadedObjects() const
{
    QList<CObject*> out;
    if (!m_loadArray)
        return out;
    for (qsizetype i = 1; i < m_loadArray->size(); ++i) {
        if (m_loadKinds->at(i) == objectEntry && m_loadArray->at(i))
            out.append(static_cast<CObject*>(m_loadArray->at(i)));
    }
    return out;
}

int CArchive::loadIndexCount() const
{
    return m_loadArray ? int(m_loadArray->size()) : 0;
}

void dvThrowWrongClass()
{
    throw MArchiveWrongClass();
}

// Position

long long CArchive::BytesAvailable() const
{
    if (m_array)
        return std::max<long long>(0, m_array->size() - m_readPos);
    if (m_device)
        return std::max<long long>(0, m_device->size() - m_device->pos());
    return 0;
}

long long CArchive::Tell() const
{
    if (m_array)
        return m_readPos;
    if (m_device)
        return m_device->pos();
    return 0;
}

void CArchive::SeekTo(long long pos)
{
    if (m_array)
        m_readPos = pos;
    else if (m_device)
        m_device->seek(pos);
}

unsigned CArchive::Peek(void* data, unsigned n)
{
    if (m_array) {
        long long avail = std::max<long long>(0, m_array->size() - m_readPos);
        unsigned const got = unsigned(std::min<long long>(avail, n));
        if (got)
            std::memcpy(data, m_array->constData() + m_readPos, got);
        if (got < n)
            std::memset(static_cast<char*>(data) + got, 0, n - got);
        return got;
    }
    if (!m_device)
        return 0;
    qint64 const pos = m_device->pos();
    qint64 const got = m_device->read(static_cast<char*>(data), n);
    m_device->seek(pos);
    return got < 0 ? 0u : unsigned(got);
}

bool CArchive::IsMemoryBacked() const
{
    return m_array != nullptr || qobject_cast<QBuffer*>(m_device) != nullptr;
}

// Object operators

CArchive& operator<<(CArchive& ar, CObject const* object)
{
    ar.WriteObject(object);
    return ar;
}

CArchive& operator>>(CArchive& ar, CObject*& object)
{
    object = ar.ReadObject(nullptr);
    return ar;
}

// Fixed-form values

CArchive& operator<<(CArchive& ar, CPoint const& p)
{
    return ar << p.x << p.y;
}

CArchive& operator>>(CArchive& ar, CPoint& p)
{
    return ar >> p.x >> p.y;
}

CArchive& operator<<(CArchive& ar, CSize const& s)
{
    return ar << s.cx << s.cy;
}

CArchive& operator>>(CArchive& ar, CSize& s)
{
    return ar >> s.cx >> s.cy;
}

CArchive& operator<<(CArchive& ar, CRect const& r)
{
    return ar << r.left << r.top << r.right << r.bottom;
}

CArchive& operator>>(CArchive& ar, CRect& r)
{
    return ar >> r.left >> r.top >> r.right >> r.bottom;
}

CArchive& operator<<(CArchive& ar, QByteArray const& a)
{
    ar << static_cast<unsigned>(a.size());
    ar.Write(a.constData(), unsigned(a.size()));
    return ar;
}

// Lengths of 2^31 and more cannot have been written: the array is left
// empty. Otherwise no more is allocated than there are bytes to read.
CArchive& operator>>(CArchive& ar, QByteArray& a)
{
    unsigned length = 0;
    ar >> length;
    a.clear();
    if (static_cast<int>(length) <= 0)
        return ar;
    long long const want = std::min<long long>(length, ar.BytesAvailable());
    a.resize(qsizetype(want));
    unsigned const got = want > 0 ? ar.Read(a.data(), unsigned(want)) : 0;
    a.truncate(qsizetype(got));
    return ar;
}

CArchive& operator<<(CArchive& ar, QTransform const& t)
{
    ar << static_cast<unsigned char>(1);
    ar << t.m11() << t.m12() << t.m13() << t.m21() << t.m22() << t.m23() << t.m31() << t.m32()
       << t.m33();
    return ar;
}

CArchive& operator>>(CArchive& ar, QTransform& t)
{
    unsigned char version = 0;
    ar >> version;
    if (version >= 2)
        throwLoadingFutureVersionException();
    double m[9];
    for (double& v : m)
        ar >> v;
    t.setMatrix(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8]);
    return ar;
}

CArchive& operator<<(CArchive& ar, dv::Buffer const* b)
{
    unsigned long long const n = static_cast<unsigned long long>(b->size());
    ar << n;
    if (n)
        ar.Write(b->data().constData(), unsigned(n));
    return ar;
}

CArchive& operator>>(CArchive& ar, dv::Buffer*& b)
{
    unsigned long long length = 0;
    ar >> length;
    if (!b)
        b = new dv::Buffer;
    if (length >= 0x80000000ull) {
        globalLog().add(MLogLevel(2),
                        "Loading buffer - implausible length (%llu bytes, max %i); treating as empty",
                        length, 2147483647);
        b->clear();
        return ar;
    }
    long long const want = std::min<long long>(static_cast<long long>(length), ar.BytesAvailable());
    QByteArray bytes(qsizetype(std::max<long long>(want, 0)), Qt::Uninitialized);
    unsigned const got = want > 0 ? ar.Read(bytes.data(), unsigned(want)) : 0;
    if (got < length) {
        globalLog().add(MLogLevel(2), "Loading buffer - archive ended early (wanted %llu bytes, got %u)",
                        length, got);
        bytes.truncate(qsizetype(got));
    }
    b->setData(bytes);
    return ar;
}

CArchive& operator>>(CArchive& ar, dv::Buffer& b)
{
    dv::Buffer* p = &b;
    return ar >> p;
}

void serializeVersionOne(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << 1u;
        return;
    }
    int version = 0;
    ar >> version;
    if (version >= 2)
        throwLoadingFutureVersionException();
}
