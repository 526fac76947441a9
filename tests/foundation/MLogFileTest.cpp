#include "foundation/MLogFile.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <thread>
#include <vector>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QByteArray readAll(QString const& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

bool writeAll(QString const& path, QByteArray const& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray const kMarker = "...Beginning has been removed...\n" + QByteArray(32, '-') + "\n";

// Lines of the global log (time stamps on) with the stamps checked and removed.
QStringList stripStamps(QByteArray const& content)
{
    static QRegularExpression const stamp(QStringLiteral("^\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d  "));
    QStringList lines = QString::fromUtf8(content).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        EXPECT_TRUE(stamp.match(line).hasMatch()) << line.toStdString();
        line.remove(stamp);
    }
    return lines;
}

class LogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_globalPath = m_dir.filePath(QStringLiteral("global/debug.log"));
        globalLog().setPath(CString(m_globalPath));
    }

    void TearDown() override
    {
        globalLog().setPath(CString());
        globalLog().setMaxNumLines(10000);
        globalLog().prefix() = CString();
    }

    QString file(char const* name) const { return m_dir.filePath(QString::fromUtf8(name)); }
    QStringList globalLines() const { return stripStamps(readAll(m_globalPath)); }

    QTemporaryDir m_dir;
    QString m_globalPath;
};

} // namespace

// ---------------------------------------------------------------------------
// Line format

TEST_F(LogTest, LineIsTagPrefixMessageAndOneLineFeed)
{
    struct Case
    {
        int level;
        char const* message;
        char const* expected;
    };
    Case const cases[] = {
        {1, "abc\n\n", "(I) abc\n"},
        {0, "dbg", "(D) dbg\n"},
        {2, "\n\nwarn", "(W) warn\n"},
        {3, "two\nlines\n", "(!) two\nlines\n"},
        {7, "odd", "    odd\n"},
        {-1, "neg", ""}, // below the minimum level
        {1, "\n\n", "(I) \n"},
    };
    for (Case const& c : cases) {
        QString const path = file("format.log");
        QFile::remove(path);
        MLogFile log(CString(path), MLogLevel_Debug, 0);
        EXPECT_TRUE(log.add(MLogLevel(c.level), CString(c.message), 1)) << c.message;
        EXPECT_EQ(readAll(path), QByteArray(c.expected)) << c.message;
    }
}

TEST_F(LogTest, PrintfFormUsesArguments)
{
    QString const path = file("printf.log");
    MLogFile log(CString(path), MLogLevel_Information, 0);
    EXPECT_TRUE(log.add(MLogLevel_Warning, "%s=%d (%.2f)", "x", 42, 1.5));
    // A plain text with a percent sign is never read as a format.
    EXPECT_TRUE(log.add(MLogLevel_Information, CString("100%s done")));
    EXPECT_EQ(readAll(path), QByteArray("(W) x=42 (1.50)\n(I) 100%s done\n"));
}

TEST_F(LogTest, TimeStampOpensTheLine)
{
    QString const path = file("stamp.log");
    MLogFile log(CString(path), MLogLevel_Information, 1);
    QString const before = QDateTime::currentDateTime().toString(QStringLiteral("MM/dd/yy hh:mm:ss"));
    ASSERT_TRUE(log.add(MLogLevel_Information, CString("abc"), 1));
    QString const after = QDateTime::currentDateTime().toString(QStringLiteral("MM/dd/yy hh:mm:ss"));

    QByteArray const content = readAll(path);
    QRegularExpression const re(QStringLiteral("^(\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d)  \\(I\\) abc\\n$"));
    QRegularExpressionMatch const m = re.match(QString::fromUtf8(content));
    ASSERT_TRUE(m.hasMatch()) << content.toStdString();
    EXPECT_TRUE(m.captured(1) == before || m.captured(1) == after) << content.toStdString();
}

