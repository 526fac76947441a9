// MMathSet: an unordered collection of distinct math objects (no two members
// equal by MMathObject equality), in the order they were added. The set owns
// its members. It is never archived.
#pragma once

#include <QList>

#include "foundation/CObject.h"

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

    void Serialize(CArchive& ar) override;

    void removeAll();
    bool hasObject(MMathObject& object) const;
    // Appends a copy unless an equal member exists; true when added.
    bool addObject(MMathObject& object);
    // Takes ownership only when added; otherwise the caller keeps it.
    bool addObject(MMathObject* object);
    int count() const { return static_cast<int>(m_Members.size()); }
    // Copies the 0-based n-th member; false out of range.
    bool getObject(int n, MMathObject& out) const;
    // The 0-based n-th member, still owned by the set; null out of range.
    MMathObject* getObject(int n) const;

private:
    QList<MMathObject*> m_Members;
};
