#pragma once
// The hint panel of a level: three text hints bought in order for Globals::hintPrice
// coins each. Bought hints stay bought within the level, across restarts of the app.
#include <vector>

#include "core/back_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/widgets.h"
#include "ui/animation/ui_value_animations.h"

namespace pw {

class UIHintsController;

// One hint slot of the panel.
struct UIHintElement {
    Handle<Button> hintButton;
    Handle<Text> hintText;
    Handle<Text> hintNumberText, hintUnlockText, hintValueText;
    Handle<Image> coinImage, lockedImage;
    SpritePtr hintLockedActiveImage, hintLockedImage;
    SpritePtr coinUnlockedImage, coinLockedImage;
    Color hintUnlockedTextColor = Color::white();
    Color hintLockedTextColor{0.6f, 0.6f, 0.6f, 1};
    Handle<CanvasGroup> hintLockedCanvasGroup;

    // Bought: the cover fades away (tweens identified by `owner`).
    void UnlockHint(const UIHintsController* owner);
    // The next one to buy.
    void SetToFirstLocked();
    // A later one.
    void SetToLocked();

    static void Declare(RecordBuilder<UIHintElement>& r);
};

class UIHintsController : public Component, public IBackAction {
public:
    static constexpr int maxHints = 3;

    Handle<CanvasScaler> canvasScaler;
    std::vector<UIHintElement> hintElements;
    Handle<UI_Rect_Move> hintAnimations;

    // Hints of this level bought; writing saves.
    int currentHint() const;
    void SetCurrentHint(int value);

    void Awake() override;
    void OnDestroy() override;
    void LoadData();
    // Buys the next hint in order, whichever slot was pressed.
    void OnHintButton();
    void OpenHintsWindow();
    void OnBackAction() override;

    static void Declare(TypeBuilder<UIHintsController>& t);
};

}  // namespace pw
