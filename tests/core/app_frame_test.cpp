/*
 * Exercises the start-up settings object, the singleton accessor, the callback subject and the
 * angle and vector helpers. The cases built on the engine fixture create objects, advance frames
 * by hand and read the captured log; the last table needs no engine. A destroyed object is given
 * one frame before the effect is checked. Callbacks record their calls, so both their order and
 * their number can be compared.
 */
#include <gtest/gtest.h>

#include "core/angle_helpers.h"
#include "core/globals.h"
#include "core/observable.h"
#include "core/singleton.h"
#include "platform/device/random.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

using AppFrame = EngineTest;

TEST_F(AppFrame, GlobalsIsCreatedOnTheUtilitiesObjectWithItsStartUp) {
    // Starts from a value other than the expected 0, so the later check shows that the start-up
    // changed it.
    Device::SetVSyncCount(1);
    Random::InitState(Device::startSeed());
    const uint32_t firstDraw = Random::NextUInt();
    // Moves the generator away from the start seed. The next draw can then equal firstDraw only if
    // creating Globals seeds it again.
    Random::InitState(999);
    Globals* g = Globals::instance();
    EXPECT_EQ(Random::NextUInt(), firstDraw);  // seeded by the start-up
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->gameObject()->name, "Utilities");
    EXPECT_EQ(g->gameObject()->scene(), engine.dontDestroyOnLoadScene());
    EXPECT_EQ(g->standardLevelReward, 30);
    EXPECT_EQ(g->rewardedLevelReward, 150);
    EXPECT_EQ(Device::targetFrameRate(), 60);
    EXPECT_EQ(Device::vSyncCount(), 0);
    EXPECT_EQ(Device::sleepTimeout(), SleepTimeout::NeverSleep);
    EXPECT_EQ(g->rateAppLink, g->rateAppLink_Android);
    EXPECT_EQ(g->ourGamesLink, g->ourGamesLink_Android);
    EXPECT_EQ(Globals::instance(), g);
}

TEST_F(AppFrame, GlobalsPicksTheIosLinksOnIos) {
    Device::SetPlatform(RuntimePlatform::IPhonePlayer);
    GameObject* go = GameObject::Create("Holder");
    // Adding the component to an inactive object holds back Awake, which copies the platform's
    // links; the iOS link has to be set before that.
    go->SetActive(false);
    auto* g = go->AddComponent<Globals>();
    g->rateAppLink_iOS = "ios-rate";
    go->SetActive(true);  // Awake runs now, after the field was set
    EXPECT_EQ(g->rateAppLink, "ios-rate");
    EXPECT_EQ(g->ourGamesLink, "");
}

TEST_F(AppFrame, AccessorUsesAnExistingUtilitiesObject) {
    GameObject* utilities = GameObject::Create("Utilities");
    Globals* g = Globals::instance();
    EXPECT_EQ(g->gameObject(), utilities);
    // An object that was already there stays in the test's scene, unlike a created one, which goes
    // to the scene that survives loading.
    EXPECT_EQ(utilities->scene(), scene);  // used unchanged
}

TEST_F(AppFrame, PrivacyPolicyFallsBackOnEnglish) {
    Globals* g = Globals::instance();
    // English sits in the middle on purpose: a fallback to the first or last entry would give "de"
    // or "fr" for Polish instead of "en".
    g->privacyPolicyLocalized = {{SystemLanguage::German, "de"},
                                 {SystemLanguage::English, "en"},
                                 {SystemLanguage::French, "fr"}};
    EXPECT_EQ(g->GetLocalizedPrivacyPolicy(SystemLanguage::German), "de");
    EXPECT_EQ(g->GetLocalizedPrivacyPolicy(SystemLanguage::Polish), "en");
    EXPECT_EQ(g->GetLocalizedPrivacyPolicy(SystemLanguage::French), "fr");
    g->privacyPolicyLocalized = {{SystemLanguage::German, "de"}};
    EXPECT_EQ(g->GetLocalizedPrivacyPolicy(SystemLanguage::Polish), "");
    // The log is not cleared in this test, so a count of one also shows that the earlier fallback
    // to English gave no warning.
    EXPECT_EQ(log.texts(LogLevel::Warning).size(), 1u);
}

// Shared by the three singleton tests. Run in one process, they pass only if neither a cached
// instance nor the mark of a destroyed one carries over from one test to the next.
class Solo : public Singleton<Solo> {};

