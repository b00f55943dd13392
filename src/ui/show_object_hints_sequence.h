#pragma once
// Visual hints in a level: objects shown one after another, each growing in as the
// previous one shrinks away.
#include <vector>

#include "platform/scene/registry.h"

namespace pw {

class ShowObjectHintsSequence : public Component {
public:
    std::vector<Handle<GameObject>> hintObjects;
    float showHintAnimationDuration = 0.3f;
    float hideHintAnimationDuration = 0.3f;
    bool isActive = false;
    int currentHintNumber = 0;
    Handle<GameObject> previousHint, currentHint;

    void Awake() override { ResetHintsProgress(true); }
    void OnDestroy() override;
    void ShowNextHint();
    void ResetHintsProgress(bool fast);

    static void Declare(TypeBuilder<ShowObjectHintsSequence>& t);

private:
    void ShowObject(GameObject* o);
    void HideObject(GameObject* o);
};

}  // namespace pw
