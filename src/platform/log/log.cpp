/*
 * Sends each log line to stderr, to an optional file and then to the registered sinks. The level
 * helpers end in Write, which shares one mutex-guarded LogState with the functions that change
 * sinks and outputs. LogCapture sits on the same sink list: it registers a sink that appends to
 * its own lines and removes it on destruction.
 */
#include "platform/log/log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>

namespace pw {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    bool stderrOn = true;
    LogLevel stderrMin = LogLevel::Info;
    std::ofstream file;
};

LogState& State() {
    // Built on the first call, so logging works even from another file's static initialisation.
    static LogState state;
    return state;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    // Sinks are copied so that one may add or remove sinks while it runs.
    std::vector<std::pair<int, Sink>> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (s.stderrOn && level >= s.stderrMin) {
            // The level name can go to %s because LogLevelName returns string literals, which end
            // in a null; text may not, so its length is passed along.
            std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level).data(),
                         static_cast<int>(text.size()), text.data());
        }
        if (s.file.is_open()) {
            s.file << '[' << LogLevelName(level) << "] " << text << '\n';
            // Flushed line by line, so that the lines before a crash are already out of the
            // program's buffer.
            s.file.flush();
        }
        if (s.sinks.empty()) return;
        sinks = s.sinks;
    }
    // Runs after the lock is released: the mutex is not recursive, so a sink that logs or calls
    // AddSink would otherwise deadlock.
    for (auto& [id, sink] : sinks) sink(level, text);
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Ids count up and are not handed out again on removal, so a stale id cannot remove a newer
    // sink.
    int id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetStderr(bool enabled, LogLevel minimum) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.stderrOn = enabled;
    s.stderrMin = minimum;
}

bool Log::OpenFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Opening a stream that is already open fails, so the old file goes first. If the new path
    // then cannot be opened, file output stays off.
    s.file.close();
    s.file.open(path, std::ios::out | std::ios::trunc);
    return s.file.is_open();
}

void Log::CloseFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.file.close();
}

LogCapture::LogCapture() {
    // The sink holds this object's address, which is why the class cannot be copied. The text is
    // only a view, so it is copied into the line.
    sink_ = Log::AddSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(sink_);
}

std::vector<std::string> LogCapture::texts() const {
    std::vector<std::string> out;
    for (const auto& line : lines_) out.push_back(line.text);
    return out;
}

std::vector<std::string> LogCapture::texts(LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& line : lines_)
        if (line.level == level) out.push_back(line.text);
    return out;
}

bool LogCapture::contains(std::string_view text) const {
    // Matches whole lines, not parts of them, as count compares for equality.
    return count(text) > 0;
}

bool LogCapture::contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.level == level && l.text == text; });
}

int LogCapture::count(std::string_view text) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [&](const LogLine& l) { return l.text == text; }));
}

}  // namespace pw
