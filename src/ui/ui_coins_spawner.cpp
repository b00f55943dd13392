/*
 * Releases a burst of coins over time and flies each one to a target. The spawner's coroutine
 * instantiates a coin under the source, reparents it under the target at the screen point it
 * occupied, and waits before making the next. From then on the coin is on its own: its Start
 * tweens the anchored position to zero, and it destroys itself when the tween completes or is
 * found inactive.
 */
#include "ui/ui_coins_spawner.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene_loader.h"
#include "platform/tween/tweens.h"

namespace pw {

PW_REGISTER_COMPONENT(UICoinsSpawner)
PW_REGISTER_COMPONENT(UIFlyingCoin)

void PlaceAtScreenPoint(RectTransform* rect, Vector2 screen) {
    RectTransform* parent = rect->parentRect();
    if (!parent) {
        rect->anchoredPosition = screen;
        return;
    }
    const Vector2 local = parent->localToScreen().Inverse().Apply(screen);
    const Rect pr = parent->rect();
    // The anchored position is measured from the anchor, not from the parent's origin. In a parent
    // with x -50 and width 100, anchorMin.x 0 puts the anchor at -50, so a local x of 30 becomes
    // 80.
    const Vector2 anchor{pr.x + rect->anchorMin.x * pr.width, pr.y + rect->anchorMin.y * pr.height};
    rect->anchoredPosition = {local.x - anchor.x, local.y - anchor.y};
}

void UICoinsSpawner::SpawnCoins(int amount, RectTransform* rootRect, RectTransform* targetRect) {
    StartCoroutine(SpawnCoinsRoutine(amount, rootRect, targetRect));
}

Routine UICoinsSpawner::SpawnCoinsRoutine(int amount, Handle<RectTransform> rootRect,
                                          Handle<RectTransform> targetRect) {
    if (amount <= 0) co_return;
    // The pauses share animationTime evenly: 0.5 seconds and 10 coins give one coin every 0.05
    // seconds.
    const float delay = animationTime / static_cast<float>(amount);
    for (int i = 0; i < amount; ++i) {
        // The handles are resolved again on each pass because either rectangle may be destroyed
        // during the wait, which ends the burst early.
        RectTransform* root = rootRect.get();
        RectTransform* target = targetRect.get();
        if (!root || !target) co_return;
        GameObject* coin = Instantiate(animatedCoin.path, root->transform());
        if (!coin) co_return;
        if (RectTransform* r = coin->GetComponent<RectTransform>()) {
            Vector2 corners[4];
            r->GetScreenCorners(corners);
            const Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
            coin->transform()->SetParent(target->transform(), false);
            PlaceAtScreenPoint(r, at);
        }
        co_await Wait::seconds(delay);
    }
}

void UIFlyingCoin::Start() {
    RectTransform* r = GetComponent<RectTransform>();
    if (!r) return;
    Handle<RectTransform> h(r);
    Handle<GameObject> go(gameObject());
    started_ = true;
    flight_ = Tweens::To<Vector2>([h] { return h.get() ? h.get()->anchoredPosition : Vector2{}; },
                                  [h](Vector2 v) {
                                      if (RectTransform* x = h.get()) x->anchoredPosition = v;
                                  },
                                  Vector2{0, 0}, duration)
                  .SetEase(ease)
                  .SetId(this)
                  .SetTarget(this)
                  .OnComplete([go] {
                      if (GameObject* g = go.get()) Object::Destroy(g);
                  });
}

void UIFlyingCoin::Update() {
    if (started_ && !flight_.IsActive() && !gameObject()->destroyRequested())
        Object::Destroy(gameObject());
}

void UIFlyingCoin::OnDestroy() {
    Tweens::Kill(this);
}

}  // namespace pw
