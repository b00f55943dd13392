// The fade of a rejected line, as a table.
#include "riddles/drawn_path/drawn_path_rules.h"

#include <gtest/gtest.h>

namespace pw::riddles {
namespace {

TEST(DrawnPathRules, FadeStartsFromTheColoursOwnAlpha) {
    struct Row {
        float base, age, fadeTime, alpha;
    };
    const Row rows[] = {
        {1, 0, 1, 1}, {1, 0.25f, 1, 0.75f}, {0.5f, 0.5f, 1, 0.25f}, {1, 1, 1, 0},
        {1, 3, 1, 0}, {1, 0, 0, 0},         {1, 0, -1, 0},
    };
    for (const Row& r : rows)
        EXPECT_FLOAT_EQ(FadedAlpha(r.base, r.age, r.fadeTime), r.alpha)
            << r.base << " " << r.age << " " << r.fadeTime;
}

}  // namespace
}  // namespace pw::riddles
