// A finger's path: where it has been, spaced, and kept whole when it grows long.
#include <gtest/gtest.h>

#include "platform/input/finger.h"

namespace pw {
namespace {

TEST(FingerSnapshots, KeepsPositionsASpacingApart) {
    Finger f;
    for (float x : {0.0f, 1.0f, 4.0f, 5.0f, 9.0f}) {
        f.screenPosition = {x, 0};
        f.RecordSnapshot();
    }
    // 1 and 5 lie closer than the spacing to the point kept before them.
    ASSERT_EQ(f.snapshots.size(), 3u);
    EXPECT_EQ(f.snapshots[1].x, 4);
    EXPECT_EQ(f.snapshots[2].x, 9);
}

TEST(FingerSnapshots, ALongPathIsThinnedNotCut) {
    Finger f;
    const int n = static_cast<int>(Finger::kMaxSnapshots) * 3;
    for (int i = 0; i < n; ++i) {
        f.screenPosition = {i * 10.0f, 0};
        f.RecordSnapshot();
        ASSERT_LE(f.snapshots.size(), Finger::kMaxSnapshots);
    }
    EXPECT_EQ(f.snapshots.front().x, 0) << "the start stays";
    EXPECT_EQ(f.snapshots.back().x, (n - 1) * 10.0f) << "the newest is there";
    for (size_t i = 1; i < f.snapshots.size(); ++i)
        ASSERT_LT(f.snapshots[i - 1].x, f.snapshots[i].x) << "in order";
}

}  // namespace
}  // namespace pw
