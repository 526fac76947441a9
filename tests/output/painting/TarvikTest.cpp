#include <gtest/gtest.h>

#include "output/painting/Tarvik.h"

namespace {

struct Case
{
    char const* in;
    bool allowClose;
    char const* out;
};

TEST(Tarvik, ShortensPathData)
{
    Case const cases[] = {
        {"M10,20 L30,20 L30,40 L10,20", true, "M10,20H30V40z"},
        {"M10,20 L30,20 L30,40 L10,20", false, "M10,20H30V40L10,20"},
        {"M1000,1000 L1001,1001", true, "M1000,1000l1,1"},
        {"M0,0 L100,-50", true, "M0,0L100-50"},
        {"M0,0 L-5,-5 L-10,-10", true, "M0,0-5-5l-5-5"},
        {"M100,100 C90,110 80,120 70,100", true, "M100,100c-10,10-20,20-30,0"},
        // A run of equal letters before minus signs: every second letter goes.
        {"M1000,1000 L999,999 L998,998 L997,997", false, "M1000,1000l-1-1-1-1l-1-1"},
        // A zero-length line: the relative vertical form when shorter.
        {"M1000,1000 L1000,1000 L1001,1002", false, "M1000,1000v0l1,2"},
        {"M-1,-2 L5,5", true, "M-1-2L5,5"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(Tarvik::optimizePathCommands(QString::fromLatin1(c.in), c.allowClose).toStdString(), c.out) << c.in;
}

TEST(Tarvik, LeavesOtherDataAlone)
{
    char const* const unchanged[] = {
        "M0,0 l10,10", "M0,0 L10,10 z", "M0,0 A5,5 0 0 1 10,10", "M0,0 L1e3,5", "M0,0 L5,5 M6,6 L7,7",
        "M0,0L10,10", "M0,0 c1,1 2,2 3,3", "M0,0 H5",
        // Passes the entry test but is not the expected shape: never read past it.
        "M0,0 L5", "M0,0 C1,1 2,2", "M0,0 C1,1 2,2 3,3 4,4", "M0,0 L1,2,3", "M0 0 L1 1",
        "M0,0 Lx,y", "M0,0 B1,1", "M0,0 Lnan,1", "L0,0 L1,1", "", " ",
    };
    for (char const* d : unchanged)
        EXPECT_EQ(Tarvik::optimizePathCommands(QString::fromLatin1(d), true).toStdString(), d) << d;
}

TEST(Tarvik, SplitsAtLetters)
{
    EXPECT_EQ(Tarvik::splitPathCommands("M1,2 L3,4  C5,6 7,8 9,10 "),
        QStringList({"M1,2", "L3,4", "C5,6 7,8 9,10"}));
    // A non-ASCII letter starts a command; the characters between Z and a don't.
    EXPECT_EQ(Tarvik::splitPathCommands(QString::fromUtf8("M1,2 \u00e91 [3")), QStringList({"M1,2", QString::fromUtf8("\u00e91 [3")}));
}

TEST(Tarvik, LineAndCurveCommandsMoveTheCurrentPoint)
{
    double x = 10, y = 10;
    EXPECT_EQ(Tarvik::optimizeLCommand(x, y, "L20,10").toStdString(), "H20");
    EXPECT_EQ(x, 20);
    EXPECT_EQ(Tarvik::optimizeLCommand(x, y, "L20,30").toStdString(), "V30");
    EXPECT_EQ(Tarvik::optimizeCCommand(x, y, "C1,2 3,4 5,6").toStdString(), "C1,2 3,4 5,6");
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
    // Malformed commands come back as they are and leave the point alone.
    EXPECT_EQ(Tarvik::optimizeLCommand(x, y, "L").toStdString(), "L");
    EXPECT_EQ(Tarvik::optimizeCCommand(x, y, "C1,2").toStdString(), "C1,2");
    EXPECT_EQ(x, 5);
}

TEST(Tarvik, PolylinePoints)
{
    EXPECT_EQ(Tarvik::polylinePointsToPathData("10,10 20,10 20,20").toStdString(), "M10,10H20V20");
    EXPECT_EQ(Tarvik::polylinePointsToPathData("10,10 20,10 10,10 ").toStdString(), "M10,10H20H10");
    EXPECT_EQ(Tarvik::polylines2Path(" 1,2 3,4 ").toStdString(), "M1,2 L3,4");
    EXPECT_EQ(Tarvik::polylines2Path("1,2  3,4").toStdString(), "M1,2 L L3,4");
    EXPECT_TRUE(Tarvik::isSimplePointList("10,10 100,100 "));
    EXPECT_FALSE(Tarvik::isSimplePointList("10 10 100 100"));
    EXPECT_FALSE(Tarvik::isSimplePointList("1,2  3,4"));
    EXPECT_FALSE(Tarvik::isSimplePointList(""));
}

} // namespace