TEST_F(LogTest, BelowMinimumLevelWritesNothing)
{
    QString const path = file("min.log");
    MLogFile log(CString(path), MLogLevel_Information, 0);
    EXPECT_FALSE(log.shouldRecordLine(MLogLevel_Debug));
    EXPECT_TRUE(log.shouldRecordLine(MLogLevel_Information));
    EXPECT_TRUE(log.add(MLogLevel_Debug, CString("dropped"), 1));
    EXPECT_TRUE(log.add(MLogLevel_Debug, "dropped %d", 1));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(LogTest, EmptyPathDiscardsLines)
{
    QString const old = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    MLogFile log(CString(), MLogLevel_Debug, 1);
    EXPECT_TRUE(log.add(MLogLevel_Error, CString("nowhere"), 1));
    log.enforceMaxFileLength(1);
    QDir::setCurrent(old);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(LogTest, MissingFoldersAreCreated)
{
    QString const path = file("a/b/c/deep.log");
    MLogFile log(CString(path), MLogLevel_Information, 0);
    EXPECT_TRUE(log.add(MLogLevel_Information, CString("deep"), 1));
    EXPECT_EQ(readAll(path), QByteArray("(I) deep\n"));
}

// ---------------------------------------------------------------------------
// Failures of the log itself

TEST_F(LogTest, FolderThatCannotBeCreatedIsReportedOnce)
{
    ASSERT_TRUE(writeAll(file("plain"), "x"));
    QString const folder = file("plain/sub");
    MLogFile log(CString(folder + "/x.log"), MLogLevel_Information, 0);

    EXPECT_FALSE(log.add(MLogLevel_Information, CString("lost"), 0));
    EXPECT_FALSE(QFile::exists(m_globalPath)) << "reporting off stays silent";

    EXPECT_FALSE(log.add(MLogLevel_Information, CString("lost"), 1));
    EXPECT_EQ(globalLines(), QStringList{"(!) Failed to create path: " + folder});
}

TEST_F(LogTest, FileThatCannotBeOpenedIsReportedWithTheLine)
{
    QString const path = file("adir");
    ASSERT_TRUE(QDir().mkpath(path));
    MLogFile log(CString(path), MLogLevel_Information, 0);
    log.prefix() += "   ";
    EXPECT_FALSE(log.add(MLogLevel_Warning, CString("text"), 1));

    QByteArray const content = readAll(m_globalPath);
    QRegularExpression const re(QStringLiteral(
                                    "^\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d  \\(!\\) add: Error opening file "
                                    "\\(%1: [^)]+\\) to record '\\(W\\)    text\\n'\\n$")
                                    .arg(QRegularExpression::escape(path)));
    EXPECT_TRUE(re.match(QString::fromUtf8(content)).hasMatch()) << content.toStdString();
}

TEST_F(LogTest, FailingGlobalLogReportsNoFurther)
{
    // The global log pointing at a folder: its own failure line fails too and
    // is not reported again.
    ASSERT_TRUE(QDir().mkpath(file("gdir")));
    globalLog().setPath(CString(file("gdir")));
    EXPECT_FALSE(globalLog().add(MLogLevel_Error, CString("nowhere"), 1));
    EXPECT_FALSE(globalLog().add(MLogLevel_Error, "nowhere %d", 2));
}

TEST_F(LogTest, TrimmingReportsUnreadableFile)
{
    QString const path = file("missing.log");
    MLogFile log(CString(path), MLogLevel_Information, 0);
    log.enforceMaxFileLength(0);
    EXPECT_FALSE(QFile::exists(m_globalPath));
    log.enforceMaxFileLength(1);
    EXPECT_EQ(globalLines(),
              QStringList{"(!) enforceMaxFileLength: Error opening file to count number of lines (" + path +
                          ": No such file or directory)"});
    EXPECT_FALSE(QFile::exists(path));
}

#if defined(Q_OS_UNIX)
TEST_F(LogTest, TrimmingReportsUnwritableFileAndKeepsIt)
{
    QString const path = file("readonly.log");
    QByteArray const lines = "1\n2\n3\n4\n";
    ASSERT_TRUE(writeAll(path, lines));
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    MLogFile log(CString(path), MLogLevel_Information, 0);
    log.setMaxNumLines(2);
    // File permissions do not bind root: act as an ordinary user meanwhile,
    // with the folders open to it so that reading and the error line work.
    bool const asRoot = geteuid() == 0;
    if (asRoot) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(m_globalPath).path()));
        ASSERT_EQ(chmod(QFile::encodeName(m_dir.path()).constData(), 0777), 0);
        ASSERT_EQ(chmod(QFile::encodeName(QFileInfo(m_globalPath).path()).constData(), 0777), 0);
        ASSERT_EQ(seteuid(65534), 0);
    }
    log.enforceMaxFileLength(1);
    if (asRoot) {
        ASSERT_EQ(seteuid(0), 0);
    }
    EXPECT_EQ(readAll(path), lines);
    QStringList const got = globalLines();
    ASSERT_EQ(got.size(), 1);
    EXPECT_TRUE(got[0].startsWith("(!) enforceMaxFileLength: Error opening file to rewrite with fewer lines (" + path +
                                  ": "))
        << got[0].toStdString();
}
#endif

// ---------------------------------------------------------------------------
// Cutting the file back

