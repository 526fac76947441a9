#include "ui/views/MSystemWatcher.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

bool sameRatio(double a, double b)
{
    return std::abs(a - b) * 1000000000000.0 <= std::min(std::abs(a), std::abs(b));
}

// Qt 6.4 has no ratio-change event: a widget learns of a new ratio when its
// window moves to another screen.
bool isRatioChange(QEvent::Type type)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (type == QEvent::DevicePixelRatioChange)
        return true;
#endif
    return type == QEvent::ScreenChangeInternal;
}

} // namespace

MSystemWatcher::MSystemWatcher(QWidget* watched, QObject* parent)
    : QObject(parent)
    , m_watched(watched)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (!m_watched)
            return;
        m_ratio = m_watched->devicePixelRatioF();
        emit devicePixelRatioChanged(m_ratio);
    });
    if (watched) {
        m_ratio = watched->devicePixelRatioF();
        watched->installEventFilter(this);
    }
}

bool MSystemWatcher::eventFilter(QObject* object, QEvent* event)
{
    if (object == m_watched.data()) {
        if (event->type() == QEvent::PaletteChange) {
            emit paletteChanged();
        } else if (isRatioChange(event->type())) {
            if (!sameRatio(m_watched->devicePixelRatioF(), m_ratio))
                m_timer.start();
        }
    }
    return QObject::eventFilter(object, event);
}

QCursor MWaitCursor::cursor()
{
    return QCursor(Qt::WaitCursor);
}

void MWaitCursor::setOverride()
{
    QGuiApplication::setOverrideCursor(cursor());
}
