// Small helpers shared by the archive tests.
#pragma once

#include <initializer_list>

#include <QByteArray>

#include "foundation/CArchive.h"
#include "foundation/CObList.h"

inline QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v & 0xFF));
    return out;
}

inline QByteArray hexOf(QByteArray const& b)
{
    return b.toHex(' ');
}

// An archivable value used by the tests: one int, counted while alive.
class TestItem : public CObject
{
    DV_DECLARE_SERIAL(TestItem)
public:
    TestItem() { ++s_alive; }
    explicit TestItem(int v) : value(v) { ++s_alive; }
    ~TestItem() override { --s_alive; }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << value;
        else
            ar >> value;
    }
    int value = 0;
    static inline int s_alive = 0;
};

// Deletes every object the list holds (each once) and empties it.
inline void clearOwned(CObList& list)
{
    deleteObListElements(&list);
}
