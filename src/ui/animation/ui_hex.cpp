/*
 * Recolours the cell's images with tweens that all come from ColorTo, which marks them with this
 * component so that OnDestroy can kill them together. Hide waits for waitTime, so call SetWaitTime
 * before it when the fade should follow a flash.
 */
#include "ui/animation/ui_hex.h"

namespace pw {

PW_REGISTER_COMPONENT(UIHex)

void UIHex::Declare(TypeBuilder<UIHex>& t) {
    t.field("hexagon", &UIHex::hexagon)
        .field("stick", &UIHex::stick)
        .field("dot", &UIHex::dot)
        .field("normalColor", &UIHex::normalColor)
        .field("changeColor", &UIHex::changeColor)
        .field("colorChangeTime", &UIHex::colorChangeTime)
        .field("fadeTime", &UIHex::fadeTime)
        .field("waitTime", &UIHex::waitTime)
        .event("FlashLoopComplete", &UIHex::FlashLoopComplete)
        .op("ChangeColor", &UIHex::ChangeColor)
        .op("Flash", &UIHex::Flash)
        .op("Hide", &UIHex::Hide);
}

Tween UIHex::ColorTo(Image* image, Color c, float duration) {
    // The tween holds a handle and looks the image up at each read and write, so it can outlive
    // the image.
    Handle<Image> h(image);
    return Tweens::To<Color>([h] { return h.get() ? h.get()->color : Color{}; },
                             [h](Color v) {
                                 if (Image* x = h.get()) x->color = v;
                             },
                             c, duration)
        .SetId(this)
        .SetTarget(this);
}

void UIHex::Awake() {
    for (Image* img : {stick.get(), dot.get()})
        if (img) ColorTo(img, normalColor, 0.1f);
}

void UIHex::ChangeColor() {
    for (Image* img : {stick.get(), dot.get()})
        if (img) ColorTo(img, changeColor, colorChangeTime);
}

void UIHex::Flash(int count) {
    // Only the stick reports its loops; if the dot did too, each loop would be counted twice.
    if (Image* s = stick.get())
        ColorTo(s, changeColor, colorChangeTime)
            .SetLoops(count, LoopType::Yoyo)
            .OnStepComplete([this] { OnStepComplete(); });
    if (Image* d = dot.get())
        ColorTo(d, changeColor, colorChangeTime).SetLoops(count, LoopType::Yoyo);
}

float UIHex::SetWaitTime(int count) {
    // The length of the loops plus a margin: 4 loops of 0.2 s give 0.8 + 0.3 = 1.1 s.
    waitTime = colorChangeTime * static_cast<float>(count) + 0.3f;
    return waitTime;
}

void UIHex::Hide() {
    for (Image* img : {hexagon.get(), stick.get(), dot.get()}) {
        if (!img) continue;
        // The target is the colour at the time of this call with alpha 0, fixed now even though
        // the fade starts after the delay.
        Color clear = img->color;
        clear.a = 0;
        ColorTo(img, clear, fadeTime).SetDelay(waitTime);
    }
}

void UIHex::OnStepComplete() {
    // Tests the count before this loop: loops 1 to 4 see 0, 1, 2, 3, so the event comes after
    // loops 2 and 4. The counter runs on from one Flash to the next.
    const int before = i++;
    if (before % 2 == 1) FlashLoopComplete.Invoke();
}

}  // namespace pw
