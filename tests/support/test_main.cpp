#include <gtest/gtest.h>

#include "platform/log/log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Tests capture what they assert; stderr keeps only what a failing run needs.
    pw::Log::SetStderr(true, pw::LogLevel::Error);
    return RUN_ALL_TESTS();
}
