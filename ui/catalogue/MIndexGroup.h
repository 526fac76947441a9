// Groups and entries of the alphabetical topic index while it is being built.
#pragma once

#include <QList>
#include <QString>

#include "foundation/CString.h"

class MIndexEntry
{
public:
    MIndexEntry(QString const& title, CString const& className);

    QString title;
    CString className;
};

class MIndexGroup
{
public:
    MIndexGroup(QString const& heading, CString const& className);
    ~MIndexGroup();
    MIndexGroup(MIndexGroup const&) = delete;
    MIndexGroup& operator=(MIndexGroup const&) = delete;

    void setHeading(QString const& heading, CString const& className);
    void add(QString const& title, CString const& className);
    // Stable sort of the entries by their titles, locale-aware.
    void sort();

    QString heading;
    CString className;
    QList<MIndexEntry*> entries;  // owned
};

bool lessThanMIndexEntry(MIndexEntry* a, MIndexEntry* b);
bool lessThanMIndexGroup(MIndexGroup* a, MIndexGroup* b);
