// Interface elements on a canvas placed in the world: found under the finger through the main
// camera, under screen canvases, and reached by replays by their object path.
#include <gtest/gtest.h>

#include "platform/input/replay_player.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

// A keypad turned 30 degrees away, right of the view's centre: one key and a code field.
constexpr const char* kScene = R"({ "name": "W", "objects": [
  { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
    "components": [ { "type": "Camera" } ] },
  { "name": "Keypad", "position": [1, 0.5, 0], "euler": [0, 30, 0], "scale": [0.01, 0.01, 0.01],
    "components": [ { "type": "RectTransform", "sizeDelta": [300, 400] },
                    { "type": "Canvas", "renderMode": "WorldSpace" } ],
    "children": [
      { "name": "Key7", "components": [
          { "type": "RectTransform", "anchoredPosition": [-80, 100], "sizeDelta": [80, 80] },
          { "type": "Image" }, { "type": "Button" } ] },
      { "name": "Code", "components": [
          { "type": "RectTransform", "anchoredPosition": [0, -120], "sizeDelta": [240, 60] },
          { "type": "Image" },
          { "type": "InputField", "contentType": "Pin", "characterLimit": 4 } ] } ] },
  { "name": "Overlay",
    "components": [ { "type": "RectTransform" }, { "type": "Canvas" } ],
    "children": [ { "name": "Cover", "active": false, "components": [
        { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
        { "type": "Image" } ] } ] } ] })";

class WorldCanvasTest : public EngineTest {
protected:
    WorldCanvasTest() {
        Screen::SetResolution(540, 960);
        auto r = SceneLoader::FromText("scenes/W.json", kScene, 1);
        EXPECT_TRUE(r.errors.empty()) << r.errors.front().message;
        world = engine.AdoptScene(std::move(r.scene));
        engine.ActivateScene(world);
        Frames(1);
        key = world->FindByPath("Keypad/Key7")->GetComponent<Button>();
        key->onClick.AddListener([this] { ++clicks; });
        field = world->FindByPath("Keypad/Code")->GetComponent<InputField>();
        field->onEndEdit.AddListener([this](std::string s) { ended.push_back(s); });
    }
    ~WorldCanvasTest() override { Screen::Reset(); }
    // A canvas point of the keypad where the camera sees it, worked out in the world.
    Vector2 Seen(Vector2 canvasPoint) {
        const Vector3 w = world->FindByPath("Keypad")->transform()->TransformPoint(
            {canvasPoint.x, canvasPoint.y, 0});
        const Vector3 s = Camera::main()->WorldToScreenPoint(w);
        return {s.x, s.y};
    }
    Scene* world = nullptr;
    Button* key = nullptr;
    InputField* field = nullptr;
    int clicks = 0;
    std::vector<std::string> ended;
};

TEST_F(WorldCanvasTest, TouchesFindElementsThroughTheCamera) {
    UiSystem& ui = UiSystem::Get();
    // The key's centre, and just inside its corners (40 units out), turned and in perspective.
    for (Vector2 p : {Vector2{-80, 100}, Vector2{-118, 62}, Vector2{-42, 138}})
        EXPECT_EQ(ui.ControlAt(Seen(p)), key) << p.x << ", " << p.y;
    EXPECT_TRUE(ui.IsOverBlockingUi(Seen({-80, 100})));
    // Just outside the key, and the bare canvas between the key and the field.
    for (Vector2 p : {Vector2{-122, 100}, Vector2{-80, 142}, Vector2{0, 0}})
        EXPECT_EQ(ui.ControlAt(Seen(p)), nullptr) << p.x << ", " << p.y;
    // The unturned corners are not the key's: the turn is taken into account.
    Vector2 corners[4];
    ASSERT_TRUE(key->GetComponent<RectTransform>()->GetScreenCorners(corners));
    EXPECT_NEAR(corners[0].x, Seen({-120, 60}).x, 1e-2f);
    EXPECT_NEAR(corners[2].y, Seen({-40, 140}).y, 1e-2f);

    // A screen canvas lies over the world.
    world->FindByPath("Overlay/Cover")->SetActive(true);
    EXPECT_EQ(ui.ControlAt(Seen({-80, 100})), nullptr);
    world->FindByPath("Overlay/Cover")->SetActive(false);
    // Behind the camera nothing is seen or hit.
    world->FindByPath("Keypad")->transform()->SetPosition({1, 0.5f, -20});
    EXPECT_FALSE(key->GetComponent<RectTransform>()->GetScreenCorners(corners));
    EXPECT_EQ(ui.Raycast({270, 480}), nullptr);
}

TEST_F(WorldCanvasTest, ReplaysTapElementsByPathAndTypeIntoTheFocusedField) {
    ReplayPlayer player;
    ASSERT_TRUE(player.LoadText("replays/W.json", R"({ "events": [
        { "frame": 1, "type": "tap", "at": { "ui": "Keypad/Key7" } },
        { "frame": 4, "type": "tap", "at": { "ui": "Keypad/Code" } },
        { "frame": 7, "type": "text", "text": "12ab3" },
        { "frame": 9, "type": "text", "text": "45", "submit": true } ] })"))
        << player.errors().front();
    player.Attach(engine);
    player.Run(1 / 60.f);
    EXPECT_FALSE(player.failed());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(field->text(), "1234");  // digits only, four at most
    EXPECT_EQ(ended, std::vector<std::string>{"1234"});
    EXPECT_FALSE(field->isFocused());
}

TEST_F(WorldCanvasTest, ReplayPointsAndTypingThatCannotBePlayedFailTheRun) {
    struct Case {
        const char* event;
        const char* error;
    };
    for (const Case& c : {
             Case{R"({ "frame": 1, "type": "tap", "at": { "ui": "Keypad/Key9" } })",
                  "/events/0/at: no object 'Keypad/Key9'"},
             Case{R"({ "frame": 1, "type": "tap", "at": { "ui": "Main Camera" } })",
                  "/events/0/at: 'Main Camera' is not an interface element"},
             Case{R"({ "frame": 1, "type": "tap", "at": { "ui": "Overlay/Cover" } })",
                  "/events/0/at: 'Overlay/Cover' is not active"},
             Case{R"({ "frame": 1, "type": "text", "text": "7" })",
                  "/events/0: no text field has the keyboard to type '7'"},
         }) {
        log.clear();
        ReplayPlayer player;
        ASSERT_TRUE(player.LoadText("r.json", std::string(R"({ "events": [ )") + c.event + "]}"));
        player.Attach(engine);
        player.Run(1 / 60.f);
        EXPECT_TRUE(player.failed()) << c.event;
        EXPECT_EQ(log.texts(LogLevel::Error),
                  std::vector<std::string>{std::string("Replay r.json: ") + c.error});
    }
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace pw
