// DvRectRegion: a union of axis-parallel rectangles (logical units), the
// shaded region of a painted graph while it is computed. The rectangles live
// in a copy-on-write list, so regions are passed and assigned without
// copying them.
#pragma once

#include <QList>
#include <QRectF>

#include <memory>

class QPainterPath;

namespace dv {

// A shared pointer to a vector; null is the empty list. Readers of an
// empty list see one shared empty vector; append detaches first.
template <class T>
class List
{
public:
    QList<T> const& items() const
    {
        static QList<T> const empty; // thread-safe first use
        return m_data ? *m_data : empty;
    }
    qsizetype size() const { return m_data ? m_data->size() : 0; }
    bool isEmpty() const { return size() == 0; }
    void append(T const& item)
    {
        if (!m_data)
            m_data = std::make_shared<QList<T>>();
        else if (m_data.use_count() > 1)
            m_data = std::make_shared<QList<T>>(*m_data);
        m_data->append(item);
    }
    void clear() { m_data.reset(); }

private:
    std::shared_ptr<QList<T>> m_data;
};

} // namespace dv

class DvRectRegion
{
public:
    DvRectRegion() = default;
    ~DvRectRegion();

    // A rectangle of zero or negative width or height is not added.
    void addRect(QRectF const& r);
    bool isEmpty() const { return m_rects.isEmpty(); }
    QList<QRectF> const& rects() const { return m_rects.items(); }

    // Every pair of rectangles, one from each side, that overlaps with
    // positive width and height.
    DvRectRegion intersected(DvRectRegion const& other) const;
    // Winding fill, so overlapping rectangles fill once.
    QPainterPath toPath() const;

private:
    dv::List<QRectF> m_rects;
};
