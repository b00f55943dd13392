/*
 * Checks on-screen interface behaviour from rectangle placement to typing, with expected values
 * worked out by hand for a 540 x 960 screen. The layout tests set anchors, scales and canvas
 * settings and read back screen corners, scale factors and point containment. The interaction
 * tests put graphics and controls on such rectangles, then drive them either through finger events
 * and engine steps or by calling the interface system directly with a screen point. The last tests
 * parse marked-up text into coloured glyphs, mostly without any scene.
 */
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/on_screen_keyboard.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"

namespace pw {
namespace {

// Gives each test its own engine, scene and root canvas. Tests hang their elements below
// canvasObject and use canvas to read the scale and size.
class UiTest : public ::testing::Test {
protected:
    // The resolution is fixed first because the pixel numbers in the tests follow from it: the
    // centre is (270, 480), with y growing upwards from the bottom edge. The scene is created
    // before any object is.
    UiTest() {
        Screen::SetResolution(540, 960);
        engine.CreateScene("Test");
        canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvas = canvasObject->AddComponent<Canvas>();
    }
    // The resolution is static state that would outlive the fixture, so it is put back for later
    // tests. This body runs before the members are destroyed, so the engine still exists here.
    ~UiTest() override { Screen::Reset(); }
    // A child rect with the given anchors and size.
    RectTransform* Rect(GameObject* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax,
                        Vector2 sizeDelta, Vector2 pos = {0, 0}) {
        // Parented with false as in the label setup elsewhere, then placed by the four values
        // alone. The pivot keeps its default, so a test that needs another one sets it on the
        // returned rect.
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        rt->sizeDelta = sizeDelta;
        rt->anchoredPosition = pos;
        return rt;
    }
    Engine engine;
    GameObject* canvasObject;
    Canvas* canvas;
};

TEST_F(UiTest, AnchorsPivotAndOffsetsPlaceRectangles) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, size, pos;
        Vector2 lowerLeft, upperRight;  // on screen
    } cases[] = {
        // Centred 100 x 50.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {220, 455}, {320, 505}},
        // Bottom-left corner, pivot at its own corner, nudged.
        {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {10, 20}, {110, 70}},
        // Stretched across the top with 20 px margins, 100 tall, hanging from the top.
        {{0, 1}, {1, 1}, {0.5f, 1}, {-40, 100}, {0, 0}, {20, 860}, {520, 960}},
        // Stretched over everything.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {540, 960}},
    };
    // In the third row the anchors span 0 to 540, and a size of -40 leaves 500, centred by the
    // pivot: x runs from 20 to 520. Vertically both anchors sit at 960 and the pivot is the top
    // edge, so 100 units hang down to 860. Corner 0 is the lower left and corner 2 the upper
    // right.
    for (const auto& c : cases) {
        RectTransform* rt = Rect(canvasObject, "R", c.anchorMin, c.anchorMax, c.size, c.pos);
        rt->pivot = c.pivot;
        Vector2 corners[4];
        rt->GetScreenCorners(corners);
        EXPECT_NEAR(corners[0].x, c.lowerLeft.x, 1e-3f);
        EXPECT_NEAR(corners[0].y, c.lowerLeft.y, 1e-3f);
        EXPECT_NEAR(corners[2].x, c.upperRight.x, 1e-3f);
        EXPECT_NEAR(corners[2].y, c.upperRight.y, 1e-3f);
    }
    RectTransform* rt = Rect(canvasObject, "Offsets", {0, 0}, {1, 1}, {0, 0});
    // Offsets are distances from the anchored edges, so upper ones are negative when the rect is
    // inset. Setting the second must leave the first alone: 540 - 10 - 30 = 500 wide and 960 - 20
    // - 40 = 900 tall.
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    EXPECT_EQ(rt->offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rt->offsetMax(), (Vector2{-30, -40}));
    EXPECT_EQ(rt->size(), (Vector2{500, 900}));
}

TEST_F(UiTest, ScaleRotationAndCanvasScaler) {
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = UiScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    // Width and height agree here, 540 / 1080 and 960 / 1920, so the match setting cannot matter
    // yet. The canvas then measures 540 / 0.5 by 960 / 0.5 units.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    EXPECT_EQ(canvas->size(), (Vector2{1080, 1920}));
    scaler->matchWidthOrHeight = 1;
    scaler->referenceResolution = {1080, 960};  // width says 0.5, height 1: height wins
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    // Back to a factor of 0.5, which the rotated rectangle below counts on.
    scaler->referenceResolution = {1080, 1920};

    RectTransform* rt = Rect(canvasObject, "R", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100});
    rt->transform()->SetLocalScale({2, 2, 1});
    rt->transform()->SetLocalEulerAngles({0, 0, 90});
    // 200 x 100 canvas units, doubled, halved by the canvas, turned upright: 100 wide, 200 tall.
    EXPECT_TRUE(rt->ContainsScreenPoint({270, 480 + 95}));
    // The upright rect reaches 100 px up and down but only 50 px sideways, so 95 px is inside on
    // one axis and outside on the other. A lost rotation would fail both checks.
    EXPECT_FALSE(rt->ContainsScreenPoint({270 + 95, 480}));
    rt->transform()->SetLocalScale({0, 0, 1});  // collapsed: hit by nothing
    EXPECT_FALSE(rt->ContainsScreenPoint({270, 480}));
}

