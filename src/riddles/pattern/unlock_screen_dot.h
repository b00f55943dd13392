#pragma once
// UnlockScreenDot: one dot of an unlock pad's grid, at its row and column. Its picture
// shows whether the stroke being drawn has taken it.
#include "platform/math/color.h"
#include "platform/render/texture.h"
#include "platform/scene/registry.h"

namespace pw {

class Image;

class UnlockScreenDot : public Component {
public:
    int row = 0;
    int col = 0;
    bool used = false;
    // Set on the first dot of a stroke: it may be entered once more to close the figure.
    bool canReuse = false;
    Handle<Image> image;
    SpritePtr usedSprite;
    SpritePtr notUsedSprite;
    Color usedColor = Color::white();
    Color notUsedColor = Color::white();

    bool Used() const { return used; }
    // Stores the flag and shows it (sprite and tint).
    void SetUsed(bool value);
    void ChangeSpriteOnState(bool isUsed);
    void ChangeColorOnState(bool isUsed);
    // Tints the picture without changing the state (the blink colours).
    void Tint(Color c);

    void Awake() override;

    static void Declare(TypeBuilder<UnlockScreenDot>& t);
};

}  // namespace pw