TEST_F(AppFrame, SingletonCreatesOnceAndLogs) {
    Solo* s = Solo::instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gameObject()->name, "(singleton) Solo");
    EXPECT_EQ(s->gameObject()->scene(), engine.dontDestroyOnLoadScene());
    EXPECT_EQ(Solo::instance(), s);
    // Comparing the whole log shows that the second call to instance() added no line.
    EXPECT_EQ(log.texts(),
              std::vector<std::string>{"[Singleton] An instance of Solo is needed in the scene, so "
                                       "'(singleton) Solo' was created with DontDestroyOnLoad."});
}

TEST_F(AppFrame, SingletonWithTwoInstancesComplainsAndCreatesNothing) {
    GameObject::Create("A")->AddComponent<Solo>();
    GameObject::Create("B")->AddComponent<Solo>();
    Solo* s = Solo::instance();
    // With two candidates the accessor still answers, here with the one created first, and reports
    // the error rather than returning null.
    EXPECT_EQ(s->gameObject()->name, "A");
    EXPECT_TRUE(log.contains(LogLevel::Error,
                             "[Singleton] Something went really wrong  - there should never be "
                             "more than 1 singleton! Reopening the scene might fix it."));
    EXPECT_EQ(engine.FindObjectsOfType<Solo>().size(), 2u);
}

TEST_F(AppFrame, SingletonFoundInSceneIsUsedAndAfterDestroyAnswersNone) {
    GameObject* holder = GameObject::Create("Holder");
    holder->AddComponent<Solo>();
    EXPECT_EQ(Solo::instance()->gameObject(), holder);
    EXPECT_TRUE(log.contains("[Singleton] Using instance already created: Holder"));
    Object::Destroy(holder);
    Frames(1);
    const std::string warning =
        "[Singleton] Instance 'Solo' already destroyed on application quit. Won't create again - "
        "returning null.";
    // Asked twice because the refusal is repeated: each call returns null and logs the warning
    // again, which gives the count of 2.
    EXPECT_EQ(Solo::instance(), nullptr);
    EXPECT_EQ(Solo::instance(), nullptr);
    EXPECT_EQ(log.count(warning), 2);
}

// Writes "name.method" into a vector owned by the test. The pointer has to be set before a
// callback runs, since A and B use it without a null check.
class Listener : public Component {
public:
    std::vector<std::string>* calls = nullptr;
    void A() { calls->push_back(gameObject()->name + ".A"); }
    void B() { calls->push_back(gameObject()->name + ".B"); }
};

TEST_F(AppFrame, SubjectKeepsOneOfEqualCallbacksAndRaisesNewestFirst) {
    std::vector<std::string> calls;
    auto* x = GameObject::Create("x")->AddComponent<Listener>();
    auto* y = GameObject::Create("y")->AddComponent<Listener>();
    x->calls = y->calls = &calls;
    Observable::Subject<> subject;
    subject += Action<>(x, &Listener::A);
    subject += Action<>(x, &Listener::A);
    subject += Action<>(x, &Listener::B);
    subject += Action<>(y, &Listener::A);
    // Callbacks are equal when both object and method match: the second x.A is dropped, while x.B
    // and y.A count as separate entries, leaving three.
    EXPECT_EQ(subject.size(), 3u);
    subject.Rise();
    EXPECT_EQ(calls, (std::vector<std::string>{"y.A", "x.B", "x.A"}));
    calls.clear();
    // A newly built Action equal to the registered one is enough to remove it, so callers need not
    // keep the original.
    subject -= Action<>(x, &Listener::B);
    Object::Destroy(y->gameObject());
    Frames(1);
    subject.Rise();  // the destroyed listener's entry is dropped, not called
    EXPECT_EQ(calls, std::vector<std::string>{"x.A"});
    // Of the three entries, x.B was unregistered and y.A was dropped during the raise, which
    // leaves x.A.
    EXPECT_EQ(subject.size(), 1u);
}

// If callbacks were compared by address alone, the new listener would look like the destroyed
// one's entry and be refused as a duplicate, so it would never be called.
TEST_F(AppFrame, SubjectTakesANewListenerMadeWhereADestroyedOneWas) {
    std::vector<std::string> calls;
    Observable::Subject<> subject;
    auto* gone = GameObject::Create("gone")->AddComponent<Listener>();
    gone->calls = &calls;
    subject += Action<>(gone, &Listener::A);
    // Kept only as a value to compare with; the object behind it is gone after the next frame and
    // must not be accessed.
    const void* address = gone;
    Object::Destroy(gone->gameObject());
    Frames(1);
    // The allocator hands the freed block to the next object of that size.
    Listener* fresh = nullptr;
    for (int i = 0; i < 8 && !fresh; ++i) {
        auto* l = GameObject::Create("fresh")->AddComponent<Listener>();
        if (static_cast<const void*>(l) == address) fresh = l;
    }
    if (!fresh) GTEST_SKIP() << "no object was made at the freed address";
    fresh->calls = &calls;
    subject += Action<>(fresh, &Listener::A);
    subject.Rise();
    EXPECT_EQ(calls, std::vector<std::string>{"fresh.A"});
}

