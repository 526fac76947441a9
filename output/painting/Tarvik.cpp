#include "output/painting/Tarvik.h"

#include <cmath>

namespace {

// "x,y" with both parts plain finite numbers.
bool parsePoint(QString const& text, double& x, double& y)
{
    qsizetype const comma = text.indexOf(QLatin1Char(','));
    if (comma < 0 || text.indexOf(QLatin1Char(','), comma + 1) >= 0)
        return false;
    bool okX = false;
    bool okY = false;
    x = text.left(comma).toDouble(&okX);
    y = text.mid(comma + 1).toDouble(&okY);
    return okX && okY && std::isfinite(x) && std::isfinite(y);
}

bool isAsciiLetter(QChar c)
{
    ushort const u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

// Every command has the shape the optimiser reads: a moveto first, then
// linetos and curves with comma-separated points.
bool hasExpectedShape(QStringList const& commands)
{
    if (commands.isEmpty() || !commands.first().startsWith(QLatin1Char('M')))
        return false;
    double x = 0;
    double y = 0;
    if (!parsePoint(commands.first().mid(1), x, y))
        return false;
    for (qsizetype i = 1; i < commands.size(); ++i) {
        QString const& c = commands.at(i);
        if (c.startsWith(QLatin1Char('L'))) {
            if (!parsePoint(c.mid(1), x, y))
                return false;
        } else if (c.startsWith(QLatin1Char('C'))) {
            QStringList const points = c.mid(1).split(QLatin1Char(' '));
            if (points.size() != 3)
                return false;
            for (QString const& p : points) {
                if (!parsePoint(p, x, y))
                    return false;
            }
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

QString Tarvik::numberText(double value)
{
    return QString::number(value, 'g', 6);
}

QStringList Tarvik::splitPathCommands(QString const& data)
{
    QStringList commands;
    qsizetype start = 0;
    for (qsizetype i = 1; i < data.size(); ++i) {
        QChar const c = data.at(i);
        bool const letter = c.unicode() < 128 ? isAsciiLetter(c) : c.isLetter();
        if (letter) {
            commands.append(data.mid(start, i - start).trimmed());
            start = i;
        }
    }
    if (!data.isEmpty())
        commands.append(data.mid(start).trimmed());
    return commands;
}

QString Tarvik::optimizePathCommands(QString const& data, bool allowClose)
{
    for (QChar c : data) {
        switch (c.unicode()) {
        case 'v': case 'V': case 'h': case 'H': case 'z': case 'Z': case 's': case 'S':
        case 'q': case 'Q': case 't': case 'T': case 'a': case 'A': case 'e': case 'E':
        case 'l': case 'c':
            return data;
        default:
            break;
        }
    }
    if (data.indexOf(QLatin1Char('m'), 1, Qt::CaseInsensitive) >= 0)
        return data;
    if (!data.contains(QLatin1Char(' ')))
        return data;

    QStringList commands = splitPathCommands(data);
    if (!hasExpectedShape(commands))
        return data;

    if (allowClose && commands.size() > 1 && commands.last().startsWith(QLatin1Char('L'))
        && commands.last().mid(1) == commands.first().mid(1))
        commands.last() = QStringLiteral("z");

    double x = 0;
    double y = 0;
    parsePoint(commands.first().mid(1), x, y);
    for (qsizetype i = 1; i < commands.size(); ++i) {
        QString& c = commands[i];
        if (c.startsWith(QLatin1Char('C')))
            c = optimizeCCommand(x, y, c);
        else if (c.startsWith(QLatin1Char('L')))
            c = optimizeLCommand(x, y, c);
    }

    // A minus sign separates well enough: a repeated letter can go.
    for (qsizetype i = 1; i + 1 < commands.size(); ++i) {
        QString& next = commands[i + 1];
        if (!commands.at(i).isEmpty() && next.size() > 1 && commands.at(i).at(0) == next.at(0)
            && next.at(1) == QLatin1Char('-'))
            next.remove(0, 1);
    }
    // After a moveto further points are absolute linetos.
    if (commands.size() > 1 && commands.at(1).startsWith(QLatin1String("L-")))
        commands[1].remove(0, 1);
    commands[0].replace(QLatin1String(",-"), QLatin1String("-"));
    return commands.join(QString());
}

QString Tarvik::optimizeLCommand(double& x0, double& y0, QString command)
{
    QString const coords = command.mid(1);
    double x = 0;
    double y = 0;
    if (!command.startsWith(QLatin1Char('L')) || !parsePoint(coords, x, y))
        return command;
    QString const yText = coords.mid(coords.indexOf(QLatin1Char(',')) + 1);
    double const dx = x - x0;
    double const dy = y - y0;
    x0 = x;
    y0 = y;

    QString relative;
    QString absolute;
    if (dx != 0 && dy != 0) {
        QString const dyText = numberText(dy);
        relative = QLatin1Char('l') + numberText(dx)
            + (dyText.startsWith(QLatin1Char('-')) ? QString() : QStringLiteral(",")) + dyText;
        absolute = command;
        if (yText.startsWith(QLatin1Char('-')))
            absolute.replace(QLatin1String(",-"), QLatin1String("-"));
    } else if (dx != 0) {
        relative = QLatin1Char('h') + numberText(dx);
        absolute = QLatin1Char('H') + numberText(x);
    } else {
        relative = QLatin1Char('v') + numberText(dy);
        absolute = QLatin1Char('V') + numberText(y);
    }
    return relative.size() < absolute.size() ? relative : absolute;
}

QString Tarvik::optimizeCCommand(double& x0, double& y0, QString command)
{
    if (!command.startsWith(QLatin1Char('C')))
        return command;
    QStringList const points = command.mid(1).split(QLatin1Char(' '));
    if (points.size() != 3)
        return command;
    double p[6];
    for (int i = 0; i < 3; ++i) {
        if (!parsePoint(points.at(i), p[2 * i], p[2 * i + 1]))
            return command;
    }

    QString absolute = command;
    absolute.replace(QLatin1String(" -"), QLatin1String("-"));
    absolute.replace(QLatin1String(",-"), QLatin1String("-"));

    QString relative = QStringLiteral("c");
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            relative += QLatin1Char(' ');
        relative += numberText(p[2 * i] - x0) + QLatin1Char(',') + numberText(p[2 * i + 1] - y0);
    }
    relative.replace(QLatin1String(",-"), QLatin1String("-"));
    relative.replace(QLatin1String(" -"), QLatin1String("-"));

    x0 = p[4];
    y0 = p[5];
    return relative.size() < absolute.size() ? relative : absolute;
}

QString Tarvik::polylines2Path(QString const& points)
{
    QStringList parts = points.trimmed().split(QLatin1Char(' '));
    for (qsizetype i = 0; i < parts.size(); ++i)
        parts[i].prepend(i == 0 ? QLatin1Char('M') : QLatin1Char('L'));
    return parts.join(QLatin1Char(' '));
}

QString Tarvik::polylinePointsToPathData(QString const& points)
{
    return optimizePathCommands(polylines2Path(points), false);
}

bool Tarvik::isSimplePointList(QString const& points)
{
    QString const trimmed = points.trimmed();
    if (trimmed.isEmpty())
        return false;
    double x = 0;
    double y = 0;
    for (QString const& part : trimmed.split(QLatin1Char(' '))) {
        if (!parsePoint(part, x, y))
            return false;
    }
    return true;
}
