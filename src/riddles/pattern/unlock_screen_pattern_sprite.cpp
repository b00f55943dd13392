/*
 * Stretches and turns a rectangle from its origin to a target point, so that several of them can
 * draw a pattern's lines. The factory makes one from the template, stores the origin and hands
 * over to UpdateTargetPoint, which can be called again whenever the loose end moves, because width
 * and turn are worked out anew from originPoint.
 */
#include "riddles/pattern/unlock_screen_pattern_sprite.h"

#include <cmath>

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/transform.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace pw {

void UnlockScreenPatternSprite::Declare(TypeBuilder<UnlockScreenPatternSprite>& t) {
    t.field("originPoint", &UnlockScreenPatternSprite::originPoint)
        .field("image", &UnlockScreenPatternSprite::image)
        .check([](const UnlockScreenPatternSprite& s, CheckReport& r) {
            if (!s.GetComponent<RectTransform>())
                r.Error("no RectTransform: the segment has no width to set");
        });
}

void UnlockScreenPatternSprite::Awake() {
    if (!image.get()) image = Handle<Image>(GetComponent<Image>());
}

UnlockScreenPatternSprite* UnlockScreenPatternSprite::AddUnlockScreenPatternSprite(
    Transform* parent, Vector3 originPoint, Vector3 targetPoint) {
    GameObject* made = Instantiate(kTemplate, parent);
    auto* segment = made ? made->GetComponent<UnlockScreenPatternSprite>() : nullptr;
    if (!segment) {
        Log::Error(std::string("UnlockScreenPatternSprite: no segment from '") + kTemplate + "'");
        // An object made without this component would otherwise stay in the scene.
        if (made) Object::Destroy(made);
        return nullptr;
    }
    // Stored first because UpdateTargetPoint measures from it; the other way round, width and turn
    // would come from the template's own originPoint.
    segment->originPoint = originPoint;
    segment->UpdateTargetPoint(targetPoint);
    segment->transform()->SetLocalPosition(originPoint);
    return segment;
}

void UnlockScreenPatternSprite::UpdateTargetPoint(Vector3 targetPoint) {
    const float dx = targetPoint.x - originPoint.x, dy = targetPoint.y - originPoint.y;
    if (auto* rect = GetComponent<RectTransform>())
        rect->sizeDelta.x = std::sqrt(dx * dx + dy * dy);
    // Only z is replaced; the x and y turns stay. A target equally far right and up gives 90 - 45
    // = 45 degrees.
    Vector3 euler = transform()->localEulerAngles();
    // x difference first: straight right is 0, straight up 90.
    euler.z = 90.0f - std::atan2(dx, dy) * 57.29578f;
    transform()->SetLocalEulerAngles(euler);
}

void UnlockScreenPatternSprite::SetColor(Color c) {
    // Repeats Awake's lookup, so colouring works even before Awake has run.
    if (!image.get()) image = Handle<Image>(GetComponent<Image>());
    if (Image* i = image.get()) i->SetColor(c);
}

PW_REGISTER_COMPONENT(UnlockScreenPatternSprite)

}  // namespace pw
