// A tear-off page: swiped beside itself it flies to the place on that side and goes after
// its flight; a second swipe during the flight changes nothing.
#include <gtest/gtest.h>

#include "platform/input/swipe_base.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "riddles/calendar_vending/calendar_page_controller.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

class TearOffPage : public EngineTest {
protected:
    TearOffPage() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>();
        left = GameObject::Create("Left")->transform();
        left->SetPosition({-6, 1, 0});
        right = GameObject::Create("Right")->transform();
        right->SetPosition({6, -1, 0});
        GameObject* p = GameObject::Create("Page");
        swipe = p->AddComponent<SwipeBase>();
        page = p->AddComponent<CalendarPageController>();
        page->leftCardDirection = left;
        page->rightCardDirection = right;
        page->cardFlyingDuration = 1;
        page->cardRotationDuration = 0.5f;
        handle = p;
        Frames(1);
    }
    // A swipe from the page's centre ending `dx`, `dy` pixels away.
    void Swipe(float dx, float dy) {
        const Vector3 c = Camera::main()->WorldToScreenPoint({0, 0, 0});
        swipe->HandleSwipe({c.x, c.y}, {c.x + dx, c.y + dy});
        page->OnCardSwipe();
    }
    Transform *left = nullptr, *right = nullptr;
    SwipeBase* swipe = nullptr;
    CalendarPageController* page = nullptr;
    Handle<GameObject> handle;
};

TEST_F(TearOffPage, ASwipeStraightUpLeavesItWhereItIs) {
    Swipe(0, 200);
    Frames(90);
    ASSERT_TRUE(handle.get());
    EXPECT_EQ(handle->transform()->position(), Vector3::zero());
}

TEST_F(TearOffPage, ASideSwipeFliesItOnceAndItGoes) {
    Swipe(200, 20);  // to the page's right: towards its left place
    Frames(30);
    Swipe(-200, 0);  // a second swipe the other way, mid flight
    Frames(32);      // the flight's second
    ASSERT_TRUE(handle.get());
    EXPECT_LT(Vector3::Distance(handle->transform()->position(), left->position()), 1e-3f);
    Frames(8);  // flight + 0.1 s
    EXPECT_FALSE(handle.get());
}

}  // namespace
}  // namespace pw