TEST_F(LogTest, FileIsCutToItsNewestLinesBehindOneMarker)
{
    QString const path = file("cut.log");
    MLogFile log(CString(path), MLogLevel_Information, 0);
    log.setMaxNumLines(5);
    EXPECT_FALSE(QFile::exists(m_globalPath)) << "a non-zero limit warns of nothing";

    for (int i = 1; i <= 12; ++i) {
        ASSERT_TRUE(log.add(MLogLevel_Information, "L%d", i));
        QByteArray expected;
        if (i > 5)
            expected = kMarker;
        for (int k = std::max(1, i - 4); k <= i; ++k)
            expected += "(I) L" + QByteArray::number(k) + "\n";
        ASSERT_EQ(readAll(path), expected) << "after line " << i;
    }

    // A line feed inside a message makes two file lines.
    ASSERT_TRUE(log.add(MLogLevel_Information, CString("A\nB"), 1));
    EXPECT_EQ(readAll(path), kMarker + "(I) L10\n(I) L11\n(I) L12\n(I) A\nB\n");
}

TEST_F(LogTest, DefaultLimitKeepsTenThousandLines)
{
    QString const path = file("big.log");
    QByteArray old;
    for (int i = 1; i <= 10000; ++i)
        old += "old " + QByteArray::number(i) + "\n";
    ASSERT_TRUE(writeAll(path, old));

    MLogFile log(CString(path), MLogLevel_Information, 0);
    EXPECT_EQ(log.maxNumLines(), 10000u);
    ASSERT_TRUE(log.add(MLogLevel_Information, CString("new 1"), 1));
    QByteArray expected = kMarker + old.mid(old.indexOf('\n') + 1) + "(I) new 1\n";
    ASSERT_EQ(readAll(path), expected);

    ASSERT_TRUE(log.add(MLogLevel_Information, CString("new 2"), 1));
    expected = kMarker + old.mid(old.indexOf("old 3\n")) + "(I) new 1\n(I) new 2\n";
    EXPECT_EQ(readAll(path), expected);
}

TEST_F(LogTest, ZeroLineLimitBecomesTwentyFiveWithWarning)
{
    MLogFile log(CString(file("zero.log")), MLogLevel_Information, 0);
    log.setMaxNumLines(0);
    EXPECT_EQ(log.maxNumLines(), 25u);
    EXPECT_EQ(globalLines(),
              QStringList{"(W) setMaxNumLines: Attempting to set max log length to zero lines.  Changing max to 25."});
}

// ---------------------------------------------------------------------------
// Nesting prefix

TEST_F(LogTest, PrefixIndentsNestedLines)
{
    QString const path = file("prefix.log");
    MLogFile log(CString(path), MLogLevel_Information, 0);
    log.add(MLogLevel_Information, CString("outer"), 1);
    log.prefix() += "   ";
    log.add(MLogLevel_Information, CString("inner"), 1);
    {
        MLogIndent indent(log);
        log.add(MLogLevel_Information, CString("innermost"), 1);
    }
    EXPECT_TRUE(log.removeFromPrefix(CString("   ")));
    log.add(MLogLevel_Information, CString("outer again"), 1);
    EXPECT_EQ(readAll(path), QByteArray("(I) outer\n(I)    inner\n(I)       innermost\n(I) outer again\n"));
    EXPECT_FALSE(QFile::exists(m_globalPath));
}

TEST_F(LogTest, RemoveFromPrefix)
{
    MLogFile log(CString(file("p.log")), MLogLevel_Information, 0);

    EXPECT_TRUE(log.removeFromPrefix(CString()));
    EXPECT_FALSE(QFile::exists(m_globalPath));

    EXPECT_FALSE(log.removeFromPrefix(CString("   ")));
    EXPECT_EQ(log.prefix(), CString());
    EXPECT_EQ(globalLines(), QStringList{"(W) removeFromPrefix: Unable to find '   ' at end of ''"});

    log.prefix() = CString("ab   cd");
    EXPECT_FALSE(log.removeFromPrefix(CString("   ")));
    EXPECT_EQ(log.prefix(), CString("ab   cd"));
    EXPECT_TRUE(log.removeFromPrefix(CString("cd")));
    EXPECT_EQ(log.prefix(), CString("ab   "));
    EXPECT_TRUE(log.removeFromPrefix(CString("ab   ")));
    EXPECT_EQ(log.prefix(), CString());
    EXPECT_EQ(globalLines().size(), 2);
}

// ---------------------------------------------------------------------------
// Threads

