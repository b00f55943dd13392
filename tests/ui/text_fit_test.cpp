// Every interface text the game ships fits its rectangle on the portrait screen in every
// language: the texts of every build scene and interface template as the language files fill
// them, and every level goal and hint in the rectangles that show them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "levels/level_data.h"
#include "localization/language_resources.h"
#include "platform/device/device.h"
#include "platform/render/screen.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/graphic.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

struct Language {
    SystemLanguage device;
    const char* name;
};

class TextFitTest : public ShippedGameTest, public ::testing::WithParamInterface<Language> {
protected:
    TextFitTest() {
        Screen::SetResolution(540, 960);
        Device::SetSystemLanguage(GetParam().device);
    }
    ~TextFitTest() override { Screen::Reset(); }

    static std::string PathOf(const GameObject* o) {
        std::string path = o->name;
        for (const GameObject* p = o->parent(); p; p = p->parent()) path = p->name + "/" + path;
        return path;
    }
    // Fails for each live text among the loaded objects that overflows.
    void ExpectAllFit(const std::string& where) {
        int checked = 0;
        for (Text* t : engine.FindObjectsOfType<Text>(false)) {
            if (t->text.empty()) continue;
            ++checked;
            EXPECT_FALSE(t->LayoutOnScreen().overflows())
                << where << ": " << PathOf(t->gameObject()) << " \"" << t->text << "\"";
        }
        EXPECT_GT(checked, 0) << where;
    }
    // Fails when `text` overflows the rectangle of the text component `slot`.
    void ExpectFitsIn(Text* slot, const std::string& text, const std::string& what) {
        ASSERT_TRUE(slot);
        const std::string before = slot->text;
        slot->text = text;
        EXPECT_FALSE(slot->LayoutOnScreen().overflows())
            << what << " in " << PathOf(slot->gameObject()) << ": \"" << text << "\"";
        slot->text = before;
    }
    static Text* TextAt(const std::string& path) {
        GameObject* o = ObjectAt(path);
        return o ? o->GetComponent<Text>() : nullptr;
    }
};

TEST_P(TextFitTest, EveryShippedTextFitsItsRectangle) {
    const std::string language = GetParam().name;
    for (const std::string& scene : build()) {
        PlayScene(scene, 3);
        ASSERT_EQ(activeScene(), scene);
        ExpectAllFit(language + " " + scene);
    }
    // Every template with texts (the panels), each on its own over a level.
    PlayScene("Lvl3", 3);
    const fs::path templates = PW_SOURCE_DIR "/assets/templates";
    for (const auto& e : fs::recursive_directory_iterator(templates)) {
        if (e.path().extension() != ".json") continue;
        if (Resources::ReadFile(e.path().string())->find("\"Text\"") == std::string::npos) continue;
        const std::string name =
            fs::relative(e.path(), templates).replace_extension().generic_string();
        GameObject* panel = Instantiate(name);
        ASSERT_TRUE(panel) << name;
        Frames(1);
        ExpectAllFit(language + " " + name);
        if (name == "UI/UI_HintsPanel") {
            // Every hint of every level in the rectangle that shows the first one.
            const auto text = Resources::LoadText(HintsFileResource(language));
            ASSERT_TRUE(text) << language;
            const auto hints = ParseHintsFile(*text);
            ASSERT_FALSE(hints.error) << *hints.error;
            for (const HintsData& level : hints.root.HintsData)
                for (const std::string& hint : level.hints)
                    ExpectFitsIn(TextAt("UI_HintsPanel/Window/Hint1/Text"), hint,
                                 language + " hint of " + level.id);
        }
        if (name == "UI/RODO_Info") {
            // The agreement pages wait hidden beside the first one: each in turn.
            Transform* pages = ObjectAt("RODO_Info/Panel/Pages/AgreementTextGroup")->transform();
            for (int i = 0; i < pages->childCount(); ++i) {
                for (int j = 0; j < pages->childCount(); ++j)
                    pages->GetChild(j)->gameObject()->SetActive(i == j);
                ExpectAllFit(language + " " + name + " page " + std::to_string(i + 1));
            }
        }
        GameObject::Destroy(panel);
        Frames(1);
    }
    // Every level's goal line in the overlay's goal rectangle.
    const auto text = Resources::LoadText(GoalsFileResource(language));
    ASSERT_TRUE(text) << language;
    const auto goals = ParseGoalsFile(*text);
    ASSERT_FALSE(goals.error) << *goals.error;
    for (const GoalsData& level : goals.root.GoalsData)
        if (!level.goal.empty())
            ExpectFitsIn(TextAt("UI_GameOverlay/Content/GoalText"), level.goal,
                         language + " goal of " + level.id);
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest,
                         ::testing::Values(Language{SystemLanguage::English, "English"},
                                           Language{SystemLanguage::German, "German"},
                                           Language{SystemLanguage::Portuguese, "Portuguese"},
                                           Language{SystemLanguage::Spanish, "Spanish"},
                                           Language{SystemLanguage::Russian, "Russian"},
                                           Language{SystemLanguage::Polish, "Polish"},
                                           Language{SystemLanguage::French, "French"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pw
