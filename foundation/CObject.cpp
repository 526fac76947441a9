#include "foundation/CObject.h"

#include <QHash>
#include <QList>
#include <QSet>

#include "foundation/CArchive.h"
#include "foundation/CObList.h"

QHash<CString, CRuntimeClass*>* g_pObjectMap = nullptr;

CRuntimeClass runtimeclassCObject("CObject", "", nullptr, 0xFFFFFFFFu);

CObject::~CObject() = default;

void CObject::Serialize(CArchive&) {}

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &runtimeclassCObject;
}

void CObject::AssertValid() const {}

CRuntimeClass::CRuntimeClass(char const* className, char const* baseClassName,
                             CObjectFactory factory, unsigned schema)
    : m_className(className), m_baseClassName(baseClassName), m_schema(schema),
      m_factory(factory)
{
    globalObjectMapAdd(m_className, this);
}

CRuntimeClass::~CRuntimeClass() = default;

CString CRuntimeClass::GetClassName() const
{
    return m_className;
}

CString CRuntimeClass::GetBaseClassName() const
{
    return m_baseClassName;
}

CObject* CRuntimeClass::Create() const
{
    return m_factory ? m_factory() : nullptr;
}

void CRuntimeClass::Store(CArchive& ar) const
{
    int const n = m_className.GetLength();
    ar << static_cast<unsigned short>(m_schema & 0xFFFFu);
    ar << static_cast<unsigned short>(n);
    ar.Write(m_className.data(), unsigned(n));
}

CRuntimeClass* CRuntimeClass::Load(CArchive& ar, unsigned* schemaOut)
{
    unsigned short schema = 0;
    unsigned short length = 0;
    ar >> schema >> length;
    if (schemaOut)
        *schemaOut = schema;
    // No registered name is that long; a longer one is damage.
    if (length >= 64)
        return nullptr;
    char name[64];
    if (ar.Read(name, length) != length)
        return nullptr;
    name[length] = 0;
    return globalObjectMapLookup(CString(name, length));
}

void globalObjectMapAdd(CString const& name, CRuntimeClass* record)
{
    if (!g_pObjectMap)
        g_pObjectMap = new QHash<CString, CRuntimeClass*>;
    g_pObjectMap->insert(name, record);
}

CRuntimeClass* globalObjectMapLookup(CString const& name)
{
    if (!g_pObjectMap)
        return nullptr;
    return g_pObjectMap->value(name, nullptr);
}

void globalObjectMapFree()
{
    delete g_pObjectMap;
    g_pObjectMap = nullptr;
}

MObjectMap::MObjectMap() : m_map(new QHash<CString, CRuntimeClass*>) {}

MObjectMap::~MObjectMap()
{
    delete m_map;
}

void MObjectMap::add(CString const& name, CRuntimeClass* record)
{
    m_map->insert(name, record);
}

CRuntimeClass* MObjectMap::lookup(CString const& name) const
{
    return m_map->value(name, nullptr);
}

QList<CString> MObjectMap::getClassNames() const
{
    return m_map->keys();
}

// CObList

DV_IMPLEMENT_SERIAL(CObList, "CObject", 0)

void CObList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(unsigned(m_count));
        for (Node* n = m_head; n; n = n->next)
            ar.WriteObject(static_cast<CObject*>(n->item));
        return;
    }
    // Every element takes at least its two-byte tag. Elements may be shared
    // with other lists, never with an object that owns them as its parts:
    // whoever deletes the list's elements would delete those a second time.
    unsigned const count = ar.ReadCheckedCount(2);
    for (unsigned i = 0; i < count; ++i) {
        CObject* element = ar.ReadObject(nullptr);
        ar.checkShareable(element);
        AddTail(element);
    }
}

void deleteObListElements(CObList* list)
{
    if (!list)
        return;
    QSet<CObject*> seen;
    QList<CObList*> pending{list};
    seen.insert(list);
    QList<CObject*> doomed;
    while (!pending.isEmpty()) {
        CObList* l = pending.takeLast();
        for (CPtrList::Node* n = l->m_head; n; n = n->next) {
            auto* o = static_cast<CObject*>(n->item);
            if (!o || seen.contains(o))
                continue;
            seen.insert(o);
            doomed.append(o);
            if (auto* inner = dynamic_cast<CObList*>(o))
                pending.append(inner);
        }
        l->RemoveAll();
    }
    for (CObject* o : doomed)
        delete o;
}
