#pragma once
// Flying coins: copies of a coin template released one after another from a rectangle of
// a panel; each moves under the target keeping its place on screen, and its own animation
// carries it there.
#include "platform/scene/registry.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"

namespace pw {

class UICoinsSpawner : public Component {
public:
    AssetPath animatedCoin;
    // Seconds over which one burst is released.
    float animationTime = 0.5f;

    void SpawnCoins(int amount, RectTransform* rootRect, RectTransform* targetRect);
    Routine SpawnCoinsRoutine(int amount, Handle<RectTransform> rootRect,
                              Handle<RectTransform> targetRect);

    static void Declare(TypeBuilder<UICoinsSpawner>& t) {
        t.field("animatedCoin", &UICoinsSpawner::animatedCoin)
            .field("animationTime", &UICoinsSpawner::animationTime);
    }
};

// A flying coin: moves to its parent's centre over `duration`, then goes.
class UIFlyingCoin : public Component {
public:
    float duration = 0.6f;
    Ease ease = Ease::InQuad;

    void Start() override;
    // A coin whose flight was stopped from outside (a scene change stops every tween)
    // does not stay on screen.
    void Update() override;
    void OnDestroy() override;

    static void Declare(TypeBuilder<UIFlyingCoin>& t) {
        t.field("duration", &UIFlyingCoin::duration).field("ease", &UIFlyingCoin::ease);
    }

private:
    Tween flight_;
    bool started_ = false;
};

// Moves the rectangle (anchors meeting at one point) so that its pivot lies at the screen
// point.
void PlaceAtScreenPoint(RectTransform* rect, Vector2 screen);

}  // namespace pw