TEST_F(UiTest, HitTestingFindsTheTopmostBlockingElement) {
    RectTransform* back = Rect(canvasObject, "Back", {0, 0}, {1, 1}, {0, 0});
    Image* backImage = back->gameObject()->AddComponent<Image>();
    RectTransform* panel = Rect(canvasObject, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200});
    Image* panelImage = panel->gameObject()->AddComponent<Image>();
    RectTransform* label = Rect(panel->gameObject(), "Label", {0, 0}, {1, 1}, {0, 0});
    label->gameObject()->AddComponent<Text>()->raycastTarget = false;
    UiSystem& ui = UiSystem::Get();

    EXPECT_EQ(ui.Raycast({270, 480}),
              panelImage);  // the later sibling is on top; the label lets touches through
    // The panel covers x 170 to 370 and y 380 to 580, so this corner belongs to the background
    // alone.
    EXPECT_EQ(ui.Raycast({10, 10}), backImage);
    EXPECT_EQ(ui.Raycast({-5, 10}), nullptr);  // off the screen

    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    // The group takes the whole panel out of hit testing while it stays active, and the touch
    // falls through to the image behind.
    group->blocksRaycasts = false;
    EXPECT_EQ(ui.Raycast({270, 480}), backImage);
    group->blocksRaycasts = true;
    panel->gameObject()->SetActive(false);
    EXPECT_EQ(ui.Raycast({270, 480}), backImage);
    panel->gameObject()->SetActive(true);

    // A canvas of higher order covers the first wherever it has elements.
    GameObject* top = GameObject::Create("Top");
    top->AddComponent<RectTransform>();
    top->AddComponent<Canvas>()->sortingOrder = 5;
    // Centred at (25, 25), the popup covers 0 to 50 on both axes. Its canvas therefore wins at
    // (30, 30) but leaves the middle of the screen to the panel.
    Image* popup =
        Rect(top, "Popup", {0, 0}, {0, 0}, {50, 50}, {25, 25})->gameObject()->AddComponent<Image>();
    EXPECT_EQ(ui.Raycast({30, 30}), popup);
    EXPECT_EQ(ui.Raycast({270, 480}), panelImage);
    EXPECT_TRUE(Input::Get().IsOverUi({30, 30}));  // the touch layer asks us
}

