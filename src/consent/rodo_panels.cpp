/*
 * Runs three consent panels that hand over to one another. The information panel steps through its
 * pages and, on the last agreement, stores the acceptance and tells the plug-in and ConsentFlow.
 * The privacy menu withdraws consent and creates a short note, which stores the refusal, waits,
 * and creates the information panel again. Each panel registers with BackManager in Awake and
 * closes through OnEndAnimation, which unregisters it and then destroys its object.
 */
#include "consent/rodo_panels.h"

#include <cmath>

#include "consent/consent_flow.h"
#include "consent/rodo.h"
#include "core/globals.h"
#include "core/save/user_preferences.h"
#include "localization/language_controller.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/transform.h"
#include "platform/sdk/consent_plugin.h"
#include "platform/time/time.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets.h"

namespace pw {
namespace {

// Depth-first search below t, which is not tested itself. A child's whole subtree is searched
// before its next sibling, so with duplicate names the first in that order wins. Null when nothing
// matches.
Transform* FindDescendant(Transform* t, std::string_view name) {
    for (int i = 0; i < t->childCount(); ++i) {
        Transform* c = t->GetChild(i);
        if (c->gameObject()->name == name) return c;
        if (Transform* d = FindDescendant(c, name)) return d;
    }
    return nullptr;
}

Text* TextOf(Component* owner, std::string_view name) {
    Transform* t = FindDescendant(owner->transform(), name);
    return t ? t->gameObject()->GetComponent<Text>() : nullptr;
}

// Does nothing when no manager is found. A panel closed by OnEndAnimation comes here again from
// OnDestroy; the second call finds no entry and changes nothing.
void Unregister(IBackAction* panel) {
    if (BackManager* b = Engine::Current().FindObjectOfType<BackManager>(true))
        b->UnregisterObject(panel);
}

}  // namespace

PW_REGISTER_COMPONENT(RODOInfoPanelController)
PW_REGISTER_COMPONENT(RODOCancelConsentSucessfully)
PW_REGISTER_COMPONENT(RODOPrivacyMenu)

void RODOInfoPanelController::Declare(TypeBuilder<RODOInfoPanelController>& t) {
    using C = RODOInfoPanelController;
    t.field("currentAgreement", &C::currentAgreement)
        .field("agreementsCount", &C::agreementsCount)
        .field("alphaCanvas", &C::alphaCanvas)
        .op("OnAgreeButtonPressed", &C::OnAgreeButtonPressed)
        .op("OnDisagreeButtonPressed", &C::OnDisagreeButtonPressed)
        .op("OnEndAnimation", &C::OnEndAnimation);
}

void RODOInfoPanelController::Awake() {
    BackManager::instance()->RegisterObject(this);
    GameObject::DontDestroyOnLoad(gameObject());
    // Invisible until AppearRoutine raises the alpha; the texts and pages below are set up in the
    // meantime.
    if (CanvasGroup* g = alphaCanvas.get()) g->alpha = 0;
    StartCoroutine(AppearRoutine());
    if (Text* main = TextOf(this, "MainTextField"))
        if (LanguageController* lc = LanguageController::instance())
            main->text = lc->GetRichString("RODO_InfoPanel_MainText");
    ShowPages(currentAgreement, currentAgreement);
    WriteCounter();
}

void RODOInfoPanelController::OnDestroy() {
    Unregister(this);
}

Routine RODOInfoPanelController::AppearRoutine() {
    // The canvas group is looked up after the wait, not before it, because it may be destroyed
    // during that second.
    co_await Wait::seconds(1.0f);
    if (CanvasGroup* g = alphaCanvas.get()) g->alpha = 1;  // "Appear"
}

// Pages count from 1 and children from 0, so ShowPages(1, 2) activates children 0 and 1 and
// deactivates the rest. Equal arguments leave a single page.
void RODOInfoPanelController::ShowPages(int first, int last) {
    Transform* group = FindDescendant(transform(), "AgreementTextGroup");
    if (!group) return;
    // No clipping on this screen: pages beside the current one stay hidden.
    for (int i = 0; i < group->childCount(); ++i)
        group->GetChild(i)->gameObject()->SetActive(i + 1 >= first && i + 1 <= last);
}

void RODOInfoPanelController::WriteCounter() {
    if (Text* counter = TextOf(this, "Counter"))
        counter->text = std::to_string(currentAgreement) + " / " + std::to_string(agreementsCount);
}

// Each press before the last page turns one page. With agreementsCount 3, two presses go from 1 to
// 3 and the third accepts.
void RODOInfoPanelController::OnAgreeButtonPressed() {
    // A press during a slide would start a second routine moving the same texts, and one after the
    // answer would save and accept twice.
    if (sliding_ || answered_) return;
    if (currentAgreement >= agreementsCount) {
        answered_ = true;
        UserPreferences* prefs = UserPreferences::instance();
        prefs->playerData.RODOAccepted = true;
        prefs->Save();
        ConsentPluginService::Get().plugin().PlayerAgreed(true);
        ConsentFlow::Get().Accept(true);
        OnEndAnimation();  // "Disappear"
        return;
    }
    // Advanced before the slide starts, because SlideRoutine takes currentAgreement as the
    // incoming page and the one before it as the outgoing page.
    ++currentAgreement;
    StartCoroutine(SlideRoutine());
    WriteCounter();
}

// Shows the outgoing and incoming pages together, moves the group one page width to the left, then
// hides the outgoing page. Without a group or a RectTransform there is no movement and the pages
// simply switch.
Routine RODOInfoPanelController::SlideRoutine() {
    sliding_ = true;
    ShowPages(currentAgreement - 1, currentAgreement);
    Transform* group = FindDescendant(transform(), "AgreementTextGroup");
    auto* rect = group ? group->gameObject()->GetComponent<RectTransform>() : nullptr;
    if (rect) {
        Handle<RectTransform> h(rect);
        // Fixed once from the starting position, so each slide ends exactly one page width further
        // left, whatever the frame times were.
        const Vector2 target{rect->anchoredPosition.x - kPageWidth, rect->anchoredPosition.y};
        // The handle is read again after every frame, so the loop ends if the group is destroyed
        // in mid-slide.
        while (RectTransform* r = h.get()) {
            const float dx = target.x - r->anchoredPosition.x;
            if (dx == 0) break;
            // Unscaled time keeps the slide moving while game time is stopped. At 60 frames a
            // second a step is about 41.7 pixels, so 523.5 pixels take 13 frames.
            const float step = kSlideSpeed * Time::unscaledDeltaTime();
            // The last step snaps to the target instead of passing it. This makes the exact
            // comparison of dx with 0 above succeed and end the loop.
            r->anchoredPosition.x = std::fabs(dx) <= step ? target.x : r->anchoredPosition.x - step;
            co_await Wait::nextFrame();
        }
    }
    ShowPages(currentAgreement, currentAgreement);
    sliding_ = false;
}

void RODOInfoPanelController::OnDisagreeButtonPressed() {
    // No consent, no game: the app closes and nothing is stored.
    Device::Quit();
}

void RODOInfoPanelController::OnEndAnimation() {
    Unregister(this);
    Object::Destroy(gameObject());
}

void RODOCancelConsentSucessfully::Declare(TypeBuilder<RODOCancelConsentSucessfully>& t) {
    t.field("waitSeconds", &RODOCancelConsentSucessfully::waitSeconds)
        .op("OnEndAnimation", &RODOCancelConsentSucessfully::OnEndAnimation);
}

void RODOCancelConsentSucessfully::Awake() {
    // OnBackAction is empty in this class, so while the note is the last registered panel it
    // swallows the back key.
    BackManager::instance()->RegisterObject(this);
}

void RODOCancelConsentSucessfully::Start() {
    UserPreferences* prefs = UserPreferences::instance();
    // Stored before the wait, so closing the app while the note is showing still leaves the
    // consent withdrawn.
    prefs->playerData.RODOAccepted = false;
    prefs->Save();
    StartCoroutine(ShowInfoPanelAfterWait());
}

Routine RODOCancelConsentSucessfully::ShowInfoPanelAfterWait() {
    // The new panel keeps its canvas group at alpha 0 for its own first second, so with
    // waitSeconds at 1 it appears about two seconds after Start.
    co_await Wait::seconds(waitSeconds);
    Instantiate(kRodoInfoTemplate);
    OnEndAnimation();  // "Hide"
}

void RODOCancelConsentSucessfully::OnEndAnimation() {
    Unregister(this);
    Object::Destroy(gameObject());
}

void RODOCancelConsentSucessfully::OnDestroy() {
    Unregister(this);
}

void RODOPrivacyMenu::Declare(TypeBuilder<RODOPrivacyMenu>& t) {
    t.op("OnClickCancelConsent", &RODOPrivacyMenu::OnClickCancelConsent)
        .op("OnClickPrivacy", &RODOPrivacyMenu::OnClickPrivacy)
        .op("OnEndAnimation", &RODOPrivacyMenu::OnEndAnimation)
        .op("OnBackAction", &RODOPrivacyMenu::OnBackAction);
}

void RODOPrivacyMenu::Awake() {
    BackManager::instance()->RegisterObject(this);
}

void RODOPrivacyMenu::OnDestroy() {
    Unregister(this);
}

void RODOPrivacyMenu::OnClickCancelConsent() {
    // A second click while the menu closes would create another note and withdraw again.
    // OnBackAction below sets the flag, so it has to be part of this path.
    if (hiding_) return;
    Instantiate(kRodoCancelConsentTemplate);
    ConsentFlow::Get().Withdraw();
    OnBackAction();
}

void RODOPrivacyMenu::OnClickPrivacy() {
    // English stands in when there is no language controller. The menu stays open behind the page.
    SystemLanguage language = SystemLanguage::English;
    if (LanguageController* lc = LanguageController::instance()) language = lc->gameLanguage;
    Device::OpenURL(Globals::instance()->GetLocalizedPrivacyPolicy(language));
}

void RODOPrivacyMenu::OnBackAction() {
    if (hiding_) return;
    // Set before closing, so that a further back key or click on cancel is ignored.
    hiding_ = true;
    OnEndAnimation();  // "Hide"
}

void RODOPrivacyMenu::OnEndAnimation() {
    Unregister(this);
    Object::Destroy(gameObject());
}

}  // namespace pw
