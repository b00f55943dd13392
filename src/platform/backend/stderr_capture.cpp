/*
 * Swaps file descriptor 2 for a temporary file while a callback runs, then reads the file back as
 * text that can be reported line by line.
 */
#include "platform/backend/stderr_capture.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <sstream>

#include "platform/log/log.h"

namespace pw::backend {

std::string CaptureStderr(const std::function<void()>& fn) {
    std::fflush(stderr);
    std::cerr.flush();
    FILE* sink = std::tmpfile();
    const int saved = sink ? ::dup(2) : -1;
    if (saved < 0 || ::dup2(::fileno(sink), 2) < 0) {
        if (saved >= 0) ::close(saved);
        if (sink) std::fclose(sink);
        fn();
        return {};
    }
    fn();
    // Text still buffered must reach the temporary file before descriptor 2 is pointed back at the
    // real stderr.
    std::fflush(stderr);
    std::cerr.flush();
    ::dup2(saved, 2);
    ::close(saved);
    std::string text;
    // The writes through descriptor 2 moved the shared file offset to the end, so reading starts
    // with a rewind.
    std::rewind(sink);
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, sink)) > 0;) text.append(buffer, n);
    std::fclose(sink);
    return text;
}

void ReportCaughtStderr(const std::string& text, const std::string& source) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        if (line.front() == '[')
            std::cerr << line << "\n";
        else
            Log::Warning(source + ": " + line);
    }
}

}  // namespace pw::backend
