#include "math/MMathSet.h"

#include "math/MMathObject.h"

DV_IMPLEMENT_SERIAL(MMathSet, "CObject", 1)

MMathSet::MMathSet(MMathObject const& object)
{
    m_Members.append(new MMathObject(object));
}

MMathSet::MMathSet(MMathObject const* object)
{
    if (object)
        m_Members.append(const_cast<MMathObject*>(object));
}

MMathSet::MMathSet(MMathSet const& other) : CObject()
{
    for (MMathObject* m : other.m_Members)
        m_Members.append(new MMathObject(*m));
}

MMathSet& MMathSet::operator=(MMathSet const& other)
{
    if (this == &other)
        return *this;
    removeAll();
    for (MMathObject* m : other.m_Members)
        m_Members.append(new MMathObject(*m));
    return *this;
}

MMathSet::~MMathSet()
{
    removeAll();
}

void MMathSet::Serialize(CArchive&)
{
}

void MMathSet::removeAll()
{
    qDeleteAll(m_Members);
    m_Members.clear();
}

bool MMathSet::hasObject(MMathObject& object) const
{
    for (MMathObject* m : m_Members) {
        if (*m == object)
            return true;
    }
    return false;
}

bool MMathSet::addObject(MMathObject& object)
{
    if (hasObject(object))
        return false;
    m_Members.append(new MMathObject(object));
    return true;
}

bool MMathSet::addObject(MMathObject* object)
{
    if (!object || hasObject(*object))
        return false;
    m_Members.append(object);
    return true;
}

bool MMathSet::getObject(int n, MMathObject& out) const
{
    MMathObject* m = getObject(n);
    if (!m)
        return false;
    out = *m;
    return true;
}

MMathObject* MMathSet::getObject(int n) const
{
    if (n < 0 || n >= m_Members.size())
        return nullptr;
    return m_Members[n];
}
