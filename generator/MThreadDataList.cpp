#include "generator/MThreadDataList.h"

#include <QFont>
#include <QThread>

MThreadData::~MThreadData()
{
    delete baseFont;
}

MThreadDataList::~MThreadDataList()
{
    qDeleteAll(m_records);
}

MThreadData* MThreadDataList::get()
{
    void* const id = reinterpret_cast<void*>(QThread::currentThreadId());
    QMutexLocker lock(&m_mutex);
    MThreadData*& record = m_records[id];
    if (!record)
        record = new MThreadData;
    return record;
}

void MThreadDataList::free()
{
    void* const id = reinterpret_cast<void*>(QThread::currentThreadId());
    QMutexLocker lock(&m_mutex);
    delete m_records.take(id);
}
