// Watches one widget for palette changes and device-pixel-ratio changes, so
// that theme-aware widgets can recolour and redraw. Several ratio changes in
// one event-loop turn give one signal.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

class MSystemWatcher : public QObject
{
    Q_OBJECT
public:
    MSystemWatcher(QWidget* watched, QObject* parent);

signals:
    void paletteChanged();
    void devicePixelRatioChanged(double ratio);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QPointer<QWidget> m_watched;
    QTimer m_timer;
    double m_ratio = 1.0;
};

// The busy cursor of the whole application; class functions only.
class QCursor;
class MWaitCursor
{
public:
    MWaitCursor() = delete;
    static QCursor cursor();
    static void setOverride();
    static bool isWorkaroundActive() { return false; }
};
