#pragma once
// The game's consent panels: the information panel with numbered agreement pages, the
// privacy menu (withdraw consent, privacy policy) and the short note after a withdrawal.
// The panels fade with their canvas group: "Appear" shows, "Disappear"/"Hide" close.
#include <cstdint>
#include <optional>

#include "core/back_manager.h"
#include "platform/math/vector2.h"
#include "platform/scene/registry.h"
#include "platform/time/routine.h"
#include "platform/ui/canvas.h"

namespace pw {

class RODOInfoPanelController : public Component, public IBackAction {
public:
    int32_t currentAgreement = 1;
    int32_t agreementsCount = 1;
    Handle<CanvasGroup> alphaCanvas;

    // Pixels a page slide moves the agreement texts to the left, and its speed.
    static constexpr float kPageWidth = 523.5f;
    static constexpr float kSlideSpeed = 2500.0f;

    void Awake() override;
    void OnDestroy() override;
    void OnAgreeButtonPressed();
    void OnDisagreeButtonPressed();
    void OnEndAnimation();
    // The player must answer: back does nothing.
    void OnBackAction() override {}
    bool sliding() const { return sliding_; }

    static void Declare(TypeBuilder<RODOInfoPanelController>& t);

private:
    Routine AppearRoutine();
    Routine SlideRoutine();
    void WriteCounter();
    // Shows the pages first..last (1-based) of the agreement texts.
    void ShowPages(int first, int last);
    bool sliding_ = false;
    bool answered_ = false;
};

class RODOCancelConsentSucessfully : public Component, public IBackAction {
public:
    float waitSeconds = 1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnEndAnimation();
    void OnBackAction() override {}

    static void Declare(TypeBuilder<RODOCancelConsentSucessfully>& t);

private:
    Routine ShowInfoPanelAfterWait();
};

class RODOPrivacyMenu : public Component, public IBackAction {
public:
    void Awake() override;
    void OnDestroy() override;
    void OnClickCancelConsent();
    void OnClickPrivacy();
    void OnEndAnimation();
    void OnBackAction() override;

    static void Declare(TypeBuilder<RODOPrivacyMenu>& t);

private:
    bool hiding_ = false;
};

}  // namespace pw