// A plain struct rather than a component, which removes its own entry in the middle of being
// called.
struct SelfRemover {
    Observable::Subject<int>* subject = nullptr;
    std::vector<int> seen;
    void OnValue(int v) {
        seen.push_back(v);
        subject->Unregister(Action<int>(this, &SelfRemover::OnValue));
    }
};

TEST_F(AppFrame, SubjectCallbackMayUnregisterItselfWhileRaised) {
    Observable::Subject<int> subject;
    SelfRemover a, b;
    a.subject = b.subject = &subject;
    subject.Register(Action<int>(&a, &SelfRemover::OnValue));
    subject.Register(Action<int>(&b, &SelfRemover::OnValue));
    subject.Rise(7);
    // Each callback sees the 7 exactly once: removing an entry during the raise neither skips the
    // other one nor calls it twice.
    EXPECT_EQ(a.seen, std::vector<int>{7});
    EXPECT_EQ(b.seen, std::vector<int>{7});
    EXPECT_EQ(subject.size(), 0u);
}

TEST_F(AppFrame, AngleConversionsTable) {
    struct Case {
        float in, out;
        bool logs;
    };
    // 270 becomes 270 - 360 = -90, while 180 stays positive. 400 wraps to 40 with a warning.
    // Slightly below zero is tolerated: -0.5 passes silently, -1.5 warns, and both come back
    // unchanged.
    for (Case c : {Case{270, -90, false}, Case{180, 180, false}, Case{400, 40, true},
                   Case{0, 0, false}, Case{-0.5f, -0.5f, false}, Case{-1.5f, -1.5f, true}}) {
        log.clear();
        EXPECT_FLOAT_EQ(EulerAnglesHelper::Euler_0_360_To_180_Minus180(c.in), c.out) << c.in;
        EXPECT_EQ(log.contains(LogLevel::Warning, "Euler should be in <0, 360> range"), c.logs)
            << c.in;
    }
    EXPECT_FLOAT_EQ(EulerAnglesHelper::Euler_180_Minus180_To_0_360(-90), 270);
    EXPECT_TRUE(log.texts(LogLevel::Error).empty());
    // Out of range is logged as an error but still converted: -200 + 360 = 160.
    EXPECT_FLOAT_EQ(EulerAnglesHelper::Euler_180_Minus180_To_0_360(-200), 160);
    EXPECT_EQ(log.texts(LogLevel::Error),
              std::vector<std::string>{"Euler should be in <-180, 180> range, level id: -1"});
}

TEST(AngleHelpers, Tables) {
    // The difference is taken the short way round: from 350 to 10 crosses zero and is 20, not 340,
    // in either order of arguments.
    EXPECT_FLOAT_EQ(EulerAnglesHelper::GetEulerAngleDiff(350, 10), 20);
    EXPECT_FLOAT_EQ(EulerAnglesHelper::GetEulerAngleDiff(10, 350), 20);
    EXPECT_FLOAT_EQ(EulerAnglesHelper::GetEulerAngleDiff(0, 180), 180);
    for (auto [in, out] : std::vector<std::pair<float, float>>{
             {720, 0}, {-720, 0}, {370, 10}, {360, 0}, {-10, 350}, {-370, 350}, {45, 45}})
        EXPECT_NEAR(EulerAnglesHelper::ClampAngle0360(in), out, 1e-4) << in;
    // The second vector selects axes and is no multiplier: 1 keeps a component, -1 negates it, and
    // both 0 and 2 give 0.
    EXPECT_EQ(VectorHelpers::FilterVector({1, 2, 3}, {1, -1, 0}), (Vector3{1, -2, 0}));
    EXPECT_EQ(VectorHelpers::FilterVector({1, 2, 3}, {2, 1, -1}), (Vector3{0, 2, -3}));
    // The limits may come in either order, and a value equal to a limit counts as inside.
    EXPECT_TRUE(MathExtension::IsBetweenRange(5, 10, 0));
    EXPECT_TRUE(MathExtension::IsBetweenRange(10, 0, 10));
    EXPECT_FALSE(MathExtension::IsBetweenRange(10.5f, 0, 10));
    // Only x is selected, so the 90 in y plays no part. 350 is -10 in the signed range, and from
    // there to 10 is 20.
    EXPECT_FLOAT_EQ(
        EulerAnglesHelper::GetDistanceFor_180_Minus180_Vectors({350, 0, 5}, {10, 90, 0}, {1, 0, 0}),
        20);
}

}  // namespace
}  // namespace pw
