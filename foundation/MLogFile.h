// MLogFile: the program's levelled text log, and the Qt message handler that
// feeds the toolkit's own messages into it.
#pragma once

#include <QtCore/qlogging.h>

#include <concepts>
#include <cstdint>
#include <mutex>
#include <type_traits>
#include <utility>

#include "foundation/CString.h"

class QMutex;
class QString;

enum MLogLevel : std::int32_t
{
    MLogLevel_Debug = 0,
    MLogLevel_Information = 1,
    MLogLevel_Warning = 2,
    MLogLevel_Error = 3,
};

class MLogFile
{
public:
    MLogFile(CString const& path, MLogLevel minimumLevel, int timeStamps);
    ~MLogFile();

    MLogFile(MLogFile const&) = delete;
    MLogFile& operator=(MLogFile const&) = delete;

    // printf-style entry; reports the log's own failures.
    bool add(MLogLevel level, char const* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 3, 4)))
#endif
        ;
    // Records one line. reportFailures non-zero: the log's own failures become
    // further error lines of the global log.
    // A template so that add(level, "n=%d", n) stays the printf form: a plain
    // overload taking (CString, int) makes that call ambiguous. Character
    // pointers always mean a format; CString (or QString) means the text as it
    // is, and the default keeps add(level, text) from reading it as a format.
    template <typename Text>
        requires std::same_as<std::remove_cvref_t<Text>, CString> ||
                 (std::convertible_to<Text, CString> && !std::convertible_to<Text, char const*>)
    bool add(MLogLevel level, Text&& message, int reportFailures = 1)
    {
        return addLine(level, CString(std::forward<Text>(message)), reportFailures);
    }

    bool shouldRecordLine(MLogLevel level) const { return level >= m_minimumLevel; }

    void setPath(CString const& path);
    CString path() const;

    void setMaxNumLines(unsigned int maxLines);
    unsigned int maxNumLines() const;
    void enforceMaxFileLength(int reportFailures);

    // The nesting prefix of the calling thread: nested steps append three
    // blanks and remove them again when they leave.
    CString& prefix();
    bool removeFromPrefix(CString const& text);

    void installQtMessageHandler() const;

private:
    bool addLine(MLogLevel level, CString message, int reportFailures);

    // Both run with m_fileMutex held; a failure is returned as the text of
    // the error line so that it is recorded after the lock is released.
    bool appendLocked(CString const& line, CString& failure);
    void enforceMaxFileLengthLocked(CString& failure);

    CString m_path;
    MLogLevel m_minimumLevel;
    unsigned int m_maxNumLines = 10000;
    int m_timeStamps;
    int m_depth = 0;
    std::mutex m_mutex;      // guards m_depth only
    mutable std::mutex m_fileMutex;  // serialises appends, trimming, m_path and m_maxNumLines
    std::uint64_t m_id;      // key of this log's per-thread prefixes
    CString m_latePrefix;    // used once this thread's prefix table is gone (process exit)
};

// Adds three blanks to the calling thread's prefix for the life of the scope.
class MLogIndent
{
public:
    explicit MLogIndent(MLogFile& log, char const* text = "   ");
    ~MLogIndent();
    MLogIndent(MLogIndent const&) = delete;
    MLogIndent& operator=(MLogIndent const&) = delete;

private:
    MLogFile& m_log;
    char const* m_text;
};

// The log every subsystem writes to. Built on first use with no path,
// minimum level information and time stamps on.
MLogFile& globalLog();

// Serialises the text building of dvMessageHandler.
extern QMutex msgHandlerMutex;

void dvMessageHandler(QtMsgType type, QMessageLogContext const& context, QString const& message);
