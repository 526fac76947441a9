#include "foundation/MLogFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QString>

#include <atomic>
#include <unordered_map>

QMutex msgHandlerMutex;

namespace {

std::atomic<std::uint64_t> s_nextLogId{1};

// Each thread keeps its own nesting prefix per log, so that the indentation
// of one thread's nested steps never leaks into another thread's lines.
thread_local bool t_prefixTableGone = false;

struct PrefixTable
{
    std::unordered_map<std::uint64_t, CString> prefixes;
    ~PrefixTable() { t_prefixTableGone = true; }
};

thread_local PrefixTable t_prefixTable;

char const* tagOf(MLogLevel level)
{
    switch (level) {
    case MLogLevel_Debug: return "(D) ";
    case MLogLevel_Information: return "(I) ";
    case MLogLevel_Warning: return "(W) ";
    case MLogLevel_Error: return "(!) ";
    }
    return "    ";
}

CString errorText(QFile const& file)
{
    return CString(file.errorString());
}

} // namespace

MLogFile::MLogFile(CString const& path, MLogLevel minimumLevel, int timeStamps)
    : m_path(path)
    , m_minimumLevel(minimumLevel)
    , m_timeStamps(timeStamps)
    , m_id(s_nextLogId.fetch_add(1))
{
}

MLogFile::~MLogFile()
{
    if (!t_prefixTableGone)
        t_prefixTable.prefixes.erase(m_id);
}

bool MLogFile::add(MLogLevel level, char const* format, ...)
{
    if (!shouldRecordLine(level))
        return true;
    CString text;
    va_list args;
    va_start(args, format);
    text.FormatV(format, args);
    va_end(args);
    return addLine(level, text, 1);
}

bool MLogFile::addLine(MLogLevel level, CString message, int reportFailures)
{
    if (!shouldRecordLine(level))
        return true;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_depth >= 2)
            return false;
        ++m_depth;
    }

    message.Trim('\n');
    CString line = CString(tagOf(level)) + prefix() + message + "\n";

    CString failure;
    bool result;
    {
        std::lock_guard<std::mutex> fileLock(m_fileMutex);
        result = appendLocked(line, failure);
    }
    // Recorded outside the file lock: this log may itself be the global one.
    if (reportFailures && !failure.IsEmpty())
        globalLog().add(MLogLevel_Error, failure, 0);

    std::lock_guard<std::mutex> lock(m_mutex);
    --m_depth;
    return result;
}

bool MLogFile::appendLocked(CString const& line, CString& failure)
{
    if (m_path.IsEmpty())
        return true;

    QString const path = m_path.toUnicode();
    QString const folder = QFileInfo(path).path();
    if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
        failure.Format("Failed to create path: %s", CString(folder).data());
        return false;
    }

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        failure.Format("%s: Error opening file (%s: %s) to record '%s'", "add", m_path.data(),
                       errorText(file).data(), line.data());
        return false;
    }

    CString stamped;
    if (m_timeStamps)
        stamped = CString(QDateTime::currentDateTime().toString(QStringLiteral("MM/dd/yy hh:mm:ss  ")));
    stamped += line;

    // A line that did not reach the disk is not reported as written.
    bool const written = file.write(stamped.data(), stamped.GetLength()) == stamped.GetLength() && file.flush();
    file.close();
    if (!written)
        return false;

    enforceMaxFileLengthLocked(failure);
    return true;
}

CString MLogFile::path() const
{
    std::lock_guard<std::mutex> lock(m_fileMutex);
    return m_path;
}

void MLogFile::setPath(CString const& path)
{
    std::lock_guard<std::mutex> lock(m_fileMutex);
    m_path = path;
}

unsigned int MLogFile::maxNumLines() const
{
    std::lock_guard<std::mutex> lock(m_fileMutex);
    return m_maxNumLines;
}

void MLogFile::setMaxNumLines(unsigned int maxLines)
{
    if (maxLines == 0) {
        CString warning;
        warning.Format("%s: Attempting to set max log length to zero lines.  Changing max to 25.",
                       "setMaxNumLines");
        globalLog().add(MLogLevel_Warning, warning, 0);
        maxLines = 25;
    }
    std::lock_guard<std::mutex> lock(m_fileMutex);
    m_maxNumLines = maxLines;
}

