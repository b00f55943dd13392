#pragma once
// The coin counter on the coins overlay: shows the balance, counts up or down to a new
// one, and slides in and out (steps of its move animation: 1 in for the level-completed
// panel, 2 in above the coins panel, 3 out from there, 4 out; 4 also at every scene load).
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "ui/animation/ui_value_animations.h"

namespace pw {

class MoneyButtonController : public Component {
public:
    // Where flying coins end.
    Handle<RectTransform> coinImage;
    int targetAnimationSteps = 30;
    float animationDelay = 0.5f;
    float animationTime = 1.0f;
    Handle<Text> moneyText;
    Handle<UI_Rect_Move> uI_Rect_Move;

    void Awake() override;
    // Shows the balance without counting.
    void Start() override;
    // quiet: the balance at once; else counting from oldMoney to it.
    void UpdateMoney(int oldMoney, bool quiet);
    void ShowForWinPanel() { Slide(1); }
    void HideForWinPanel() { Slide(4); }
    void ShowForCoinsPanel() { Slide(2); }
    void HideForCoinsPanel() { Slide(3); }
    // The number on show.
    std::string shownText() const;

    static void Declare(TypeBuilder<MoneyButtonController>& t);

private:
    Routine CountRoutine(int from, int to);
    void Show(int value);
    void Slide(int step);
    Subscription sceneLoaded_;
};

}  // namespace pw
