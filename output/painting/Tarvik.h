// Tarvik: shortens the data of one SVG path (or the points of a polyline)
// written as an absolute moveto followed by absolute linetos and cubic
// curves ("M10,20 L30,40 C1,2 3,4 5,6"). Data of any other shape comes back
// unchanged. Text in, text out; no state.
#pragma once

#include <QString>
#include <QStringList>

class Tarvik
{
public:
    // allowClose: a final line back to the start may become "z".
    static QString optimizePathCommands(QString const& data, bool allowClose);
    static QStringList splitPathCommands(QString const& data);
    // x0, y0: the current point, moved to the command's end point.
    static QString optimizeLCommand(double& x0, double& y0, QString command);
    static QString optimizeCCommand(double& x0, double& y0, QString command);
    static QString polylines2Path(QString const& points);
    static QString polylinePointsToPathData(QString const& points);

    // The number text of relative and axis coordinates: 6 significant digits.
    static QString numberText(double value);
    // True when the points text is "x,y" pairs separated by single blanks
    // (after trimming), the only form polylines2Path understands.
    static bool isSimplePointList(QString const& points);
};
