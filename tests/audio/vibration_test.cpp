// Named vibrations: what reaches the plug-in with the setting on and off, and the one
// pattern there is.
#include "audio/vibration_system.h"

#include "support/audio_fixture.h"
#include "platform/sdk/vibration_desktop.h"

namespace pw {
namespace {

using Kind = VibrationRequest::Kind;

class VibrationTest : public AudioTest {
protected:
    // Set before any test body runs, because the default vibration is sent only on a phone; one
    // test switches to Desktop to show this.
    VibrationTest() { Device::SetPlatform(RuntimePlatform::Android); }
    // The unchecked cast relies on the desktop plug-in being installed here even while the
    // platform is set to Android.
    DesktopVibration& plugin() { return static_cast<DesktopVibration&>(Vibration::Get().plugin()); }
    // What the plug-in was asked after it was set up.
    std::vector<VibrationRequest> asked() {
        auto r = plugin().requests();
        // Only a leading Init is dropped. One that came later would stay in the list and fail the
        // comparison.
        if (!r.empty() && r.front().kind == Kind::Init) r.erase(r.begin());
        return r;
    }
};

TEST_F(VibrationTest, EachOperationReachesThePluginWhileOn) {
    struct Case {
        const char* name;
        void (*call)(VibrationSystem*);
        VibrationRequest expected;
    };
    // The last number of a pattern is its repeat value: -1 plays it once, while 0 repeats it from
    // its first entry. So "once" and "unlimited" differ only there.
    const Case cases[] = {
        {"custom", [](VibrationSystem* v) { v->TapVibrateCustom(30); }, {Kind::Vibrate, 30}},
        {"once",
         [](VibrationSystem* v) { v->TapVibratePatternOnce(0); },
         {Kind::Pattern, 0, {250, 100}, -1}},
        {"unlimited",
         [](VibrationSystem* v) { v->TapVibratePatternUnlimited(0); },
         {Kind::Pattern, 0, {250, 100}, 0}},
        {"default", [](VibrationSystem* v) { v->TapVibrate(); }, {Kind::Default}},
        {"cancel", [](VibrationSystem* v) { v->TapCancelVibrate(); }, {Kind::Cancel}},
        {"pop", [](VibrationSystem* v) { v->TapPopVibrate(); }, {Kind::Pop, 50}},
        {"peek", [](VibrationSystem* v) { v->TapPeekVibrate(); }, {Kind::Peek, 100}},
        {"nope",
         [](VibrationSystem* v) { v->TapNopeVibrate(); },
         {Kind::Nope, 0, {0, 50, 50, 50}, -1}},
    };
    VibrationSystem* v = VibrationSystem::instance();
    ASSERT_TRUE(v->isOn);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // On the first pass this also drops the Init request made when the instance was created.
        plugin().ClearRequests();
        c.call(v);
        // Compares the complete list, so a call that sent a second request would fail as well.
        EXPECT_EQ(plugin().requests(), std::vector<VibrationRequest>{c.expected});
    }
    EXPECT_TRUE(log.texts(LogLevel::Warning).empty());
}

// Cancel is let through on purpose of the test: a vibration already running can still be ended
// after the setting is turned off.
TEST_F(VibrationTest, WhileOffOnlyCancelGetsThrough) {
    prefs().vibrations = false;
    VibrationSystem* v = VibrationSystem::instance();
    EXPECT_FALSE(v->isOn);
    // The plug-in is set up even with the setting off, so switching it on later needs no further
    // step.
    EXPECT_TRUE(plugin().initialized());
    v->TapVibrateCustom(30);
    // Pattern 3 does not exist, yet no warning is expected below: the setting is tested before the
    // id is looked up.
    v->TapVibratePatternOnce(3);
    v->TapVibratePatternUnlimited(0);
    v->TapVibrate();
    v->TapPopVibrate();
    v->TapPeekVibrate();
    v->TapNopeVibrate();
    EXPECT_TRUE(asked().empty());
    EXPECT_TRUE(log.texts(LogLevel::Warning).empty());
    v->TapCancelVibrate();
    EXPECT_EQ(asked(), std::vector<VibrationRequest>{{Kind::Cancel}});
    // The options panel writes the field directly.
    v->isOn = true;
    v->TapPopVibrate();
    EXPECT_EQ(asked().back().kind, Kind::Pop);
}

// Falling back to pattern 0 means that a wrong id still gives a vibration, and the request carries
// the same 250 and 100 as a valid call.
TEST_F(VibrationTest, AnUnknownPatternIdWarnsAndPlaysPatternZero) {
    VibrationSystem* v = VibrationSystem::instance();
    plugin().ClearRequests();
    v->TapVibratePatternOnce(3);
    EXPECT_EQ(
        log.texts(LogLevel::Warning),
        (std::vector<std::string>{"Vibration patter id 3 not found. Running with pattern id 0"}));
    EXPECT_EQ(plugin().requests(),
              (std::vector<VibrationRequest>{{Kind::Pattern, 0, {250, 100}, -1}}));
    // The lookup itself falls back, so callers get a usable pattern for an unknown id too.
    EXPECT_EQ(v->GetPattern(1), (std::vector<int64_t>{250, 100}));
}

TEST_F(VibrationTest, DefaultVibrationOnlyOnAPhone) {
    Device::SetPlatform(RuntimePlatform::Desktop);
    // The setting is on here, so it is the platform alone that holds the request back.
    VibrationSystem::instance()->TapVibrate();
    EXPECT_TRUE(asked().empty());
}

TEST_F(VibrationTest, InstanceIsFoundOrMadeAndLivesWithItsScene) {
    VibrationSystem* v = VibrationSystem::instance();
    EXPECT_EQ(v->gameObject()->name, "VibrationSystem");
    // It lives in the current scene, unlike the sound and music managers, and so does not outlast
    // it.
    EXPECT_EQ(v->gameObject()->scene(), scene);
    EXPECT_EQ(VibrationSystem::instance(), v);
    Object::Destroy(v->gameObject());
    // Destruction takes effect with the frame; after it the old pointer must not be used.
    Frames(1);
    VibrationSystem* again = VibrationSystem::instance();
    EXPECT_NE(again, nullptr);
    // The destroyed component is gone from the search, and asking again made exactly one new one.
    EXPECT_EQ(engine.FindObjectsOfType<VibrationSystem>().size(), 1u);
}

TEST_F(VibrationTest, AnInactiveOneIsNotTaken) {
    GameObject* hidden = GameObject::Create("Hidden");
    // Deactivated before the component is added, so it is never active.
    hidden->SetActive(false);
    hidden->AddComponent<VibrationSystem>();
    VibrationSystem* v = VibrationSystem::instance();
    // The search passes over the inactive object and a new one is made, which then works as usual.
    EXPECT_NE(v->gameObject(), hidden);
    v->TapPopVibrate();
    EXPECT_EQ(asked(), (std::vector<VibrationRequest>{{Kind::Pop, 50}}));
}

}  // namespace
}  // namespace pw
