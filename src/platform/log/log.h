#pragma once
// The engine's plain text log: three levels, any number of sinks.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

enum class LogLevel { Info, Warning, Error };

// "info", "warning" or "error".
std::string_view LogLevelName(LogLevel level);

// One line as the game wrote it.
struct LogLine {
    LogLevel level;
    std::string text;
    bool operator==(const LogLine&) const = default;
};

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Adds a sink; returns its id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Writes "[level] text" lines to stderr (on by default) at or above the level.
    static void SetStderr(bool enabled, LogLevel minimum = LogLevel::Info);
    // Also writes every line to a file; false when it cannot be opened.
    static bool OpenFile(const std::string& path);
    static void CloseFile();
};

// Captures every line while alive (for tests); stderr stays as it was.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    // The texts alone, in order.
    std::vector<std::string> texts() const;
    // The texts of one level, in order.
    std::vector<std::string> texts(LogLevel level) const;
    bool contains(std::string_view text) const;
    bool contains(LogLevel level, std::string_view text) const;
    // How many lines equal the text.
    int count(std::string_view text) const;
    void clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    int sink_ = -1;
};

}  // namespace pw
