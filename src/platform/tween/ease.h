#pragma once
// Ease curves: pure functions from linear progress t in [0, 1] to eased progress.
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/scene/field_codec.h"

namespace pw {

enum class Ease : uint8_t {
    Unset,  // no ease chosen: the default ease applies
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease a tween gets when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for t in [0, 1]; 0 maps to 0 and 1 to 1. Elastic and back overshoot.
// Unset evaluates as the default ease.
float EaseValue(Ease ease, float t);

template <>
struct EnumNames<Ease> {
    static constexpr std::pair<std::string_view, Ease> values[] = {
        {"Unset", Ease::Unset},           {"Linear", Ease::Linear},
        {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
        {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},
        {"OutQuad", Ease::OutQuad},       {"InOutQuad", Ease::InOutQuad},
        {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
        {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},
        {"OutQuart", Ease::OutQuart},     {"InOutQuart", Ease::InOutQuart},
        {"InQuint", Ease::InQuint},       {"OutQuint", Ease::OutQuint},
        {"InOutQuint", Ease::InOutQuint}, {"InExpo", Ease::InExpo},
        {"OutExpo", Ease::OutExpo},       {"InOutExpo", Ease::InOutExpo},
        {"InCirc", Ease::InCirc},         {"OutCirc", Ease::OutCirc},
        {"InOutCirc", Ease::InOutCirc},   {"InElastic", Ease::InElastic},
        {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
        {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
        {"InOutBack", Ease::InOutBack},   {"InBounce", Ease::InBounce},
        {"OutBounce", Ease::OutBounce},   {"InOutBounce", Ease::InOutBounce},
    };
};

}  // namespace pw
