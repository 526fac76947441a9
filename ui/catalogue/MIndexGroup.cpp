#include "ui/catalogue/MIndexGroup.h"

#include <algorithm>

MIndexEntry::MIndexEntry(QString const& title, CString const& className)
    : title(title), className(className)
{
}

MIndexGroup::MIndexGroup(QString const& heading, CString const& className)
    : heading(heading), className(className)
{
}

MIndexGroup::~MIndexGroup()
{
    qDeleteAll(entries);
}

void MIndexGroup::setHeading(QString const& newHeading, CString const& newClassName)
{
    heading = newHeading;
    className = newClassName;
}

void MIndexGroup::add(QString const& title, CString const& entryClassName)
{
    entries.append(new MIndexEntry(title, entryClassName));
}

void MIndexGroup::sort()
{
    std::stable_sort(entries.begin(), entries.end(), lessThanMIndexEntry);
}

bool lessThanMIndexEntry(MIndexEntry* a, MIndexEntry* b)
{
    return QString::localeAwareCompare(a->title, b->title) < 0;
}

bool lessThanMIndexGroup(MIndexGroup* a, MIndexGroup* b)
{
    return QString::localeAwareCompare(a->heading, b->heading) < 0;
}
