#pragma once
// The hexagon panel: hexagons that flash and hide, then a text revealed letter by letter.
#include <vector>

#include "platform/scene/registry.h"
#include "platform/time/routine.h"
#include "platform/ui/graphic.h"
#include "ui/animation/ui_hex.h"

namespace pw {

class HexagonManager : public Component {
public:
    std::vector<Handle<UIHex>> uiHexSticksList;
    std::vector<Handle<UIHex>> uiHexList;
    SceneEvent<> onCreationEvent;
    SceneEvent<> onEndEvent;
    Handle<Text> grandedText;
    int RolloverCharacterSpread = 10;
    Color ColorTint = Color::white();
    float FadeSpeed = 1;
    float waitTime = 0;

    void Start() override;
    void FlashHexagons(int count);
    void SetHexagonsWaitTimeByFlashCount(int count);
    void HideHexagonSticks();
    // Starts the reveal again from the beginning when it is already running.
    void ShowGrandedText();

    static void Declare(TypeBuilder<HexagonManager>& t);

private:
    Routine Reveal();
    RoutineHandle reveal_;
};

}  // namespace pw
