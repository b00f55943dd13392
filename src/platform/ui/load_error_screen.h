#pragma once
// The plain screen a window shows when a scene could not be loaded: the error text, light
// on dark, over everything, catching every touch. Nothing of the broken scene plays.
#include <string>

namespace pw {

class GameObject;

inline constexpr const char* kLoadErrorScreenName = "Load Error Screen";

// Builds the screen in the active scene and returns its root (a camera and a canvas).
GameObject* ShowLoadErrorScreen(const std::string& text);

}  // namespace pw
