#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <QWizardPage>

#include <functional>

#include "app/ColorScheme.h"
#include "common/QtPrinters.h"
#include "ui/views/MBiggerIconProxyStyle.h"
#include "ui/views/MClickableLabel.h"
#include "ui/views/MColorPickerWidget.h"
#include "ui/views/MDarkableWizard.h"
#include "ui/views/MFixedSizeDialog.h"
#include "ui/views/MLightBackgroundFrame.h"
#include "ui/views/MMathTextSyntaxHighlighter.h"
#include "ui/views/MResizingPlainTextEdit.h"
#include "ui/views/MSystemWatcher.h"

namespace {

// Forces a colour scheme for one test and gives the choice back after.
class SchemeGuard
{
public:
    SchemeGuard() = default;
    ~SchemeGuard() { applyApplicationColorScheme(MColorScheme::Unknown); }
    // Widgets hear of a new application palette once the event loop turns.
    void set(MColorScheme scheme)
    {
        applyApplicationColorScheme(scheme);
        QApplication::processEvents();
    }
};

// A widget whose device pixel ratio the test decides.
class RatioWidget : public QWidget
{
public:
    double ratio = 1.0;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        if (m == PdmDevicePixelRatioScaled)
            return int(ratio * devicePixelRatioFScale());
        if (m == PdmDevicePixelRatio)
            return int(ratio);
        return QWidget::metric(m);
    }
};

// Runs the given action on the first modal dialog that opens during run().
struct ModalDialogs
{
    int opened = 0;
    std::function<void(QDialog*)> act = [](QDialog* d) { d->reject(); };

    void during(std::function<void()> const& run)
    {
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ++opened;
                act(dialog);
            }
        });
        poll.start();
        run();
        QApplication::processEvents();
    }
};

