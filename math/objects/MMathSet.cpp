#include "math/objects/MMathSet.h"

#include "helpers/problems/RandomSource.h"
#include "math/numbers/MMathObject.h"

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
    return indexOf(&object) >= 0;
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

MMathObject* MMathSet::removeObject(MMathObject& object)
{
    int const n = indexOf(&object);
    if (n < 0)
        return nullptr;
    return m_Members.takeAt(n);
}

MMathObject* MMathSet::removeObject(MMathObject* object)
{
    int const n = object ? static_cast<int>(m_Members.indexOf(object)) : -1;
    if (n < 0)
        return nullptr;
    return m_Members.takeAt(n);
}

bool MMathSet::deleteObjectSafe(MMathObject& object)
{
    MMathObject* taken = removeObject(object);
    delete taken;
    return taken != nullptr;
}

bool MMathSet::deleteObjectSafe(MMathObject* object)
{
    MMathObject* taken = removeObject(object);
    delete taken;
    return taken != nullptr;
}

MMathSet MMathSet::operator-(MMathSet& other) const
{
    MMathSet result;
    for (MMathObject* m : m_Members) {
        if (!other.hasObject(*m))
            result.m_Members.append(new MMathObject(*m));
    }
    return result;
}

MMathSet& MMathSet::operator-=(MMathSet& other)
{
    // Walking a set while deleting from it would read freed members.
    if (&other == this) {
        removeAll();
        return *this;
    }
    for (MMathObject* m : other.m_Members)
        deleteObjectSafe(*m);
    return *this;
}

MMathSet MMathSet::operator+(MMathSet& other) const
{
    MMathSet result(*this);
    result += other;
    return result;
}

MMathSet& MMathSet::operator+=(MMathSet& other)
{
    // Every member of a set equals itself: nothing to add.
    if (&other == this)
        return *this;
    for (MMathObject* m : other.m_Members)
        addObject(*m);
    return *this;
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

int MMathSet::indexOf(MMathObject* object) const
{
    if (!object)
        return -1;
    for (int i = 0; i < m_Members.size(); ++i) {
        if (*m_Members[i] == *object)
            return i;
    }
    return -1;
}

bool MMathSet::getRandomObject(MMathObject& out) const
{
    return getObject(getRandom(0, count() - 1, 0), out);
}

MMathObject* MMathSet::getRandomObject() const
{
    return getObject(getRandom(0, count() - 1, 0));
}

CString MMathSet::print() const
{
    CString text("{");
    for (int i = 0; i < m_Members.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += m_Members[i]->print();
    }
    text += "}";
    return text;
}

bool MMathSet::operator==(MMathSet& other)
{
    if (count() != other.count())
        return false;
    for (MMathObject* m : m_Members) {
        if (!other.hasObject(*m))
            return false;
    }
    return true;
}

unsigned int MMathSet::getSignature() const
{
    unsigned int sum = 0;
    for (MMathObject* m : m_Members)
        sum += m->getSignature();
    return sum;
}

MMathSet intersect(MMathSet& a, MMathSet& b)
{
    MMathSet& walked = b.count() < a.count() ? b : a;
    MMathSet& other = &walked == &a ? b : a;
    MMathSet result;
    for (int i = 0; i < walked.count(); ++i) {
        MMathObject* m = walked.getObject(i);
        if (other.hasObject(*m))
            result.addObject(*m);
    }
    return result;
}
