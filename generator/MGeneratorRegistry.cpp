// Live question sets by a number of their own, so that a reference to a set
// that travels through a data stream (drag and drop, the clipboard) never
// carries an address: a stale or foreign reference resolves to nothing.
#include <QDataStream>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>

#include "generator/MGenerator.h"
#include "generator/MQuestion.h"

namespace {

struct Registry
{
    QMutex mutex;
    QHash<quint64, MGenerator*> live;
    quint64 lastId = 0;
    // Tells this process's references from those of another instance.
    quint64 const processToken = QRandomGenerator::system()->generate64() | 1u;
};

Registry& registry()
{
    static Registry r;
    return r;
}

} // namespace

MGenerator::MGenerator()
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    m_registryId = ++r.lastId;
    r.live.insert(m_registryId, this);
}

MGenerator::~MGenerator()
{
    {
        Registry& r = registry();
        QMutexLocker lock(&r.mutex);
        r.live.remove(m_registryId);
    }
    removeAll();
}

MGenerator* MGenerator::findLive(quint64 id)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    return r.live.value(id, nullptr);
}

QDataStream& operator<<(QDataStream& stream, MGenerator* const& set)
{
    stream << quint64(registry().processToken) << quint64(set ? set->registryId() : 0);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, MGenerator*& set)
{
    quint64 token = 0;
    quint64 id = 0;
    stream >> token >> id;
    set = nullptr;
    if (stream.status() != QDataStream::Ok || token != registry().processToken || id == 0)
        return stream;
    set = MGenerator::findLive(id);
    return stream;
}
