/*
 * Runs a round of the cup riddle as a chain of animator triggers and the state endings that answer
 * them. InitializeCupsShuffling picks a cup, places the die and triggers the fall; when that clip
 * ends, the falling component calls OnCupFallen, which hangs the die on the cup. Once
 * EnableCupSelection has been called, OnCupSelected accepts one cup, frees the die and triggers
 * the opening. The opening component then calls OnCupOpened, which raises the correct or wrong
 * event. A cup id is an index into cupsStartData throughout, and the ids in the state components
 * must follow the same numbering.
 */
#include "riddles/cups_scales/cups_shuffle.h"

#include <algorithm>

#include "platform/device/random.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "riddles/cups_scales/cups_scales_rules.h"

namespace pw {

PW_REGISTER_COMPONENT(CupsShuffleMechanic)
PW_REGISTER_COMPONENT(CupFallingState_39Cups)
PW_REGISTER_COMPONENT(CupOpeningState_39Cups)

void CupsShuffleStartData::SetStartCupPosition() {
    if (Transform* t = cup.get()) t->SetLocalPosition(cupStartPosition);
}

void CupsShuffleMechanic::Declare(TypeBuilder<CupsShuffleMechanic>& t) {
    t.field("cupsStartData", &CupsShuffleMechanic::cupsStartData)
        .field("dice", &CupsShuffleMechanic::dice)
        .field("canSelectCup", &CupsShuffleMechanic::canSelectCup)
        .field("randomCupId", &CupsShuffleMechanic::randomCupId)
        .event("OnCorrectCupOpened", &CupsShuffleMechanic::OnCorrectCupOpened)
        .event("OnWrongCupOpened", &CupsShuffleMechanic::OnWrongCupOpened)
        .op("InitializeCupsShuffling", &CupsShuffleMechanic::InitializeCupsShuffling)
        .op("EnableCupSelection", &CupsShuffleMechanic::EnableCupSelection)
        .op("OnCupSelected", &CupsShuffleMechanic::OnCupSelected)
        .check([](const CupsShuffleMechanic& c, CheckReport& r) {
            for (const std::string& e : c.DataErrors()) r.Error(e);
        });
}

// Collects the problems it finds instead of stopping at the first, except that without an Animator
// there are no triggers to look up. Ids start at 0 but trigger names at 1: two cups need
// Cup1_Fall, Cup1_Opening, Cup2_Fall and Cup2_Opening.
std::vector<std::string> CupsShuffleMechanic::DataErrors() const {
    std::vector<std::string> errors;
    if (cupsStartData.empty()) errors.push_back("there are no cups");
    if (dice.empty()) errors.push_back("dice is not set");
    for (size_t i = 0; i < cupsStartData.size(); ++i)
        if (cupsStartData[i].cup.empty())
            errors.push_back("cup " + std::to_string(i) + " has no transform");
    const Animator* a = gameObject()->GetComponent<Animator>();
    if (!a) {
        errors.push_back("there is no Animator on the object");
        return errors;
    }
    // Every cup must be able to fall and open, or a shuffle could stall for good.
    for (size_t i = 0; i < cupsStartData.size(); ++i)
        for (const char* step : {"Fall", "Opening"}) {
            const std::string trigger = riddles::CupTrigger(static_cast<int>(i), step);
            const bool has =
                std::any_of(a->parameters.begin(), a->parameters.end(), [&](const auto& p) {
                    // A parameter with the right name but another type counts as missing.
                    return p.name == trigger && p.type == AnimatorParameterType::Trigger;
                });
            if (!has) errors.push_back("the Animator has no trigger " + trigger);
        }
    return errors;
}

void CupsShuffleMechanic::Awake() {
    animator = gameObject()->GetComponent<Animator>();
    if (!animator) Log::Warning("Attach animator component to object!");
    firstTime = true;
}

void CupsShuffleMechanic::InitializeCupsShuffling() {
    Animator* a = animator.get();
    Transform* die = dice.get();
    // Without cups there is nothing to choose from; without an animator nothing moves.
    if (cupsStartData.empty() || !a || !die) {
        Log::Error("Cups shuffle '" + gameObject()->name + "' cannot start: " +
                   (cupsStartData.empty() ? "there are no cups"
                    : !a                  ? "there is no animator"
                                          : "there is no dice"));
        return;
    }
    // Forgets a choice left from the previous round, so an opening that ends late raises no event
    // in this one.
    pending_.reset();
    // The first run has no earlier shuffle to return from, so BackToStart is sent only from the
    // second run on.
    if (firstTime)
        firstTime = false;
    else
        a->SetTrigger("BackToStart");
    randomCupId = Random::Range(0, static_cast<int>(cupsStartData.size()));
    // Back under this object first: the die may still ride on a cup of the last shuffle,
    // and its start position is meant in this object's space.
    die->SetParent(transform(), true);
    die->SetLocalPosition(cupsStartData[randomCupId].diceStartPosition);
    // Selection stays closed from here until EnableCupSelection is called, so a tap during the
    // shuffle does nothing.
    canSelectCup = false;
    awaitingFall_ = true;
    a->SetTrigger(riddles::CupTrigger(randomCupId, "Fall"));
}

void CupsShuffleMechanic::OnCupFallen(int cupId) {
    // With cup 1 chosen, the end of cup 0's fall is ignored, and so is a second report for cup 1
    // in the same round.
    if (!awaitingFall_ || cupId != randomCupId) return;
    awaitingFall_ = false;
    Transform* die = dice.get();
    Transform* cup = cupsStartData[cupId].cup.get();
    if (die && cup) die->SetParent(cup, true);
}

void CupsShuffleMechanic::OnCupSelected(int cupId) {
    // A refused tap, whether too early or with an id outside the list, changes nothing, so the
    // player can still choose.
    if (!canSelectCup) return;
    if (cupId < 0 || cupId >= static_cast<int>(cupsStartData.size())) return;
    // Closed before the opening starts, which limits a round to one choice unless selection is
    // enabled again.
    canSelectCup = false;
    pending_ = cupId;
    // The die leaves its cup before any cup is lifted; otherwise it would go up with the cup that
    // hides it.
    if (Transform* die = dice.get()) die->SetParent(transform(), true);
    if (Animator* a = animator.get()) a->SetTrigger(riddles::CupTrigger(cupId, "Opening"));
}

void CupsShuffleMechanic::OnCupOpened(int cupId) {
    if (!pending_ || *pending_ != cupId) return;
    const int chosen = *pending_;
    // Cleared before the events are raised, so a listener that starts a new shuffle finds no old
    // choice. It also lets just the first of the two endings an opening can report raise an event.
    // The id is copied beforehand because reset empties the optional.
    pending_.reset();
    if (chosen == randomCupId)
        OnCorrectCupOpened.Invoke();
    else
        OnWrongCupOpened.Invoke();
}

namespace {
// Fields and check shared by both state components. The listeners compare state with the name the
// animator reports, so a name the Animator lacks would never match and the round would wait for an
// ending that is not reported.
template <class T>
void Declare39(TypeBuilder<T>& t) {
    t.field("state", &T::state)
        .field("cupId", &T::cupId)
        .field("cupsShuffleMechanic", &T::cupsShuffleMechanic)
        .check([](const T& c, CheckReport& r) {
            const Animator* a = c.gameObject()->template GetComponent<Animator>();
            if (!a) {
                r.Error("there is no Animator on the object");
                return;
            }
            if (std::none_of(a->states.begin(), a->states.end(),
                             [&](const AnimatorState& s) { return s.name == c.state; }))
                r.Error("the Animator has no state '" + c.state + "'");
        });
}

// The mechanic named in the data, else the one on the animated object (found when the
// state ends, as it may be added later).
template <class T>
CupsShuffleMechanic* MechanicOf(T& c) {
    if (CupsShuffleMechanic* m = c.cupsShuffleMechanic.get()) return m;
    // The mechanic found is stored in the field, so later endings reuse it while the handle still
    // resolves.
    c.cupsShuffleMechanic = c.gameObject()->template GetComponent<CupsShuffleMechanic>();
    return c.cupsShuffleMechanic.get();
}
}  // namespace

void CupFallingState_39Cups::Declare(TypeBuilder<CupFallingState_39Cups>& t) {
    Declare39(t);
}
void CupOpeningState_39Cups::Declare(TypeBuilder<CupOpeningState_39Cups>& t) {
    Declare39(t);
}

void CupFallingState_39Cups::Start() {
    Animator* a = gameObject()->GetComponent<Animator>();
    if (!a) return;
    auto ended = [this](const std::string& s) {
        // Endings of other states on the same animator may arrive here too; just the one named in
        // the data is passed on.
        if (s != state) return;
        if (CupsShuffleMechanic* m = MechanicOf(*this)) m->OnCupFallen(cupId);
    };
    // A fall cut short by a re-shuffle is no fall: only the clip's end counts.
    end_ = a->OnClipEnd.Listen(ended);
}

void CupOpeningState_39Cups::Start() {
    Animator* a = gameObject()->GetComponent<Animator>();
    if (!a) return;
    auto ended = [this](const std::string& s) {
        if (s != state) return;
        if (CupsShuffleMechanic* m = MechanicOf(*this)) m->OnCupOpened(cupId);
    };
    // Both endings are heard so that an opening left before its clip is over still gives a result.
    // When both arrive, OnCupOpened ignores the second because the choice is no longer pending.
    exit_ = a->OnStateExit.Listen(ended);
    end_ = a->OnClipEnd.Listen(ended);
}

}  // namespace pw
