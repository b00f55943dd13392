/*
 * Answers the level flow's questions by stateless arithmetic on the completed-level count, with
 * the rule in IsRatePanelDue able to veto an ad in ShowAdOnLevelEnd.
 */
#include "levels/level_flow_rules.h"

#include <algorithm>
#include <cmath>

namespace pw {

int NextLevelBuildIndex(int completedLevels, int sceneCount) {
    const int last = sceneCount - 1;
    if (last < 1) return std::max(last, 0);
    // A damaged count (negative) must not send the player back to the loading scene.
    if (completedLevels < 0) return 1;
    return completedLevels < last ? completedLevels + 1 : last;
}

bool IsRatePanelDue(int completedLevels, int firstAfterLevel, int frequency) {
    // Widened first, as the difference of two ints can overflow. With first 5 and frequency 3 the
    // rule holds at 5, 8, 11 and so on.
    const long long d = static_cast<long long>(completedLevels) - firstAfterLevel;
    if (d < 0) return false;
    if (frequency == 0) return d == 0;
    return d % frequency == 0;
}

bool ShowAdOnLevelEnd(bool adsDisabled, int completedLevels, int firstAfterLevel, int frequency,
                      bool rawFlag) {
    if (adsDisabled) return false;
    if (IsRatePanelDue(completedLevels, firstAfterLevel, frequency)) return false;
    return rawFlag;
}

int LevelInWorld(int completedLevels, int levelsPerWorld) {
    if (levelsPerWorld == 0) return 0;
    const float c = static_cast<float>(completedLevels);
    const float p = static_cast<float>(levelsPerWorld);
    const float part = c / p - std::floor(c / p);
    // With k levels done in the world this is k + k / p, which truncates to k; the added fraction
    // absorbs rounding. For 23 levels and 10 per world, 0.3 * 11 = 3.3 gives 3.
    return static_cast<int>(part * (p + 1));
}

int NextWorldNumber(int completedLevels, int levelsPerWorld) {
    if (levelsPerWorld == 0) return 1;
    const float c = static_cast<float>(completedLevels);
    const float p = static_cast<float>(levelsPerWorld);
    // The + 1 stands for the next level: with 10 per world, a count of 9 gives world 1 and 10
    // gives world 2.
    return static_cast<int>(std::ceil((c + 1) / p));
}

}  // namespace pw
