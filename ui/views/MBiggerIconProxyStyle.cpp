#include "ui/views/MBiggerIconProxyStyle.h"

#include <QEvent>
#include <QGuiApplication>

#include "app/ColorScheme.h"

MBiggerIconProxyStyle::MBiggerIconProxyStyle(int iconSize)
    : QProxyStyle(static_cast<QStyle*>(nullptr))
    , m_iconSize(iconSize)
{
}

void MBiggerIconProxyStyle::setAppPointer(QGuiApplication* app)
{
    if (m_app || !app)
        return;
    m_app = app;
    m_scheme = int(applicationColorScheme());
    // This toolkit has no colour-scheme signal: a scheme change reaches the
    // application as a palette change.
    app->installEventFilter(this);
}

int MBiggerIconProxyStyle::pixelMetric(PixelMetric metric, QStyleOption const* option, QWidget const* widget) const
{
    if (metric == PM_SmallIconSize)
        return m_iconSize;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

bool MBiggerIconProxyStyle::eventFilter(QObject* object, QEvent* event)
{
    if (object == m_app && event->type() == QEvent::ApplicationPaletteChange) {
        int const scheme = int(applicationColorScheme());
        if (scheme != m_scheme) {
            m_scheme = scheme;
            // A null base makes the proxy build the default style afresh.
            setBaseStyle(nullptr);
        }
    }
    return QProxyStyle::eventFilter(object, event);
}
