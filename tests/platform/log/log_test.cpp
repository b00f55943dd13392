/*
 * Checks that a LogCapture collects the lines logged while it exists, in order and with their
 * levels, and can pick out the texts of one level.
 */
#include "platform/log/log.h"

#include <gtest/gtest.h>

namespace pw {

TEST(Log, CaptureKeepsLevelsAndOrder) {
    LogCapture capture;
    Log::Info("one");
    Log::Warning("two");
    Log::Error("three");
    EXPECT_EQ(capture.lines(), (std::vector<LogLine>{{LogLevel::Info, "one"},
                                                     {LogLevel::Warning, "two"},
                                                     {LogLevel::Error, "three"}}));
    EXPECT_EQ(capture.texts(LogLevel::Warning), std::vector<std::string>{"two"});
}

}  // namespace pw
