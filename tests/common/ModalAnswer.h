// Answers the next modal dialog that a call opens, so that tests of code
// that asks the user end by themselves.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

#include <functional>

// Runs answer on the first modal dialog to appear while run() runs; the
// answer is to close it (done, accept, reject). Returns whether one appeared.
inline bool answerModal(std::function<void()> const& run, std::function<void(QDialog*)> const& answer)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        seen = true;
        answer(dialog);
    });
    poll.start();
    run();
    poll.stop();
    return seen;
}

// Answers the next message box with the given button and keeps its text;
// returns at once, the box is answered once it shows.
inline void answerNextBox(QMessageBox::StandardButton button, QString* text = nullptr)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, button, text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (text)
            *text = box->text();
        box->button(button)->click();
        timer->stop();
        timer->deleteLater();
    });
    timer->start();
}
