// A paint device whose engine records what a Qt painter draws on it: texts
// with the pen they were drawn in, and the count of each kind of shape. Texts
// are measured by the platform's fonts, like any device.
#pragma once

#include <QColor>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QStringList>
#include <QTextItem>

#include <map>
#include <memory>
#include <string>

class RecordingEngine : public QPaintEngine
{
public:
    QStringList texts;
    QList<QColor> textColors;
    std::map<std::string, int> shapes;

    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(QPaintEngineState const&) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(QRectF const&, QPixmap const&, QRectF const&) override { ++shapes["pixmap"]; }
    void drawTextItem(QPointF const&, QTextItem const& item) override
    {
        texts << item.text();
        textColors << painter()->pen().color();
    }
    void drawPath(QPainterPath const&) override { ++shapes["path"]; }
    void drawLines(QLineF const*, int n) override { shapes["line"] += n; }
    void drawLines(QLine const*, int n) override { shapes["line"] += n; }
    void drawEllipse(QRectF const&) override { ++shapes["ellipse"]; }
    void drawEllipse(QRect const&) override { ++shapes["ellipse"]; }
    void drawRects(QRectF const*, int n) override { shapes["rect"] += n; }
    void drawRects(QRect const*, int n) override { shapes["rect"] += n; }
    void drawPolygon(QPointF const*, int, PolygonDrawMode) override { ++shapes["polygon"]; }
    void drawPolygon(QPoint const*, int, PolygonDrawMode) override { ++shapes["polygon"]; }
};

class RecordingDevice : public QPaintDevice
{
public:
    RecordingDevice() : m_engine(std::make_unique<RecordingEngine>()) {}
    ~RecordingDevice() override = default;
    QPaintEngine* paintEngine() const override { return m_engine.get(); }
    RecordingEngine& engine() { return *m_engine; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
        case PdmHeight:
            return 2000;
        case PdmWidthMM:
        case PdmHeightMM:
            return 529;
        case PdmNumColors:
            return 1 << 24;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    std::unique_ptr<RecordingEngine> m_engine;
};