TEST_F(UiTest, FingersClickButtonsAndRespectInteractable) {
    RectTransform* rt = Rect(canvasObject, "Button", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100});
    rt->gameObject()->AddComponent<Image>();
    auto* button = rt->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    InputFeed& feed = Input::Get().feed();

    // Finger events are fed between frames and take effect in the next Step, so the press and the
    // release each get a frame of their own.
    feed.FingerDown(0, {270, 480});
    engine.Step(1 / 60.f);
    EXPECT_TRUE(Input::Get().fingers()[0]->startedOverGui);
    feed.FingerUp(0);
    engine.Step(1 / 60.f);
    EXPECT_EQ(clicks, 1);

    // Down on the button, lifted off it: no click.
    feed.FingerDown(0, {270, 480});
    engine.Step(1 / 60.f);
    // Move and release arrive in the same frame; the click must be judged by where the finger
    // ends, not by where it was in the previous frame.
    feed.FingerMove(0, {10, 10});
    feed.FingerUp(0);
    engine.Step(1 / 60.f);
    EXPECT_EQ(clicks, 1);

    button->interactable = false;
    EXPECT_FALSE(UiSystem::Get().Click({270, 480}));
    button->interactable = true;
    // The group sits on the canvas object, so this checks that a button obeys a group on its
    // parent as well as its own flag.
    auto* group = canvasObject->AddComponent<CanvasGroup>();
    group->interactable = false;
    EXPECT_FALSE(UiSystem::Get().Click({270, 480}));
    EXPECT_TRUE(UiSystem::Get().IsOverBlockingElement({270, 480}));  // still blocks touches
    group->interactable = true;
    EXPECT_TRUE(UiSystem::Get().Click({270, 480}));
    // One click came from the finger and one from the last call; the two refused calls added none.
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, SlidersTogglesAndTheTextField) {
    RectTransform* track = Rect(canvasObject, "Slider", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 40});
    track->gameObject()->AddComponent<Image>();
    auto* slider = track->gameObject()->AddComponent<Slider>();
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    // The track is 400 px wide around x = 270, so it starts at 70. A point 100 px in gives 0.25 *
    // 10 = 2.5.
    UiSystem::Get().Click({70 + 100, 480});  // a quarter along the track
    EXPECT_EQ(slider->value(), 3.0f);        // 2.5, rounded to a whole number
    slider->SetValue(42);
    EXPECT_EQ(slider->value(), 10.0f);
    // Setting the value from code notifies listeners too, and they receive the clamped 10, not the
    // 42 asked for.
    EXPECT_EQ(values, (std::vector<float>{3, 10}));

    RectTransform* tr = Rect(canvasObject, "Toggle", {0, 0}, {0, 0}, {50, 50}, {25, 25});
    tr->gameObject()->AddComponent<Image>();
    auto* check = tr->gameObject()->AddComponent<Image>();
    auto* toggle = tr->gameObject()->AddComponent<Toggle>();
    // The toggle shows its state by enabling or disabling this graphic. It starts switched on, so
    // the first click turns it off and hides the check.
    toggle->graphic = check;
    std::vector<bool> states;
    toggle->onValueChanged.AddListener([&](bool on) { states.push_back(on); });
    UiSystem::Get().Click({25, 25});
    EXPECT_FALSE(toggle->isOn);
    EXPECT_FALSE(check->enabled());
    toggle->SetIsOn(false);  // no change, no event
    EXPECT_EQ(states, std::vector<bool>{false});

    RectTransform* fr = Rect(canvasObject, "Field", {1, 1}, {1, 1}, {100, 50}, {-50, -25});
    fr->gameObject()->AddComponent<Image>();
    auto* field = fr->gameObject()->AddComponent<InputField>();
    field->contentType = InputContentType::IntegerNumber;
    field->characterLimit = 4;
    std::string ended;
    field->onEndEdit.AddListener([&](std::string s) { ended = s; });
    // Anchored to the top right corner, the field covers x 440 to 540 and y 910 to 960. Clicking
    // it gives it focus and opens the keyboard its content type calls for.
    UiSystem::Get().Click({500, 940});
    OnScreenKeyboard& kb = OnScreenKeyboard::Get();
    EXPECT_TRUE(kb.active());
    EXPECT_EQ(kb.type(), KeyboardType::NumberPad);
    // The letter is dropped before the limit is applied: 12a345 becomes 12345 and is then cut to
    // 1234. Counting the letter would have left only 123.
    kb.Type("12a345");
    engine.Step(1 / 60.f);
    EXPECT_EQ(field->text(), "1234");
    // Typed text and the submit both reach the field during a Step. Submitting reports the final
    // text once and gives up the focus.
    kb.Submit();
    engine.Step(1 / 60.f);
    EXPECT_EQ(ended, "1234");
    EXPECT_FALSE(field->isFocused());
}

TEST(RichTextTest, BreaksColoursAndPlainFallbacks) {
    struct Case {
        const char* text;
        bool rich;
        const char* visible;
    } cases[] = {
        {"Level<br>completed", true, "Level\ncompleted"},
        {"Level<br>completed", false, "Level\ncompleted"},
        {"<b>Bold</b> <i>it</i>", true, "Bold it"},
        {"<b>Bold</b>", false, "<b>Bold</b>"},
        {"<color=#FF0000>red</color>", true, "red"},
        {"a < b > c", true, "a < b > c"},
        {"<color=nope>x</color>", true,
         "<color=nope>x</color>"},  // an unknown colour stays as text
        {"Zażółć", true, "Zażółć"},
    };
    // Line breaks are honoured with markup on or off, while other tags are removed only when it is
    // on and they can be understood.
    for (const auto& c : cases)
        EXPECT_EQ(VisibleText(ParseRichText(c.text, Color::white(), c.rich)), c.visible) << c.text;

    // The result holds one glyph per visible character, each with its own colour; the closing tag
    // returns to the base colour passed in.
    auto g = ParseRichText("a<color=#00FF00>b</color>c", Color::white());
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0].color, Color::white());
    EXPECT_EQ(g[1].color, Color::green());
    EXPECT_EQ(g[2].color, Color::white());
    // Four of the six letters take two bytes in UTF-8, so counting bytes would give 10.
    EXPECT_EQ(ParseRichText("Zażółć", Color::white()).size(), 6u);  // by character, not byte
}

TEST_F(UiTest, TextCharacterColoursOverrideTheMarkup) {
    auto* text = GameObject::Create("T")->AddComponent<Text>();
    text->text = "<color=red>ab</color>c";
    // The index counts visible characters, not positions in the marked-up string, so 1 means the
    // b. Its neighbours keep the colours the markup gave them.
    text->SetCharacterColor(1, Color::blue());
    auto g = text->glyphs();
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0].color, Color::red());
    EXPECT_EQ(g[1].color, Color::blue());
    EXPECT_EQ(g[2].color, Color::white());
}

}  // namespace
}  // namespace pw
