// A proxy of the application's default style with larger menu and item
// icons; it re-creates its base style when the colour scheme changes.
#pragma once

#include <QProxyStyle>

class QGuiApplication;

class MBiggerIconProxyStyle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit MBiggerIconProxyStyle(int iconSize);

    // Once: starts following the application's colour scheme.
    void setAppPointer(QGuiApplication* app);

    int pixelMetric(PixelMetric metric, QStyleOption const* option = nullptr,
                    QWidget const* widget = nullptr) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    int m_iconSize;
    int m_scheme = 0;
    QGuiApplication* m_app = nullptr;
};
