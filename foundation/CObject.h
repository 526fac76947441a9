// CObject: root of every archivable class. CRuntimeClass: the static record
// that names a class and creates it, registered by class name before main.
#pragma once

#include <QList>

#include "foundation/CString.h"

class CArchive;
class QByteArray;
class CObject;
class CRuntimeClass;
template <class K, class V> class QHash;

using CObjectFactory = CObject* (*)();

class CObject
{
public:
    CObject() = default;
    virtual ~CObject();
    virtual void Serialize(CArchive& ar);
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual void AssertValid() const;

    // Byte forms and deep copy (see ObjectBytes.cpp).
    QByteArray getSerializeBytes(bool compress = false, int level = -1);
    QByteArray toBytes(bool compress = false, int level = -1) const;
    static CObject* fromBytes(QByteArray bytes, bool compressed = false);
};

class CRuntimeClass
{
public:
    CRuntimeClass(char const* className, char const* baseClassName, CObjectFactory factory,
                  unsigned schema);
    virtual ~CRuntimeClass();
    virtual CString GetClassName() const;
    virtual CString GetBaseClassName() const;
    virtual CObject* Create() const;

    // Class record of an archive: 16-bit schema, 16-bit name length, name.
    void Store(CArchive& ar) const;
    static CRuntimeClass* Load(CArchive& ar, unsigned* schemaOut);

    CString m_className;
    CString m_baseClassName;
    unsigned m_schema;
    CObjectFactory m_factory;
};

extern CRuntimeClass runtimeclassCObject;

// The process-wide class registry: class name -> record.
extern QHash<CString, CRuntimeClass*>* g_pObjectMap;
void globalObjectMapAdd(CString const& name, CRuntimeClass* record);
CRuntimeClass* globalObjectMapLookup(CString const& name);
// Frees the registry at exit (called by the global object's destructor).
void globalObjectMapFree();

class MObjectMap
{
public:
    MObjectMap();
    ~MObjectMap();
    MObjectMap(MObjectMap const&) = delete;
    MObjectMap& operator=(MObjectMap const&) = delete;
    void add(CString const& name, CRuntimeClass* record);
    CRuntimeClass* lookup(CString const& name) const;
    QList<CString> getClassNames() const;

private:
    QHash<CString, CRuntimeClass*>* m_map;
};

// Declares the runtime-class members of an archivable class.
#define DV_DECLARE_SERIAL(ClassName)                         \
public:                                                      \
    static CObject* CreateObject();                          \
    CRuntimeClass* GetRuntimeClass() const override;

// Defines them: the record runtimeclass<ClassName>, registered at start-up.
#define DV_IMPLEMENT_SERIAL(ClassName, BaseName, Schema)                                     \
    CObject* ClassName::CreateObject() { return new ClassName; }                             \
    CRuntimeClass runtimeclass##ClassName(#ClassName, BaseName, &ClassName::CreateObject,   \
                                          Schema);                                           \
    CRuntimeClass* ClassName::GetRuntimeClass() const { return &runtimeclass##ClassName; }

// Context of a dialog's data exchange: true moves values from the controls
// into the variables, false the other way.
class CDataExchange
{
public:
    explicit CDataExchange(bool saveAndValidate) : m_bSaveAndValidate(saveAndValidate) {}
    bool m_bSaveAndValidate;
};

// Deep copy through a memory archive; null gives null.
CObject* copyObject(CObject* object);
