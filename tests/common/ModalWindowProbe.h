// Looks at the modal preview window that a call opens, then closes it, so
// that tests of windows that run their own event loop end by themselves.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QTimer>

#include <functional>

#include "output/painting/MPrintable.h"
#include "ui/views/MPrintableWidget.h"
#include "output/typesetting/MTextSize.h"

struct ModalWindowSeen
{
    bool seen = false;
    QString title;
    // Valid only while the window is open.
    MPrintable* object = nullptr;
    MTextSize size;
    int zoom = 0;
    int ink = 0;
};

// Ink pixels of a widget as drawn: those that differ from its corner pixel.
inline int inkOf(QWidget* widget)
{
    QImage const image = widget->grab().toImage();
    QRgb const background = image.pixel(0, 0);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink += image.pixel(x, y) != background ? 1 : 0;
    }
    return ink;
}

// Runs open(), which is to open a modal window, looks at the window while
// it runs and closes it.
inline ModalWindowSeen whileModalWindowOpen(std::function<void()> const& open)
{
    ModalWindowSeen out;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        auto* widget = dialog->findChild<MPrintableWidget*>();
        out.seen = true;
        out.title = dialog->windowTitle();
        if (widget) {
            out.object = widget->object();
            if (out.object)
                out.size = out.object->getSize();
            out.zoom = widget->zoom();
            out.ink = inkOf(widget);
        }
        dialog->reject();
    });
    poll.start();
    // A window that never opens must not hang the test.
    QTimer::singleShot(20000, [&] { poll.stop(); });
    open();
    return out;
}