void MLogFile::enforceMaxFileLength(int reportFailures)
{
    CString failure;
    {
        std::lock_guard<std::mutex> lock(m_fileMutex);
        if (m_path.IsEmpty())
            return;
        enforceMaxFileLengthLocked(failure);
    }
    if (reportFailures && !failure.IsEmpty())
        globalLog().add(MLogLevel_Error, failure, 0);
}

void MLogFile::enforceMaxFileLengthLocked(CString& failure)
{
    QFile file(m_path.toUnicode());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        failure.Format("%s: Error opening file to count number of lines (%s: %s)", "enforceMaxFileLength",
                       m_path.data(), errorText(file).data());
        return;
    }
    QByteArray const content = file.readAll();
    bool const readFailed = file.error() != QFileDevice::NoError;
    file.close();
    // Rewriting from a partial read would throw away lines that are still there.
    if (readFailed || content.isEmpty())
        return;

    qsizetype const lineCount = content.count('\n');
    if (lineCount <= qsizetype(m_maxNumLines))
        return;

    qsizetype toDrop = lineCount - qsizetype(m_maxNumLines);
    qsizetype keepFrom = 0;
    while (toDrop-- > 0)
        keepFrom = content.indexOf('\n', keepFrom) + 1;

    file.setFileName(m_path.toUnicode());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        failure.Format("%s: Error opening file to rewrite with fewer lines (%s: %s)", "enforceMaxFileLength",
                       m_path.data(), errorText(file).data());
        return;
    }
    file.write("...Beginning has been removed...\n");
    file.write(QByteArray(32, '-') + '\n');
    file.write(content.constData() + keepFrom, content.size() - keepFrom);
    file.close();
}

CString& MLogFile::prefix()
{
    // Only at process exit, after the main thread's own table is gone.
    if (t_prefixTableGone)
        return m_latePrefix;
    return t_prefixTable.prefixes[m_id];
}

bool MLogFile::removeFromPrefix(CString const& text)
{
    if (text.IsEmpty())
        return true;
    CString& current = prefix();
    if (current.EndsWith(text)) {
        current.ShortenBy(text.GetLength());
        return true;
    }
    CString warning;
    warning.Format("%s: Unable to find '%s' at end of '%s'", "removeFromPrefix", text.data(), current.data());
    globalLog().add(MLogLevel_Warning, warning, 0);
    return false;
}

void MLogFile::installQtMessageHandler() const
{
    qInstallMessageHandler(dvMessageHandler);
}

MLogIndent::MLogIndent(MLogFile& log, char const* text)
    : m_log(log)
    , m_text(text)
{
    m_log.prefix() += m_text;
}

MLogIndent::~MLogIndent()
{
    m_log.removeFromPrefix(m_text);
}

MLogFile& globalLog()
{
    // Never destroyed: the Qt message handler stays installed to the very end
    // of the process and may still record lines while statics are torn down.
    static MLogFile* const log = new MLogFile(CString(), MLogLevel_Information, 1);
    return *log;
}

void dvMessageHandler(QtMsgType type, QMessageLogContext const& context, QString const& message)
{
    if (!msgHandlerMutex.tryLock(20))
        return;

    QString const fileName = context.file ? QFileInfo(QString::fromUtf8(context.file)).fileName() : QString();
    int const line = context.line;

    QString text;
    // One-pass substitution, so that a "%2" inside the message stays as it is.
    if (!fileName.isEmpty() && line > 0)
        text = QStringLiteral("%1    (%2:%3)").arg(message, fileName, QString::number(line));
    else if (!fileName.isEmpty())
        text = QStringLiteral("%1    (%2)").arg(message, fileName);
    else if (line > 0)
        text = QStringLiteral("%1    (line %2)").arg(message, QString::number(line));
    else
        text = message;

    QString const& origin = fileName.isEmpty() ? message : fileName;
    bool const fromToolkit = !origin.isEmpty() && (origin[0] == u'Q' || origin[0] == u'q');

    msgHandlerMutex.unlock();

    MLogLevel level = MLogLevel_Debug;
    switch (type) {
    case QtDebugMsg: level = fromToolkit ? MLogLevel_Information : MLogLevel_Debug; break;
    case QtInfoMsg: level = MLogLevel_Information; break;
    case QtWarningMsg: level = MLogLevel_Warning; break;
    case QtCriticalMsg:
    case QtFatalMsg: level = MLogLevel_Error; break;
    }
    globalLog().add(level, CString(text), 0);
}
