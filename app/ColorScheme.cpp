#include "app/ColorScheme.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <optional>

namespace {

MColorScheme s_forced = MColorScheme::Unknown;
// The platform's own style, kept when a scheme is first forced.
std::optional<QString> s_platformStyle;

QApplication* widgetApplication()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance());
}

QPalette darkPalette()
{
    QColor const window(53, 53, 53);
    QColor const base(42, 42, 42);
    QColor const text(Qt::white);
    QColor const disabledText(127, 127, 127);
    QColor const highlight(42, 130, 218);

    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, disabledText);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Link, highlight);
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Light, QColor(80, 80, 80));
    p.setColor(QPalette::Midlight, QColor(66, 66, 66));
    p.setColor(QPalette::Mid, QColor(40, 40, 40));
    p.setColor(QPalette::Dark, QColor(30, 30, 30));
    p.setColor(QPalette::Shadow, Qt::black);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabledText);
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(80, 80, 80));
    p.setColor(QPalette::Disabled, QPalette::HighlightedText, disabledText);
    return p;
}

} // namespace

void applyApplicationColorScheme(MColorScheme scheme)
{
    QApplication* const app = widgetApplication();
    if (!app)
        return;

    // Recorded first: listeners of the palette change ask for the scheme.
    if (scheme == MColorScheme::Unknown) {
        s_forced = MColorScheme::Unknown;
        if (s_platformStyle) {
            if (QStyle* const style = QStyleFactory::create(*s_platformStyle))
                QApplication::setStyle(style);
            // An empty palette hands every colour back to the platform.
            QApplication::setPalette(QPalette());
        }
        return;
    }

    if (!s_platformStyle)
        s_platformStyle = app->style()->name();
    QStyle* const fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    QPalette const palette = scheme == MColorScheme::Light ? fusion->standardPalette() : darkPalette();
    s_forced = scheme;
    QApplication::setStyle(fusion);
    QApplication::setPalette(palette);
}

MColorScheme applicationColorScheme()
{
    if (s_forced != MColorScheme::Unknown)
        return s_forced;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return MColorScheme::Unknown;
    QPalette const palette = QGuiApplication::palette();
    return palette.color(QPalette::WindowText).lightness() > palette.color(QPalette::Window).lightness()
               ? MColorScheme::Dark
               : MColorScheme::Light;
}
