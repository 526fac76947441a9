// MMathSet: an unordered collection of distinct math objects (no two members
// equal by MMathObject equality), in the order they were added. The set owns
// its members. It is never archived.
#pragma once

#include <QList>

#include "foundation/CObject.h"
#include "foundation/CString.h"

class MMathObject;

class MMathSet : public CObject
{
    DV_DECLARE_SERIAL(MMathSet)

public:
    MMathSet() = default;
    explicit MMathSet(MMathObject const& object);
    // Takes ownership of the object.
    explicit MMathSet(MMathObject const* object);
    MMathSet(MMathSet const& other);
    MMathSet& operator=(MMathSet const& other);
    ~MMathSet() override;

    // Writes and reads nothing: sets are working values.
    void Serialize(CArchive& ar) override;

    void initObject() {}
    void removeAll();
    bool hasObject(MMathObject& object) const;
    // Appends a copy unless an equal member exists; true when added.
    bool addObject(MMathObject& object);
    // Takes ownership only when added; otherwise the caller keeps it.
    bool addObject(MMathObject* object);

    // Takes the first member equal to the object out of the set; the caller
    // owns the result. Null when there is none.
    MMathObject* removeObject(MMathObject& object);
    // Takes that very object out of the set; null when it is not a member.
    MMathObject* removeObject(MMathObject* object);
    // As removeObject, deleting what was taken out; true when something was.
    bool deleteObjectSafe(MMathObject& object);
    bool deleteObjectSafe(MMathObject* object);

    // Copies of the members that equal no member of the other set.
    MMathSet operator-(MMathSet& other) const;
    // Deletes, for each member of the other set, the first equal member.
    MMathSet& operator-=(MMathSet& other);
    MMathSet operator+(MMathSet& other) const;
    MMathSet& operator+=(MMathSet& other);

    int count() const { return static_cast<int>(m_Members.size()); }
    // Copies the 0-based n-th member; false out of range.
    bool getObject(int n, MMathObject& out) const;
    // The 0-based n-th member, still owned by the set; null out of range.
    MMathObject* getObject(int n) const;
    // Index of the first member equal to the object; -1 when none.
    int indexOf(MMathObject* object) const;
    // A member picked with getRandom; false / null for an empty set.
    bool getRandomObject(MMathObject& out) const;
    MMathObject* getRandomObject() const;

    // "{a, b, c}"; "{}" when empty.
    CString print() const;
    // Same size and every member found in the other set; order plays no part.
    bool operator==(MMathSet& other);
    bool operator!=(MMathSet& other) { return !(*this == other); }
    // Sum of the members' signatures, so independent of order.
    unsigned int getSignature() const;

private:
    QList<MMathObject*> m_Members;
};

// Copies of the members common to both sets, taken from the smaller set (the
// first when they are the same size) in its order.
MMathSet intersect(MMathSet& a, MMathSet& b);
