// Per-thread data: every thread that lays out text gets a record of its own,
// made on its first request, so that no font object is shared between the
// generation threads and the GUI thread.
#pragma once

#include <QHash>
#include <QMutex>

class QFont;

struct MThreadData
{
    MThreadData() = default;
    ~MThreadData();
    MThreadData(MThreadData const&) = delete;
    MThreadData& operator=(MThreadData const&) = delete;

    QFont* baseFont = nullptr;   // owned; made by setBaseFont on first use
};

class MThreadDataList
{
public:
    MThreadDataList() = default;
    ~MThreadDataList();
    MThreadDataList(MThreadDataList const&) = delete;
    MThreadDataList& operator=(MThreadDataList const&) = delete;

    // The calling thread's record, created when it has none.
    MThreadData* get();
    // Removes and deletes the calling thread's record.
    void free();

private:
    QMutex m_mutex;
    QHash<void*, MThreadData*> m_records;
};