namespace {

struct ThreadRun
{
    int threads;
    int linesPerThread;
    unsigned limit;
};

// Each thread writes its own numbered lines under its own prefix; returns the
// numbers of the lines whose add call reported success, per thread.
std::vector<std::vector<int>> runThreads(MLogFile& log, ThreadRun const& run)
{
    std::vector<std::vector<int>> written(run.threads);
    std::vector<std::thread> workers;
    std::atomic<bool> go{false};
    for (int t = 0; t < run.threads; ++t) {
        workers.emplace_back([&, t] {
            CString tag;
            tag.Format("[t%d] ", t);
            MLogIndent indent(log, tag.data());
            while (!go)
                std::this_thread::yield();
            for (int i = 0; i < run.linesPerThread; ++i) {
                if (log.add(MLogLevel_Information, "t%d line %d %s", t, i, "payload-payload-payload"))
                    written[t].push_back(i);
            }
        });
    }
    go = true;
    for (std::thread& w : workers)
        w.join();
    return written;
}

} // namespace

TEST_F(LogTest, ConcurrentWritersNeverTearOrLoseLines)
{
    ThreadRun const runs[] = {
        {2, 400, 100000}, // two writers never meet the depth guard: nothing may be lost
        {8, 200, 100000}, // more writers: only the refused lines are missing
        {2, 400, 40},     // trimming while the other thread appends
        {8, 200, 40},
    };
    QRegularExpression const whole(
        QStringLiteral("^(\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d  )\\(I\\) \\[t(\\d)\\] t(\\d) line (\\d+) "
                       "payload-payload-payload$"));
    int runIndex = 0;
    for (ThreadRun const& run : runs) {
        SCOPED_TRACE(runIndex);
        QString const path = file("threads") + QString::number(runIndex++) + ".log";
        MLogFile log(CString(path), MLogLevel_Information, 1);
        log.setMaxNumLines(run.limit);
        std::vector<std::vector<int>> const written = runThreads(log, run);

        int total = 0;
        for (std::vector<int> const& w : written)
            total += int(w.size());
        if (run.threads == 2) {
            EXPECT_EQ(total, run.threads * run.linesPerThread);
        }

        QByteArray content = readAll(path);
        bool const cut = total > int(run.limit);
        if (cut) {
            ASSERT_TRUE(content.startsWith(kMarker));
            content.remove(0, kMarker.size());
        }
        QStringList lines = QString::fromUtf8(content).split(u'\n');
        ASSERT_EQ(lines.takeLast(), QString()) << "file ends with a line feed";
        EXPECT_EQ(lines.size(), cut ? int(run.limit) : total);

        std::vector<std::vector<int>> inFile(run.threads);
        for (QString const& line : lines) {
            QRegularExpressionMatch const m = whole.match(line);
            ASSERT_TRUE(m.hasMatch()) << "torn line: " << line.toStdString();
            int const t = m.captured(2).toInt();
            ASSERT_EQ(m.captured(3).toInt(), t) << "prefix of another thread: " << line.toStdString();
            inFile[t].push_back(m.captured(4).toInt());
        }
        // Per thread, the file holds the newest of its written lines, in order
        // and without gaps: all of them when nothing was cut.
        for (int t = 0; t < run.threads; ++t) {
            ASSERT_LE(inFile[t].size(), written[t].size());
            std::vector<int> const newest(written[t].end() - qsizetype(inFile[t].size()), written[t].end());
            EXPECT_EQ(inFile[t], newest) << "thread " << t;
            if (!cut) {
                EXPECT_EQ(inFile[t].size(), written[t].size());
            }
        }
    }
    EXPECT_FALSE(QFile::exists(m_globalPath)) << "no failure lines";
}

