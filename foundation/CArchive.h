// CArchive: the little-endian binary archive over a device or a byte array,
// with counts, class records and object back-references.
#pragma once

#include <QDataStream>
#include <QHash>
#include <QList>
#include <QSet>

#include "foundation/CObject.h"

class QIODevice;
class QByteArray;
class QTransform;
class CPoint;
class CSize;
class CRect;
namespace dv { class Buffer; }

class CArchive : public CObject
{
public:
    enum Mode { store = 0, load = 1, closed = 2 };
    enum LoadArrayObjectType { nullEntry = 0, classEntry = 1, objectEntry = 2 };

    CArchive(QIODevice* device, Mode mode);
    CArchive(QByteArray* array, Mode mode);
    ~CArchive() override;
    CArchive(CArchive const&) = delete;
    CArchive& operator=(CArchive const&) = delete;

    void Close();
    Mode GetMode() const { return m_mode; }
    bool IsStoring() const { return m_mode == store; }
    bool IsLoading() const { return m_mode != store; }

    // Scalars
    CArchive& operator<<(bool v);
    CArchive& operator<<(unsigned char v);
    CArchive& operator<<(unsigned short v);
    CArchive& operator<<(unsigned int v);
    CArchive& operator<<(int v) { return *this << static_cast<unsigned int>(v); }
    CArchive& operator<<(unsigned long long v);
    CArchive& operator<<(long long v) { return *this << static_cast<unsigned long long>(v); }
    CArchive& operator<<(long v);
    CArchive& operator<<(wchar_t v);
    CArchive& operator<<(float v);
    CArchive& operator<<(double v);
    CArchive& operator>>(bool& v);
    CArchive& operator>>(unsigned char& v);
    CArchive& operator>>(unsigned short& v);
    CArchive& operator>>(unsigned int& v);
    CArchive& operator>>(int& v);
    CArchive& operator>>(unsigned long long& v);
    CArchive& operator>>(long long& v);
    CArchive& operator>>(long& v);
    CArchive& operator>>(wchar_t& v);
    CArchive& operator>>(float& v);
    CArchive& operator>>(double& v);

    void Write(void const* data, unsigned n);
    unsigned Read(void* data, unsigned n);
    void WriteCount(unsigned count);
    unsigned ReadCount();
    // A count of items that each take at least minBytesEach bytes; a count
    // that the remaining bytes cannot hold raises MArchiveCorrupt.
    unsigned ReadCheckedCount(unsigned minBytesEach);
    // Raises MArchiveCorrupt unless count items of minBytesEach bytes fit in
    // what is left to read.
    void checkAvailable(unsigned long long count, unsigned long long minBytesEach) const;

    // Objects and classes
    void WriteObject(CObject const* object);
    CObject* ReadObject(CRuntimeClass const* requested);
    void WriteClass(CRuntimeClass const* cls);
    CRuntimeClass* ReadClass(CRuntimeClass const* requested, unsigned* schemaOut,
                             unsigned* tagOut);
    unsigned GetObjectSchema();

    // Position and raw access
    long long BytesAvailable() const;
    long long Tell() const;
    void SeekTo(long long pos);
    unsigned Peek(void* data, unsigned n);
    bool IsMemoryBacked() const;
    // The device the archive works on; null for a byte array.
    QIODevice* GetDevice() const { return m_device; }
    void dvWrite(void const* data, int n);
    int dvRead(void* data, int n);

    // Largest nesting of objects inside objects that a load accepts, counted
    // across archives nested in one another on one thread.
    static constexpr int kMaxLoadDepth = 256;

    // True when the last ReadObject created its object (rather than
    // returning a reference to one read before).
    bool lastReadWasNew(CObject* object) const { return object && object == m_lastNewObject; }
    // The objects this archive has created and not discarded, in load order.
    QList<CObject*> loadedObjects() const;
    // Number of entries (classes and objects) numbered so far on the load side.
    int loadIndexCount() const;

