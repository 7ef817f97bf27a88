#pragma once
// The engine's log: plain, warning and error messages. Messages go to standard
// error (from a chosen level up) and to the log file when one is set, unless a
// capture is active, in which case they are recorded for tests.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Severity of a log message.
enum class LogLevel { Info, Warning, Error };

/// One recorded log message.
struct LogRecord {
    LogLevel level;       ///< how severe the message is
    std::string message;  ///< the text as logged
};

/// Process-wide log. All members are static; the log is used on the main thread.
class Log {
public:
    /// Writes a plain message.
    static void info(const std::string& message);
    /// Writes a warning.
    static void warning(const std::string& message);
    /// Writes an error.
    static void error(const std::string& message);
    /// Writes a message of the given level.
    static void write(LogLevel level, const std::string& message);
    /// When false, messages are neither printed nor kept (captures still record).
    static void setEchoEnabled(bool enabled);
    /// Whether messages are printed to standard error.
    static bool echoEnabled();
    /// Messages below `level` are not printed to standard error (they still reach the
    /// log file); Info (everything) until set.
    static void setEchoLevel(LogLevel level);
    /// The least level printed to standard error.
    static LogLevel echoLevel();
    /// Writes every message from now on to `file` as well (emptied first), a line each with its
    /// level, flushed line by line so that a killed run keeps what it logged; an empty path
    /// closes it. False when the file cannot be written (then there is none).
    static bool setFile(const std::filesystem::path& file);
};

/// Records every message logged while it lives; nests (the innermost is fed,
/// and so are the outer ones). Meant for tests.
class LogCapture {
public:
    /// Starts recording.
    LogCapture();
    /// Stops recording.
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Everything recorded so far, oldest first.
    const std::vector<LogRecord>& records() const { return records_; }
    /// True when some recorded message of that level contains the text.
    bool contains(const std::string& text, LogLevel level) const;
    /// True when some recorded message of any level contains the text.
    bool contains(const std::string& text) const;
    /// Number of recorded messages of that level.
    int count(LogLevel level) const;
    /// Forgets what was recorded.
    void clear() { records_.clear(); }

private:
    friend class Log;
    std::vector<LogRecord> records_;
};

}  // namespace engine
