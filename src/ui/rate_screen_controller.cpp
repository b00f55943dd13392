#include "ui/rate_screen_controller.h"

#include <algorithm>

namespace pw {

PW_REGISTER_COMPONENT(RateScreenController)

void RateScreenController::Declare(TypeBuilder<RateScreenController>& t) {
    t.field("screenText", &RateScreenController::screenText)
        .field("stars", &RateScreenController::stars)
        .field("minStars", &RateScreenController::minStars)
        .field("maxStars", &RateScreenController::maxStars)
        .op("AddStar", &RateScreenController::AddStar)
        .op("RemoveStar", &RateScreenController::RemoveStar)
        .op("UpdateStarsText", &RateScreenController::UpdateStarsText);
}

namespace {
// Within [lo, hi]; a count from data below the minimum (negative, say) comes up to it.
int32_t Bounded(int64_t v, int32_t lo, int32_t hi) {
    return static_cast<int32_t>(std::max<int64_t>(std::min<int64_t>(v, hi), lo));
}
}  // namespace

void RateScreenController::Awake() {
    stars = Bounded(stars, minStars, maxStars);
    UpdateStarsText();
}

void RateScreenController::AddStar() {
    stars = Bounded(int64_t{stars} + 1, minStars, maxStars);
    UpdateStarsText();
}

void RateScreenController::RemoveStar() {
    stars = Bounded(int64_t{stars} - 1, minStars, maxStars);
    UpdateStarsText();
}

void RateScreenController::UpdateStarsText() {
    // Scene data may hold a negative count; no stars are shown for it.
    if (Text* text = screenText.get()) text->text = std::string(std::max(stars, 0), '*');
}

}  // namespace pw