    // When object is the one the last ReadObject created (not a reference
    // to an earlier one), drops it from the load array and deletes it, with
    // the objects created after it that it holds in lists.
    void discardIfNewlyRead(CObject* object);

    // Each object a load creates has one owner. A reader that will own (and
    // delete) the object its last ReadObject returned calls takeLastRead:
    // only an object that read created can be taken, and a reference back to
    // one read before raises MArchiveCorrupt. A list, which may share its
    // elements with other lists, calls checkShareable instead: a reference
    // back to an object that an owner has taken raises MArchiveCorrupt.
    void takeLastRead(CObject* object);
    void checkShareable(CObject* object) const;

private:
    void writeRaw(void const* data, unsigned n);
    void readScalar(void* data, unsigned n);
    void checkCounter();
    void discardLoadedGraph(CObject* root, qsizetype firstIndex);
    void ensureStoreMap();
    void ensureLoadArray();

    Mode m_mode;
    unsigned m_nextIndex = 0;
    unsigned m_objectSchema = 0xFFFFFFFFu;
    QHash<void const*, unsigned>* m_storeMap = nullptr;
    QList<void*>* m_loadArray = nullptr;
    QList<LoadArrayObjectType>* m_loadKinds = nullptr;
    QHash<CRuntimeClass const*, unsigned>* m_schemaMap = nullptr;
    QIODevice* m_device = nullptr;
    QDataStream m_stream;
    QByteArray* m_array = nullptr;
    long long m_readPos = 0;
    CObject* m_lastNewObject = nullptr;
    qsizetype m_lastNewIndex = 0;
    // Load index of the object the last ReadObject referred back to.
    qsizetype m_lastRefIndex = 0;
    QSet<qsizetype>* m_taken = nullptr;
};

CArchive& operator<<(CArchive& ar, CObject const* object);
CArchive& operator>>(CArchive& ar, CObject*& object);

CArchive& operator<<(CArchive& ar, CPoint const& p);
CArchive& operator>>(CArchive& ar, CPoint& p);
CArchive& operator<<(CArchive& ar, CSize const& s);
CArchive& operator>>(CArchive& ar, CSize& s);
CArchive& operator<<(CArchive& ar, CRect const& r);
CArchive& operator>>(CArchive& ar, CRect& r);
CArchive& operator<<(CArchive& ar, QByteArray const& a);
CArchive& operator>>(CArchive& ar, QByteArray& a);
CArchive& operator<<(CArchive& ar, QTransform const& t);
CArchive& operator>>(CArchive& ar, QTransform& t);
CArchive& operator<<(CArchive& ar, dv::Buffer const* b);
CArchive& operator>>(CArchive& ar, dv::Buffer*& b);
CArchive& operator>>(CArchive& ar, dv::Buffer& b);

// Reads one object reference and checks that it is a T (or null); an object
// of another class raises MArchiveWrongClass (a new one is deleted first).
template <class T>
T* dvReadObject(CArchive& ar);

// dvReadObject for a reader that owns what it reads: the object must be new
// to this archive (see CArchive::takeLastRead).
template <class T>
T* dvReadOwnedObject(CArchive& ar);

[[noreturn]] void dvThrowWrongClass();

template <class T>
T* dvReadObject(CArchive& ar)
{
    CObject* o = ar.ReadObject(nullptr);
    if (!o)
        return nullptr;
    if (T* t = dynamic_cast<T*>(o))
        return t;
    ar.discardIfNewlyRead(o);
    dvThrowWrongClass();
}

template <class T>
T* dvReadOwnedObject(CArchive& ar)
{
    T* t = dvReadObject<T>(ar);
    if (t)
        ar.takeLastRead(t);
    return t;
}

// For records that hold nothing but their version: writes 1, or reads the
// version and refuses one written by a later release.
void serializeVersionOne(CArchive& ar);
