/*
 * Checks that the back key reaches one panel at a time, the last registered that still exists, and
 * that iOS ignores the key. Panels register with the manager, the key is fed to the input, and the
 * next frame delivers it; a panel answers by adding its object's name to a list.
 */
#include "core/back_manager.h"

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

// Only records the call and does not unregister itself, so the tests decide when a panel counts as
// closed.
class Panel : public Component, public IBackAction {
public:
    std::vector<std::string>* closed = nullptr;
    void OnBackAction() override { closed->push_back(gameObject()->name); }
};

class BackManagerTest : public EngineTest {
protected:
    Panel* Open(const char* name) {
        auto* p = GameObject::Create(name)->AddComponent<Panel>();
        p->closed = &closed;
        return p;
    }
    void PressBack() {
        Input::Get().feed().BackKey();
        // The key is only queued by the feed; the manager acts on it when the frame runs.
        Frames(1);
    }
    std::vector<std::string> closed;
};

TEST_F(BackManagerTest, RegisteringTwiceKeepsOneEntry) {
    BackManager* back = BackManager::instance();
    Panel* hints = Open("Hints");
    EXPECT_TRUE(back->RegisterObject(hints));
    EXPECT_FALSE(back->RegisterObject(hints));
    EXPECT_EQ(back->count(), 1u);
    EXPECT_TRUE(back->UnregisterObject(hints));
    EXPECT_FALSE(back->UnregisterObject(hints));
    back->InvokeBackAction();  // empty: nothing
    EXPECT_TRUE(closed.empty());
}

TEST_F(BackManagerTest, BackKeyReachesTheTopmostLivePanel) {
    BackManager* back = BackManager::instance();
    Panel* hints = Open("Hints");
    Panel* options = Open("Options");
    Panel* consent = Open("Consent");
    back->RegisterObject(hints);
    back->RegisterObject(options);
    back->RegisterObject(consent);
    Object::Destroy(consent->gameObject());  // gone without unregistering
    Frames(1);
    PressBack();
    EXPECT_EQ(closed, std::vector<std::string>{"Options"});
    // Three were registered and the destroyed one is gone. Options is still counted, because
    // handling the key does not remove the entry; a closing panel has to unregister.
    EXPECT_EQ(back->count(), 2u);     // the dead entry was dropped
    back->UnregisterObject(options);  // the panel closed
    PressBack();
    EXPECT_EQ(closed, (std::vector<std::string>{"Options", "Hints"}));
    Frames(1);  // no key this frame
    EXPECT_EQ(closed.size(), 2u);
}

TEST_F(BackManagerTest, NothingOnIos) {
    Device::SetPlatform(RuntimePlatform::IPhonePlayer);
    BackManager* back = BackManager::instance();
    back->RegisterObject(Open("Options"));
    PressBack();
    EXPECT_TRUE(closed.empty());
}

}  // namespace
}  // namespace pw