void release(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent event(QEvent::MouseButtonRelease, pos, w->mapToGlobal(pos), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// One character per position: '^' where the math format applies.
QString marks(QTextBlock const& block)
{
    QString out(block.text().size(), u' ');
    for (QTextLayout::FormatRange const& range : block.layout()->formats()) {
        if (range.format.fontWeight() == QFont::Bold) {
            for (int i = range.start; i < range.start + range.length; ++i)
                out[i] = u'^';
        }
    }
    return out;
}

} // namespace

TEST(SystemWatcher, RealRatioChangesInOneTurnGiveOneSignal)
{
    RatioWidget watched;
    MSystemWatcher watcher(&watched, nullptr);
    QList<double> seen;
    QObject::connect(&watcher, &MSystemWatcher::devicePixelRatioChanged, [&](double r) { seen << r; });
    QEvent screen(QEvent::ScreenChangeInternal);

    watched.ratio = 1.5;
    QApplication::sendEvent(&watched, &screen);
    watched.ratio = 2.0;
    QApplication::sendEvent(&watched, &screen);
    EXPECT_TRUE(seen.isEmpty()) << "nothing before the event loop turns";
    QApplication::processEvents();
    EXPECT_EQ(seen, QList<double>{2.0});

    // Equal within the fuzzy test: nothing.
    watched.ratio = 2.0 + 1e-13;
    QApplication::sendEvent(&watched, &screen);
    QApplication::processEvents();
    EXPECT_EQ(seen.size(), 1);
}

TEST(LightBackgroundFrame, ColoursPerScheme)
{
    SchemeGuard guard;
    guard.set(MColorScheme::Light);
    MLightBackgroundFrame follow(nullptr, MLightBackgroundFrame::FollowApplication);
    MLightBackgroundFrame paper(nullptr, MLightBackgroundFrame::AlwaysLight);
    EXPECT_TRUE(follow.autoFillBackground());
    EXPECT_EQ(follow.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(paper.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(paper.palette().color(QPalette::Inactive, QPalette::Window), QColor(Qt::white));

    guard.set(MColorScheme::Dark);
    QColor const darkWindow = QApplication::palette(&follow).color(QPalette::Window);
    ASSERT_LT(darkWindow.lightness(), 128);
    EXPECT_EQ(paper.palette().color(QPalette::Window), QColor(240, 240, 240));
    EXPECT_EQ(paper.palette().color(QPalette::Disabled, QPalette::Window), QColor(240, 240, 240));
    EXPECT_EQ(follow.palette().color(QPalette::Window), darkWindow);
    EXPECT_EQ(follow.palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));

    follow.setDesiredColorScheme(MLightBackgroundFrame::AlwaysLight);
    EXPECT_EQ(follow.palette().color(QPalette::Window), QColor(240, 240, 240));
    follow.setDesiredColorScheme(MLightBackgroundFrame::FollowApplication);

    // Back to light: no dark colour stays behind in the frame.
    guard.set(MColorScheme::Light);
    EXPECT_EQ(follow.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(follow.palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));
    EXPECT_EQ(paper.palette().color(QPalette::Window), QColor(Qt::white));
}

TEST(MathTextSyntaxHighlighter, MarksBracketedMath)
{
    struct Case
    {
        char const* text;
        QStringList expected;
    };
    Case const cases[] = {
        {"a [b [c] d] e", {"  ^^^^^^^^^  "}},
        {"\\[x]", {"    "}},
        {"[x\ny]", {"^^", "^^"}},
        {"[x\n]", {"^^", "^"}},
        {"[a [b\nc] d] e", {"^^^^^", "^^^^^  "}},
        {"]a[b]", {"  ^^^"}},
        {"x] [y] ]", {"   ^^^  "}},
        {"[a\\[b]", {"^^^^^^"}},
        {"plain", {"     "}},
    };
    for (Case const& c : cases) {
        QPlainTextEdit edit;
        MMathTextSyntaxHighlighter highlighter(edit.document());
        edit.setPlainText(QString::fromUtf8(c.text));
        QStringList got;
        for (QTextBlock b = edit.document()->begin(); b.isValid(); b = b.next())
            got << marks(b);
        EXPECT_EQ(got, c.expected) << c.text;
    }

    SchemeGuard guard;
    guard.set(MColorScheme::Light);
    QTextDocument light;
    EXPECT_EQ(MMathTextSyntaxHighlighter(&light).mathFormat().foreground().color(), QColor(0, 105, 180));
    guard.set(MColorScheme::Dark);
    QTextDocument dark;
    MMathTextSyntaxHighlighter darkHighlighter(&dark);
    EXPECT_EQ(darkHighlighter.mathFormat().foreground().color(), QColor(0, 172, 236));
    EXPECT_EQ(darkHighlighter.mathFormat().fontWeight(), 700);
}

TEST(ResizingPlainTextEdit, HeightFollowsLinesWithinLimits)
{
    MResizingPlainTextEdit edit;
    edit.setMinNumLines(5);
    edit.setMaxNumLines(8);
    edit.setPlainText("one\ntwo");
    EXPECT_EQ(edit.visibleLines(), 5);
    int const fiveLines = edit.sizeHint().height();

    QStringList lines;
    for (int i = 0; i < 20; ++i)
        lines << QString::number(i);
    edit.setPlainText(lines.join('\n'));
    EXPECT_EQ(edit.visibleLines(), 8);
    int const eightLines = edit.sizeHint().height();
    EXPECT_EQ(eightLines - fiveLines, 3 * edit.fontMetrics().lineSpacing());
    EXPECT_EQ(edit.minimumSizeHint(), edit.sizeHint());

    edit.setPlainText(lines.mid(0, 6).join('\n'));
    EXPECT_EQ(edit.visibleLines(), 6);
    // The minimum wins over a smaller maximum.
    edit.setMaxNumLines(3);
    EXPECT_EQ(edit.visibleLines(), 5);
    EXPECT_EQ(edit.sizeHint().height(), fiveLines);
    EXPECT_EQ(edit.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);

    // A child edit measures its frame alike.
    QWidget parent;
    MResizingPlainTextEdit child(&parent);
    child.setMinNumLines(5);
    EXPECT_EQ(child.sizeHint().height(), fiveLines);

    // At its hint the viewport holds the lines and the document margins.
    edit.resize(200, fiveLines);
    edit.show();
    double const inside = 5 * edit.fontMetrics().lineSpacing() + 2 * edit.document()->documentMargin();
    EXPECT_NEAR(edit.viewport()->height(), inside, 1.0);
}

TEST(ColorPickerWidget, HitZoneClicksAndQuietSetColor)
{
    MColorPickerWidget swatch;
    EXPECT_EQ(swatch.getColor(), QColor(Qt::white));
    EXPECT_EQ(swatch.size(), QSize(20, 20));
    EXPECT_EQ(swatch.buttonRect(), QRect(2, 2, 16, 16));
    EXPECT_TRUE(swatch.inHitZone(QPoint(10, 10)));
    EXPECT_TRUE(swatch.inHitZone(QPoint(17, 10)));
    EXPECT_FALSE(swatch.inHitZone(QPoint(19, 10)));
    EXPECT_FALSE(swatch.inHitZone(QPoint(1, 1)));
    EXPECT_FALSE(swatch.inHitZone(QPoint(4, 4)));

    QList<QColor> picked;
    QObject::connect(&swatch, &MColorPickerWidget::changedByUser, [&](QColor c) { picked << c; });
    swatch.setColor(QColor(1, 2, 3));
    EXPECT_EQ(swatch.getColor(), QColor(1, 2, 3));

    ModalDialogs modal;
    modal.during([&] {
        release(&swatch, QPoint(1, 1));
        release(&swatch, QPoint(10, 10), Qt::RightButton);
    });
    EXPECT_EQ(modal.opened, 0);

    modal.act = [](QDialog* d) {
        auto* colors = qobject_cast<QColorDialog*>(d);
        ASSERT_NE(colors, nullptr);
        EXPECT_EQ(colors->currentColor(), QColor(1, 2, 3));
        colors->setCurrentColor(QColor(200, 0, 0));
        colors->accept();
    };
    modal.during([&] { release(&swatch, QPoint(10, 10)); });
    EXPECT_EQ(modal.opened, 1);
    EXPECT_EQ(picked, QList<QColor>{QColor(200, 0, 0)});
    EXPECT_EQ(swatch.getColor(), QColor(200, 0, 0));

    // The keyboard opens it too; cancelling keeps the colour.
    modal.act = [](QDialog* d) { d->reject(); };
    modal.during([&] {
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
        QApplication::sendEvent(&swatch, &space);
    });
    EXPECT_EQ(modal.opened, 2);
    EXPECT_EQ(picked.size(), 1);
    EXPECT_EQ(swatch.getColor(), QColor(200, 0, 0));
}

TEST(HelperWidgets, ClickableLabelFixedDialogAndProxyStyle)
{
    MClickableLabel label;
    int clicks = 0;
    QObject::connect(&label, &MClickableLabel::clicked, [&] { ++clicks; });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::MiddleButton, Qt::MiddleButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&label, &press);
    EXPECT_EQ(clicks, 1);

    MFixedSizeDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel("contents"));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_TRUE(dialog.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
    EXPECT_NE(layout->sizeConstraint(), QLayout::SetFixedSize);
    QApplication::processEvents();
    EXPECT_EQ(layout->sizeConstraint(), QLayout::SetFixedSize);

    SchemeGuard guard;
    guard.set(MColorScheme::Light);
    MBiggerIconProxyStyle style(24);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_SmallIconSize), 24);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_ButtonMargin), style.baseStyle()->pixelMetric(QStyle::PM_ButtonMargin));
    style.setAppPointer(qApp);
    QStyle const* before = style.baseStyle();
    guard.set(MColorScheme::Light);
    EXPECT_EQ(style.baseStyle(), before) << "the same scheme keeps the base style";
    guard.set(MColorScheme::Dark);
    EXPECT_NE(style.baseStyle(), before);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_SmallIconSize), 24);
}

