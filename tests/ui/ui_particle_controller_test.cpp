// The particle developer window: what it shows of a system and what its buttons do.
#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "platform/ui/immediate_gui.h"
#include "support/engine_fixture.h"
#include "ui/ui_particle_controller.h"

namespace pw {
namespace {

class UIParticleControllerTest : public EngineTest {
protected:
    ImmediateGui& gui() { return ImmediateGui::Get(); }
    // The shown on-state of the toggle with this label.
    bool On(const std::string& label) {
        const ImmediateGui::Element* e = gui().Find(label);
        EXPECT_NE(e, nullptr) << label;
        return e && e->on;
    }
    void Press(const std::string& label) {
        ASSERT_TRUE(gui().ClickElement(label)) << label;
        Frames(1);
    }
};

TEST_F(UIParticleControllerTest, ShowsTheSystemAndDrivesItAndItsChildren) {
    GameObject* sparks = GameObject::Create("Sparks");
    sparks->SetActive(false);
    auto* parent = sparks->AddComponent<ParticleSystem>();
    parent->playOnAwake = false;
    GameObject* embers = GameObject::Create("Embers");
    embers->transform()->SetParent(sparks->transform());
    auto* child = embers->AddComponent<ParticleSystem>();
    child->playOnAwake = false;
    auto* window = sparks->AddComponent<UIParticleController>();
    sparks->SetActive(true);
    Frames(1);

    ASSERT_FALSE(gui().elements().empty());
    EXPECT_EQ(gui().elements()[0].kind, ImmediateGui::Element::Kind::Window);
    EXPECT_EQ(gui().elements()[0].text, "Sparks");
    // Its 10 rows need more than the default 300 pixels: the window grows to show them.
    EXPECT_EQ(window->windowRect, (GuiRect{0, 0, 800, 300}));
    const GuiRect drawn = gui().elements()[0].rect;
    EXPECT_EQ(drawn.height, ImmediateGui::kTitleHeight +
                                10 * (ImmediateGui::kRowHeight + ImmediateGui::kSpacing) +
                                ImmediateGui::kSpacing);
    EXPECT_LE(gui().elements().back().rect.y + gui().elements().back().rect.height,
              drawn.y + drawn.height);
    EXPECT_FALSE(On("Playing"));
    EXPECT_TRUE(On("Include Children"));

    Press("Play");
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_TRUE(child->isPlaying());
    Frames(30);
    EXPECT_TRUE(On("Playing"));
    EXPECT_TRUE(On("Emitting"));
    ASSERT_GT(parent->particleCount(), 0);
    EXPECT_NE(gui().Find("Particle Count(" + std::to_string(parent->particleCount()) + ")"),
              nullptr);

    Press("Pause");
    EXPECT_TRUE(parent->isPaused() && child->isPaused());
    Frames(1);
    EXPECT_TRUE(On("Paused"));
    EXPECT_FALSE(On("Emitting"));

    // A click on a state toggle changes nothing; the children toggle does.
    Press("Playing");
    EXPECT_TRUE(parent->isPlaying());
    Press("Include Children");
    EXPECT_FALSE(window->includeChildren);
    Press("Play");
    Press("Stop & Clear");
    EXPECT_EQ(parent->particleCount(), 0);
    EXPECT_FALSE(parent->isEmitting());
    EXPECT_TRUE(child->isPlaying());  // left alone without children
    EXPECT_GT(child->particleCount(), 0);
    Frames(1);
    EXPECT_NE(gui().Find("Particle Count(0)"), nullptr);

    // The title bar drags the window.
    gui().Drag({100, 10}, {160, 50});
    Frames(1);
    EXPECT_EQ(window->windowRect, (GuiRect{60, 40, 800, 300}));
    gui().Drag({500, 200}, {560, 240});  // below the title bar: stays
    Frames(1);
    EXPECT_EQ(window->windowRect, (GuiRect{60, 40, 800, 300}));

    window->SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(gui().elements().empty());
}

TEST_F(UIParticleControllerTest, WithoutASystemSaysSo) {
    GameObject::Create("Empty")->AddComponent<UIParticleController>();
    Frames(1);
    ASSERT_EQ(gui().elements().size(), 2u);
    EXPECT_EQ(gui().elements()[1].text, "No Particle System found");
}

}  // namespace
}  // namespace pw
