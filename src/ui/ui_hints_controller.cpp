/*
 * Sells a level's text hints in order, with one saved counter deciding the state of the slots.
 * LoadData paints each slot as unlocked, first locked or locked from its index and that counter. A
 * press of the hint button asks the economy rules for a decision, takes the money, unlocks the
 * slot, saves the new count and puts the next slot up for sale; too little money leads to the
 * coins panel instead. The window itself moves through numbered animation steps.
 */
#include "ui/ui_hints_controller.h"

#include "analytics/analytics_controller.h"
#include "core/globals.h"
#include "core/level_id.h"
#include "core/save/user_preferences.h"
#include "levels/level_manager.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/tween/tweens.h"
#include "ui/economy_rules.h"
#include "ui/money_manager.h"
#include "ui/ui_coins_panel_controller.h"

namespace pw {

PW_REGISTER_COMPONENT(UIHintsController)

void UIHintElement::Declare(RecordBuilder<UIHintElement>& r) {
    using E = UIHintElement;
    r.field("hintButton", &E::hintButton)
        .field("hintText", &E::hintText)
        .field("hintNumberText", &E::hintNumberText)
        .field("hintUnlockText", &E::hintUnlockText)
        .field("hintValueText", &E::hintValueText)
        .field("coinImage", &E::coinImage)
        .field("lockedImage", &E::lockedImage)
        .field("hintLockedActiveImage", &E::hintLockedActiveImage)
        .field("hintLockedImage", &E::hintLockedImage)
        .field("coinUnlockedImage", &E::coinUnlockedImage)
        .field("coinLockedImage", &E::coinLockedImage)
        .field("hintUnlockedTextColor", &E::hintUnlockedTextColor)
        .field("hintLockedTextColor", &E::hintLockedTextColor)
        .field("hintLockedCanvasGroup", &E::hintLockedCanvasGroup);
}

namespace {
void Colour(const Handle<Text>& t, Color c) {
    if (Text* x = t.get()) x->color = c;
}
void Show(const Handle<Image>& image, const SpritePtr& sprite) {
    if (Image* i = image.get()) i->sprite = sprite;
}
}  // namespace

void UIHintElement::UnlockHint(const UIHintsController* owner) {
    // The button is switched off at once, while the cover takes 0.3 seconds to fade, so an
    // unlocked slot cannot be pressed during the fade.
    if (Button* b = hintButton.get()) b->interactable = false;
    if (CanvasGroup* g = hintLockedCanvasGroup.get()) {
        Handle<CanvasGroup> h(g);
        // The tween carries the controller as id and target because the slot is a plain record
        // with no teardown of its own; the controller's OnDestroy kills the tween.
        Tweens::To<float>([h] { return h.get() ? h.get()->alpha : 0.0f; },
                          [h](float a) {
                              if (CanvasGroup* x = h.get()) x->alpha = a;
                          },
                          0.0f, 0.3f)
            .SetEase(Ease::OutQuad)
            .SetId(owner)
            .SetTarget(owner);
    }
    Colour(hintNumberText, hintUnlockedTextColor);
}

void UIHintElement::SetToFirstLocked() {
    Colour(hintNumberText, hintUnlockedTextColor);
    Colour(hintUnlockText, hintUnlockedTextColor);
    Colour(hintValueText, hintUnlockedTextColor);
    Show(coinImage, coinUnlockedImage);
    Show(lockedImage, hintLockedActiveImage);
}

void UIHintElement::SetToLocked() {
    Colour(hintNumberText, hintLockedTextColor);
    Colour(hintUnlockText, hintLockedTextColor);
    Colour(hintValueText, hintLockedTextColor);
    Show(coinImage, coinLockedImage);
    Show(lockedImage, hintLockedImage);
}

void UIHintsController::Declare(TypeBuilder<UIHintsController>& t) {
    using C = UIHintsController;
    t.field("canvasScaler", &C::canvasScaler)
        .field("hintElements", &C::hintElements)
        .field("hintAnimations", &C::hintAnimations)
        .op("OnHintButton", &C::OnHintButton)
        .op("OpenHintsWindow", &C::OpenHintsWindow)
        .op("OnBackAction", &C::OnBackAction);
}

int UIHintsController::currentHint() const {
    return UserPreferences::instance()->playerData.currentHint;
}

void UIHintsController::SetCurrentHint(int value) {
    UserPreferences* prefs = UserPreferences::instance();
    prefs->playerData.currentHint = value;
    prefs->Save();
}

// The float casts keep the ratio from being cut to a whole number. A screen 1920 high and 1080
// wide gives 1.78 and leaves the scaler alone; 1600 by 1000 gives 1.6 and switches it.
void UIHintsController::Awake() {
    // Wider screens than the design's fit the panel by height.
    if (CanvasScaler* s = canvasScaler.get())
        if (static_cast<float>(Screen::height()) / static_cast<float>(Screen::width()) < 1.75f)
            s->matchWidthOrHeight = 1;
    BackManager::instance()->RegisterObject(this);
    LoadData();
}

void UIHintsController::OnDestroy() {
    Tweens::Kill(this);
    Tweens::KillTarget(this);
    if (BackManager* b = Engine::Current().FindObjectOfType<BackManager>(true))
        b->UnregisterObject(this);
}

void UIHintsController::LoadData() {
    const std::vector<std::string> hints = LevelManager::instance()->GetHintsForCurrentLevel();
    const int bought = currentHint();
    const std::string price = std::to_string(Globals::instance()->hintPrice);
    for (size_t i = 0; i < hintElements.size(); ++i) {
        UIHintElement& e = hintElements[i];
        switch (HintSlotStateFor(static_cast<int>(i), bought)) {
            case HintSlotState::Unlocked:
                e.UnlockHint(this);
                break;
            case HintSlotState::FirstLocked:
                e.SetToFirstLocked();
                break;
            case HintSlotState::Locked:
                e.SetToLocked();
                break;
        }
        // Slots beyond the end of the level's hint list keep the text they already had, but still
        // show a price.
        if (i < hints.size())
            if (Text* t = e.hintText.get()) t->text = hints[i];
        if (Text* t = e.hintValueText.get()) t->text = price;
    }
}

void UIHintsController::OnHintButton() {
    const int c = currentHint();
    MoneyManager* money = MoneyManager::instance();
    const int price = Globals::instance()->hintPrice;
    // A missing money manager counts as zero coins here; the null test below covers the case where
    // zero would be enough.
    const HintPurchase p = DecideHintPurchase(c, money ? money->PlayerMoney() : 0, price);
    if (p.outcome == HintPurchase::Outcome::AllBought) return;
    // The order matters: money is subtracted only after the decision allows it and the manager is
    // known to exist. A refused subtraction ends in the coins panel as well.
    if (p.outcome == HintPurchase::Outcome::NotEnoughMoney || !money ||
        !money->SubtractMoney(price, false)) {
        AnalyticsController::OnHintNotEnoughMoney(c + 1, CurrentLevelIdOrMinusOne());
        UICoinsPanelController::OpenCoinsPanel();
        return;
    }
    // c is the zero-based slot being bought and c + 1 the new count. With one hint owned, slot 1
    // unlocks, 2 is saved and slot 2 becomes the first locked. With two owned, c + 1 is 3, so no
    // further slot is put up for sale.
    if (c >= 0 && c < static_cast<int>(hintElements.size())) hintElements[c].UnlockHint(this);
    SetCurrentHint(c + 1);
    if (c >= 0 && c + 1 <= 2 && c + 1 < static_cast<int>(hintElements.size()))
        hintElements[c + 1].SetToFirstLocked();
    AnalyticsController::OnBuyHint(c + 1, CurrentLevelIdOrMinusOne());
}

void UIHintsController::OpenHintsWindow() {
    // Players with ads disabled get opening step 2 instead of 0; the back action plays step 1 for
    // both.
    if (UI_Rect_Move* m = hintAnimations.get())
        m->CallAnimation(UserPreferences::instance()->playerData.adsDisabled_IAP ? 2 : 0);
}

void UIHintsController::OnBackAction() {
    if (UI_Rect_Move* m = hintAnimations.get()) m->CallAnimation(1);
}

}  // namespace pw