TEST(HelperWidgets, WaitCursorOverride)
{
    EXPECT_EQ(MWaitCursor::cursor().shape(), Qt::WaitCursor);
    EXPECT_FALSE(MWaitCursor::isWorkaroundActive());
    MWaitCursor::setOverride();
    MWaitCursor::setOverride();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QGuiApplication::restoreOverrideCursor();
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr) << "overrides nest";
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(HelperWidgets, DarkableWizardRefreshesLinksOnThemeChanges)
{
    SchemeGuard guard;
    guard.set(MColorScheme::Light);
    MDarkableWizard wizard;
    auto* page = new QWizardPage;
    auto* link = new QLabel("See <a href=\"x\">help</a>", page);
    wizard.addPage(page);
    link->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto selectSome = [&] {
        link->setSelection(0, 3);
        ASSERT_TRUE(link->hasSelectedText());
    };
    // Setting a label's text again drops its selection: that shows a refresh.
    selectSome();
    wizard.setColors(false);
    EXPECT_TRUE(link->hasSelectedText()) << "no theme change, no refresh";
    wizard.initDarkableWizardUI();
    EXPECT_FALSE(link->hasSelectedText());

    selectSome();
    guard.set(MColorScheme::Dark);
    EXPECT_FALSE(link->hasSelectedText());
}
