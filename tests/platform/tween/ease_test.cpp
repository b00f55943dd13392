/*
 * Checks the easing curves as plain functions of normalized time, with no engine or tween
 * involved. One test pins both ends of every listed curve, one compares single points with known
 * values, and one ties the In and Out variants together by symmetry.
 */
#include <gtest/gtest.h>

#include "platform/tween/ease.h"

namespace pw {
namespace {

TEST(EaseTest, EveryCurveRunsFromZeroToOne) {
    // Goes through the name table of the enum, so a curve added there is covered without a change
    // here.
    for (auto& [name, ease] : EnumNames<Ease>::values) {
        EXPECT_NEAR(EaseValue(ease, 0.0f), 0.0f, 1e-5f) << name;
        EXPECT_NEAR(EaseValue(ease, 1.0f), 1.0f, 1e-5f) << name;
    }
}

// At time t the curve must have the value expected. That value may lie outside 0 to 1, as the Back
// and Elastic curves overshoot.
struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

TEST(EaseTest, KnownValues) {
    // The ends are the same for all curves, so inner points tell them apart. OutQuad at 0.5 is 1 -
    // 0.5 * 0.5 = 0.75. Some InOut curves are probed at 0.25, because at 0.5 their symmetry gives
    // 0.5 whatever the power.
    const EaseCase cases[] = {
        {Ease::Linear, 0.25f, 0.25f},        {Ease::Unset, 0.5f, 0.75f},  // the default, out-quad
        {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},      {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},     {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 0.29289322f},   {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.5f, 0.5f},       {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.13397460f},   {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},       {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},   {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::InOutElastic, 0.5f, 0.5f},    {Ease::InOutCubic, 0.5f, 0.5f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f) << EnumName(c.ease) << " at " << c.t;
}

TEST(EaseTest, InAndOutMirrorEachOther) {
    const std::pair<Ease, Ease> pairs[] = {
        {Ease::InQuad, Ease::OutQuad},     {Ease::InCubic, Ease::OutCubic},
        {Ease::InSine, Ease::OutSine},     {Ease::InExpo, Ease::OutExpo},
        {Ease::InCirc, Ease::OutCirc},     {Ease::InBack, Ease::OutBack},
        {Ease::InBounce, Ease::OutBounce}, {Ease::InElastic, Ease::OutElastic}};
    // Out is In turned by half a turn: OutQuad(0.3) = 1 - InQuad(0.7) = 1 - 0.49 = 0.51. An error
    // in only one of a pair breaks this.
    for (auto [in, out] : pairs)
        for (float t : {0.1f, 0.3f, 0.7f})
            EXPECT_NEAR(EaseValue(out, t), 1 - EaseValue(in, 1 - t), 1e-5f) << EnumName(in);
}

}  // namespace
}  // namespace pw
