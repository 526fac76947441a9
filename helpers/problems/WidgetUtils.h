// Utilities of the user interface: the log folder, the application's wait
// cursor, help pages, a text form of a rectangle, refreshing link labels and
// tool-button accents after a colour-scheme change. Main thread only.
#pragma once

class CString;
class QLabel;
class QPalette;
class QRect;
class QString;
class QWidget;

// Topics of the help site.
class MHelpDlg
{
public:
    enum Type
    {
        Home = 0,
        CustomQuestion = 1,
        ConfigureQuestionGraph = 2,
        ConfigureChoiceGraph = 3,
        Graph = 4,
    };
};

// The application's local data folder with a trailing separator ("./" when
// the platform gives none).
CString getPathToLogDirectory();

// The application-wide busy cursor; pushes and pops nest.
void pushWaitCursor();
void popWaitCursor();

// Opens the help page of the topic in the default browser; nothing for
// values outside 0 to 4.
void launchHelp(MHelpDlg::Type type);
// The address launchHelp opens, empty for values outside 0 to 4.
QString helpAddress(int type);

// "(top, left) and width x height".
QString toString(QRect const& rect);

void forceQLabelRefresh(QLabel* label);
// Refreshes every descendant label whose text holds a link.
void forceQLabelRefreshAllChildren(QWidget* widget);
// Gives every descendant tool button an accent that follows the button colour.
void updateToolButtonToggledColor(QWidget* widget);
// Keeps link labels (and, under the Windows 11 style, tool buttons) in step
// with colour-scheme changes of the widget.
void darkModePatch(QWidget* widget);

// Garish colours, one per group of roles, to see which role paints what.
QPalette crazyPalette();

// Whether the operating system's major version is 26 or more.
bool isMacTahoeOrLater();
