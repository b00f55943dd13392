#pragma once
// The level flow's decisions as plain functions: which scene to load, whether an
// interstitial is due at a level end, and where the player stands in the worlds.
namespace pw {

// The build index of the next level to load: completedLevels + 1, never past the last scene
// and never back to the loading scene (index 0) while the build has a level.
int NextLevelBuildIndex(int completedLevels, int sceneCount);

// Whether the rate-panel rule holds at c completed levels: c - first is a whole multiple of
// frequency (frequency 0: only c == first; frequency -1: every value, as the remainder of a
// division by -1 is always 0). False while c - first is negative.
bool IsRatePanelDue(int completedLevels, int firstAfterLevel, int frequency);

// Whether an interstitial is shown at a level end: never with ads disabled, never when the
// rate panel is due, otherwise the raw flag set by "AdsTimer".
bool ShowAdOnLevelEnd(bool adsDisabled, int completedLevels, int firstAfterLevel, int frequency,
                      bool rawFlag);

// Levels completed in the current world, 0 .. levelsPerWorld - 1 (single precision, as the
// progress bar has always computed it).
int LevelInWorld(int completedLevels, int levelsPerWorld);
// The 1-based world the next level belongs to.
int NextWorldNumber(int completedLevels, int levelsPerWorld);

}  // namespace pw
