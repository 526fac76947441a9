// The printable-object widget: wheel zoom and its limits, panning by drag,
// the bounding-box toggle, ownership of held elements and saving as SVG.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QWheelEvent>

#include <functional>

#include "common/TestPaths.h"
#include "geometry/elements/MPointElement.h"
#include "math/numbers/MNumber.h"
#include "ui/views/MPrintableWidget.h"

namespace {

class TrackedPoint : public MPointElement
{
public:
    explicit TrackedPoint(bool* gone) : MPointElement(1, 2, "P"), m_gone(gone) {}
    ~TrackedPoint() override { *m_gone = true; }

private:
    bool* m_gone;
};

void wheel(QWidget* w, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWheelEvent e(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

bool mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, QPointF at)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), button, type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
    return e.isAccepted();
}

// Answers each modal window that opens while call() runs.
void whileModal(std::function<void(QWidget*)> const& act, std::function<void()> const& call)
{
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget())
            act(modal);
    });
    poll.start();
    call();
}

} // namespace

TEST(PrintableWidget, WheelZoomStepsAndStopsAt25And1000)
{
    MPrintableWidget widget;
    widget.setNumber(MNumber(12L, 0));
    QList<int> zooms;
    QObject::connect(&widget, &MPrintableWidget::zoomChanged, [&](int z) { zooms.append(z); });
    wheel(&widget, 120);
    EXPECT_EQ(widget.zoom(), 100) << "without user zoom the wheel is ignored";
    EXPECT_EQ(zooms.count(), 0);

    widget.enableUserZoom();
    struct Case
    {
        int delta;
        Qt::KeyboardModifiers modifiers;
        int zoom;
    };
    for (Case c : {Case{60, Qt::NoModifier, 100}, {120, Qt::NoModifier, 125}, {-240, Qt::NoModifier, 75},
                   {240, Qt::ControlModifier, 275}, {-1200, Qt::NoModifier, 25}, {-120, Qt::NoModifier, 25},
                   {1200, Qt::ControlModifier, 1000}, {120, Qt::NoModifier, 1000}}) {
        zooms.clear();
        wheel(&widget, c.delta, c.modifiers);
        EXPECT_EQ(widget.zoom(), c.zoom) << c.delta;
        EXPECT_EQ(zooms, QList<int>{c.zoom}) << "also when the zoom stays";
    }
    // setZoom takes any value, and re-measures.
    QSize const before = widget.contentSize();
    widget.setZoom(2000);
    EXPECT_EQ(widget.zoom(), 2000);
    EXPECT_GT(widget.contentSize().width(), before.width());
    EXPECT_EQ(widget.sizeHint(), widget.contentSize() + QSize(100, 100));
}

TEST(PrintableWidget, DragPansAndRightButtonTogglesTheBox)
{
    MPrintableWidget widget;
    widget.resize(200, 200);
    EXPECT_FALSE(mouse(&widget, QEvent::MouseButtonPress, Qt::LeftButton, {10, 10}));
    EXPECT_FALSE(mouse(&widget, QEvent::MouseButtonPress, Qt::RightButton, {10, 10}));
    EXPECT_FALSE(widget.drawBoundingBox());

    widget.enableUserDrag();
    widget.enableUserBoundingBox();
    EXPECT_TRUE(mouse(&widget, QEvent::MouseButtonPress, Qt::LeftButton, {10.4, 10}));
    mouse(&widget, QEvent::MouseMove, Qt::LeftButton, {15, 15});
    EXPECT_EQ(widget.offset(), CPoint(75, -75));
    mouse(&widget, QEvent::MouseButtonRelease, Qt::LeftButton, {20, 20});
    EXPECT_EQ(widget.offset(), CPoint(150, -150));
    mouse(&widget, QEvent::MouseMove, Qt::NoButton, {40, 40});
    EXPECT_EQ(widget.offset(), CPoint(150, -150));

    int boxes = 0;
    QObject::connect(&widget, &MPrintableWidget::drawBoundingBoxChanged, [&] { ++boxes; });
    mouse(&widget, QEvent::MouseButtonPress, Qt::RightButton, {10, 10});
    EXPECT_TRUE(widget.drawBoundingBox());
    mouse(&widget, QEvent::MouseButtonPress, Qt::RightButton, {10, 10});
    EXPECT_FALSE(widget.drawBoundingBox());
    EXPECT_EQ(boxes, 2);
}

TEST(PrintableWidget, HeldElementsAreOwnedShownObjectsAreNot)
{
    bool firstGone = false;
    bool secondGone = false;
    {
        MPrintableWidget widget;
        widget.setGeometryElement(new TrackedPoint(&firstGone));
        widget.setGeometryElement(new TrackedPoint(&secondGone));
        EXPECT_TRUE(firstGone);
        MNumber shown(3L, 0);
        widget.setObject(&shown);
        EXPECT_EQ(widget.object(), &shown);
        EXPECT_FALSE(secondGone);
    }
    EXPECT_TRUE(secondGone);
}

TEST(PrintableWidget, SavesSvgThatXmllintAccepts)
{
    MPrintableWidget widget;
    widget.setNumber(MNumber(3.25, 0));
    QString const path = QDir(dvTestOutputDir("ui")).filePath("printable-widget.svg");
    QFile::remove(path);
    auto choose = [](QString const& file) {
        return [file](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                EXPECT_EQ(dialog->windowTitle(), "Save SVG File");
                dialog->selectFile(file);
                // Past the dialog's own checks of the folder.
                static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
            }
        };
    };
    whileModal(choose(path), [&] { widget.saveSVG(); });
    ASSERT_TRUE(QFile::exists(path));
    if (QStandardPaths::findExecutable("xmllint").isEmpty())
        GTEST_SKIP() << "xmllint is not installed";
    QProcess lint;
    lint.start("xmllint", {"--noout", path});
    ASSERT_TRUE(lint.waitForFinished(30000));
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();

    // A file that cannot be opened is reported and nothing is written.
    QString const bad = "/nonexistent-folder-for-tests/image.svg";
    QString warning;
    whileModal(
        [&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                warning = box->windowTitle() + "|" + box->text();
                box->accept();
            } else {
                choose(bad)(modal);
            }
        },
        [&] { widget.saveSVG(); });
    // The file dialog may resolve the name from its own folder.
    EXPECT_TRUE(warning.startsWith("Error|Could not write to file \"")) << warning.toStdString();
    EXPECT_TRUE(warning.endsWith("nonexistent-folder-for-tests/image.svg\".")) << warning.toStdString();
}
