#pragma once
// One cell of a hexagon display: its stick and dot change colour, flash and fade out.
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"

namespace pw {

class UIHex : public Component {
public:
    Handle<Image> hexagon, stick, dot;
    Color normalColor = Color::white();
    Color changeColor = Color::white();
    float colorChangeTime = 0.2f;
    float fadeTime = 0.3f;
    float waitTime = 0;
    SceneEvent<> FlashLoopComplete;
    int i = 0;

    // The stick and dot go to the normal colour.
    void Awake() override;
    void OnDestroy() override { Tweens::Kill(this); }
    void ChangeColor();
    // Back and forth `count` times; FlashLoopComplete after every second loop.
    void Flash(int count);
    float SetWaitTime(int count);
    // After waitTime, everything fades out.
    void Hide();
    void OnStepComplete();

    static void Declare(TypeBuilder<UIHex>& t);

private:
    Tween ColorTo(Image* image, Color c, float duration);
};

}  // namespace pw
