/*
 * Checks that a lock passes on its zoom and open events only while the matching switch is on, and
 * that shadow settings change the global quality. Objects are assembled while inactive where the
 * start-up code needs their parts or fields, then activated.
 */
#include <gtest/gtest.h>

#include "core/lock_menager.h"
#include "core/shadow_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/animator.h"
#include "platform/render/render_settings.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

class LockTest : public EngineTest {};

TEST_F(LockTest, ZoomAndOpenAreGated) {
    GameObject* go = GameObject::Create("Padlock");
    go->SetActive(false);
    auto* box = go->AddComponent<BoxCollider>();
    auto* anim = go->AddComponent<Animator>();
    // The animator needs a parameter of this name and type, since opening the lock sets the bool
    // "Open" that is read back at the end.
    anim->parameters.push_back({"Open", AnimatorParameterType::Bool, 0});
    auto* lock = go->AddComponent<LockMenager>();
    go->SetActive(true);
    int zooms = 0, opens = 0;
    lock->ZoomConditionEvent.AddListener([&] { ++zooms; });
    lock->OpenConditionEvent.AddListener([&] { ++opens; });
    lock->CallConditionEvent();
    lock->CallOpenConditionEvent();
    // Both gates are closed until enabled, so neither call reaches its listener.
    EXPECT_EQ(zooms + opens, 0);
    lock->ZoomEnable(true);
    EXPECT_FALSE(box->enabled());  // touches go through to what is behind the lock
    lock->CallConditionEvent();
    EXPECT_EQ(zooms, 1);
    lock->ZoomEnable(false);
    EXPECT_TRUE(box->enabled());
    lock->OpenEnable(true);
    lock->CallOpenConditionEvent();
    EXPECT_EQ(opens, 1);
    Frames(1);
    lock->LockOpenAnim();
    EXPECT_TRUE(anim->GetBool("Open"));
}

// A lock without collider and animator must survive both calls; only the missing animator is worth
// a warning.
TEST_F(LockTest, OpeningWithoutAnimatorIsLogged) {
    auto* lock = GameObject::Create("Bare")->AddComponent<LockMenager>();
    lock->ZoomEnable(true);  // no collider: nothing to switch
    lock->LockOpenAnim();
    EXPECT_TRUE(log.contains(LogLevel::Warning, "LockMenager on 'Bare' has no animator to open"));
}

TEST_F(LockTest, ShadowManagerSwitchesQuality) {
    GameObject* go = GameObject::Create("Quality");
    go->SetActive(false);
    auto* shadows = go->AddComponent<ShadowManager>();
    // Both paths are set before activation, because the shadow level is applied at that moment.
    shadows->shadowLevel.path = "Settings/Shadows";
    shadows->defaultLevel.path = "Settings/Default";
    go->SetActive(true);  // the level's quality at creation
    EXPECT_EQ(QualitySettings::Get().level, 4);
    EXPECT_EQ(QualitySettings::Get().renderPipeline, "Settings/Shadows");
    shadows->SetDefaultGraphicQuality();
    EXPECT_EQ(QualitySettings::Get().level, 3);
    EXPECT_EQ(QualitySettings::Get().renderPipeline, "Settings/Default");
    EXPECT_EQ(log.count("Default Quality"), 1);
}

}  // namespace
}  // namespace pw
