/*
 * Shows the state of an unlock dot: SetUsed stores the flag, then swaps sprite and colour to match
 * it, while Tint changes just the colour until the next state change. Where the image field is
 * empty, Awake must run first, since it fills the field the other methods draw through.
 */
#include "riddles/pattern/unlock_screen_dot.h"

#include "platform/scene/game_object.h"
#include "platform/ui/graphic.h"

namespace pw {

void UnlockScreenDot::Declare(TypeBuilder<UnlockScreenDot>& t) {
    t.field("row", &UnlockScreenDot::row)
        .field("col", &UnlockScreenDot::col)
        .field("used", &UnlockScreenDot::used)
        .field("canReuse", &UnlockScreenDot::canReuse)
        .field("image", &UnlockScreenDot::image)
        .field("usedSprite", &UnlockScreenDot::usedSprite)
        .field("notUsedSprite", &UnlockScreenDot::notUsedSprite)
        .field("usedColor", &UnlockScreenDot::usedColor)
        .field("notUsedColor", &UnlockScreenDot::notUsedColor)
        .op("SetUsed", &UnlockScreenDot::SetUsed)
        .check([](const UnlockScreenDot& d, CheckReport& r) {
            if (!d.image.get() && !d.GetComponent<Image>())
                r.Error("no image: neither the image field nor an Image on the dot's object");
        });
}

void UnlockScreenDot::Awake() {
    // An image already set wins; the one on the dot's own object is the fallback.
    if (!image.get()) image = Handle<Image>(GetComponent<Image>());
    // The flag may already be set at this point, so the first picture is drawn from it.
    ChangeSpriteOnState(used);
    ChangeColorOnState(used);
}

void UnlockScreenDot::SetUsed(bool value) {
    used = value;
    ChangeSpriteOnState(used);
    ChangeColorOnState(used);
}

void UnlockScreenDot::ChangeSpriteOnState(bool isUsed) {
    if (Image* i = image.get()) i->sprite = isUsed ? usedSprite : notUsedSprite;
}

void UnlockScreenDot::ChangeColorOnState(bool isUsed) {
    Tint(isUsed ? usedColor : notUsedColor);
}

void UnlockScreenDot::Tint(Color c) {
    if (Image* i = image.get()) i->SetColor(c);
}

PW_REGISTER_COMPONENT(UnlockScreenDot)

}  // namespace pw
