/*
 * Builds a small assets folder under the temporary directory, enters it and reads the files back
 * through Resources with a relative root. The working directory and the root belong to the whole
 * process, so both are put back at the end for later tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/resources/resources.h"

namespace pw {
namespace {

// With a relative assets folder (the default), located files must still be readable.
TEST(ResourcesTest, RelativeRootLocatesAndReadsEveryKindOfFile) {
    namespace fs = std::filesystem;
    const fs::path old = fs::current_path();
    const fs::path base = fs::path(::testing::TempDir()) / "pw_resources";
    fs::create_directories(base / "assets" / "Sounds");
    std::ofstream(base / "assets" / "Sounds" / "ping.wav") << "RIFF";
    std::ofstream(base / "assets" / "Notes.txt") << "hello";
    fs::current_path(base);
    Resources::SetRoot("assets");
    // The name carries no extension; the file on disk is ping.wav.
    auto file = Resources::Locate("Sounds/ping");
    ASSERT_TRUE(file);
    EXPECT_TRUE(fs::path(*file).is_absolute());
    EXPECT_EQ(Resources::ReadFile(*file), "RIFF");
    EXPECT_EQ(Resources::LoadText("Notes"), "hello");
    // This path leads back to the existing Notes.txt, so a missing file cannot be the reason for
    // the refusal.
    EXPECT_FALSE(Resources::Locate("../assets/Notes"));
    EXPECT_FALSE(Resources::Locate("/etc/passwd"));
    fs::current_path(old);
    Resources::SetRoot("assets");
}

}  // namespace
}  // namespace pw
