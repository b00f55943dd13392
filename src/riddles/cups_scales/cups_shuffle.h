#pragma once
// The cup shuffle: a die hidden under a cup chosen at random, the cups shuffled by the
// animator, and the player taps the cup that hides it.
#include <optional>
#include <string>
#include <vector>

#include "platform/render/animator.h"
#include "platform/scene/registry.h"

namespace pw {

struct CupsShuffleStartData {
    Handle<Transform> cup;
    Vector3 cupStartPosition;
    Vector3 diceStartPosition;
    // Puts the cup back where it starts.
    void SetStartCupPosition();
    static void Declare(RecordBuilder<CupsShuffleStartData>& r) {
        r.field("cup", &CupsShuffleStartData::cup)
            .field("cupStartPosition", &CupsShuffleStartData::cupStartPosition)
            .field("diceStartPosition", &CupsShuffleStartData::diceStartPosition);
    }
};

class CupsShuffleMechanic : public Component {
public:
    std::vector<CupsShuffleStartData> cupsStartData;
    Handle<Transform> dice;
    bool canSelectCup = false;
    int randomCupId = 0;
    bool firstTime = true;
    SceneEvent<> OnCorrectCupOpened;
    SceneEvent<> OnWrongCupOpened;
    Handle<Animator> animator;

    void Awake() override;
    void InitializeCupsShuffling();
    void EnableCupSelection() { canSelectCup = true; }
    void OnCupSelected(int cupId);
    // A falling state ended: the die travels with that cup from now on. Only the fall of
    // the cup chosen by the latest shuffle counts (a re-shuffle may cut an older one short).
    void OnCupFallen(int cupId);
    // An opening state ended. Only the cup the player chose counts, and only while that
    // choice is pending: a re-shuffle meanwhile forgets it.
    void OnCupOpened(int cupId);
    // The cup chosen and not yet opened.
    std::optional<int> pendingCupId() const { return pending_; }
    // What is wrong with the data, as the check and Awake report it.
    std::vector<std::string> DataErrors() const;

    static void Declare(TypeBuilder<CupsShuffleMechanic>& t);

private:
    std::optional<int> pending_;
    bool awaitingFall_ = false;
};

// Tells the mechanic when the clip of the state `state` that drops cup `cupId` over the
// die is over. On the animated object.
class CupFallingState_39Cups : public Component {
public:
    std::string state;
    int cupId = 0;
    Handle<CupsShuffleMechanic> cupsShuffleMechanic;
    void Start() override;
    static void Declare(TypeBuilder<CupFallingState_39Cups>& t);

private:
    Subscription end_;
};

// Tells the mechanic when the state `state` that lifts cup `cupId` ends (its clip is over,
// or the animator leaves it).
class CupOpeningState_39Cups : public Component {
public:
    std::string state;
    int cupId = 0;
    Handle<CupsShuffleMechanic> cupsShuffleMechanic;
    void Start() override;
    static void Declare(TypeBuilder<CupOpeningState_39Cups>& t);

private:
    Subscription exit_, end_;
};

}  // namespace pw