#if defined(Q_OS_UNIX)
// Two add calls held up in the file system: a third one, from any thread, is
// refused at once.
TEST_F(LogTest, ThirdAddInProgressIsRefused)
{
    QString const path = file("fifo.log");
    QByteArray const native = QFile::encodeName(path);
    ASSERT_EQ(mkfifo(native.constData(), 0600), 0);
    MLogFile log(CString(path), MLogLevel_Information, 0);

    // Opening a FIFO for writing blocks until a reader appears.
    auto first = std::async(std::launch::async, [&] { return log.add(MLogLevel_Information, CString("one"), 0); });
    auto second = std::async(std::launch::async, [&] { return log.add(MLogLevel_Information, CString("two"), 0); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    auto third = std::async(std::launch::async, [&] { return log.add(MLogLevel_Information, CString("three"), 0); });
    bool const thirdReturned = third.wait_for(std::chrono::seconds(10)) == std::future_status::ready;

    // Release the blocked writers: the FIFO moves aside, a plain file takes its
    // place for whatever follows, and a reader lets the pending open finish.
    QByteArray const aside = QFile::encodeName(path + ".fifo");
    ASSERT_EQ(::rename(native.constData(), aside.constData()), 0);
    ASSERT_TRUE(writeAll(path, QByteArray()));
    int const reader = ::open(aside.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    first.wait();
    second.wait();
    ::close(reader);

    ASSERT_TRUE(thirdReturned);
    EXPECT_FALSE(third.get());
    EXPECT_FALSE(readAll(path).contains("three"));

    // With nothing in progress the log accepts lines again.
    EXPECT_TRUE(log.add(MLogLevel_Information, CString("four"), 0));
    EXPECT_TRUE(readAll(path).endsWith("(I) four\n"));
}
#endif

// ---------------------------------------------------------------------------
// Qt message handler

TEST_F(LogTest, MessageHandlerMapsTypesAndContext)
{
    struct Case
    {
        QtMsgType type;
        char const* file;
        int line;
        char const* message;
        char const* expected; // "" when the line falls below the global log's minimum level
    };
    Case const cases[] = {
        {QtDebugMsg, "/src/qt/qfoo.cpp", 42, "hello", "(I) hello    (qfoo.cpp:42)"},
        {QtDebugMsg, "/src/qt/bar.cpp", 42, "hello", ""},
        {QtDebugMsg, "Qbar.cpp", 0, "hello", "(I) hello    (Qbar.cpp)"},
        {QtDebugMsg, nullptr, 7, "QWidget: odd", "(I) QWidget: odd    (line 7)"},
        {QtDebugMsg, nullptr, 0, "quiet", "(I) quiet"},
        {QtDebugMsg, nullptr, 0, "plain", ""},
        {QtDebugMsg, "", 0, "", ""},
        {QtInfoMsg, "/a/b.cpp", 3, "info", "(I) info    (b.cpp:3)"},
        {QtWarningMsg, nullptr, 0, "careful", "(W) careful"},
        {QtWarningMsg, "", -5, "careful", "(W) careful"},
        {QtCriticalMsg, "/a/b.cpp", 0, "bad", "(!) bad    (b.cpp)"},
        {QtFatalMsg, nullptr, 9, "worse", "(!) worse    (line 9)"},
        {QtWarningMsg, "/a/x.cpp", 3, "50%2 of %1", "(W) 50%2 of %1    (x.cpp:3)"},
    };
    for (Case const& c : cases) {
        QFile::remove(m_globalPath);
        QMessageLogContext const context(c.file, c.line, "function", "category");
        dvMessageHandler(c.type, context, QString::fromUtf8(c.message));
        QByteArray const content = readAll(m_globalPath);
        if (*c.expected == 0) {
            EXPECT_TRUE(content.isEmpty()) << c.message << ": " << content.toStdString();
        } else {
            EXPECT_EQ(stripStamps(content).join(u'\n'), QString::fromUtf8(c.expected)) << c.message;
        }
    }
}

TEST_F(LogTest, MessageHandlerGivesUpAfterTwentyMilliseconds)
{
    std::mutex m;
    std::condition_variable cv;
    bool locked = false;
    bool release = false;
    std::thread holder([&] {
        msgHandlerMutex.lock();
        std::unique_lock<std::mutex> lk(m);
        locked = true;
        cv.notify_all();
        cv.wait(lk, [&] { return release; });
        msgHandlerMutex.unlock();
    });
    {
        std::unique_lock<std::mutex> lk(m);
        cv.wait(lk, [&] { return locked; });
    }

    QElapsedTimer timer;
    timer.start();
    dvMessageHandler(QtWarningMsg, QMessageLogContext(), QStringLiteral("dropped"));
    qint64 const elapsed = timer.elapsed();

    {
        std::lock_guard<std::mutex> lk(m);
        release = true;
    }
    cv.notify_all();
    holder.join();

    EXPECT_GE(elapsed, 19);
    EXPECT_LT(elapsed, 5000);
    EXPECT_FALSE(QFile::exists(m_globalPath));

    dvMessageHandler(QtWarningMsg, QMessageLogContext(), QStringLiteral("kept"));
    EXPECT_EQ(globalLines(), QStringList{"(W) kept"});
}

TEST_F(LogTest, InstalledHandlerReceivesQtMessages)
{
    globalLog().installQtMessageHandler();
    qWarning("routed %d", 5);
    qInstallMessageHandler(nullptr);

    QStringList const lines = globalLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\(W\\) routed 5(    \\(MLogFileTest\\.cpp:\\d+\\))?$"))
                    .match(lines[0])
                    .hasMatch())
        << lines[0].toStdString();
}
