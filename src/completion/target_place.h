#pragma once
// Target places: a TargetPlace is one place an object can be put on and knows which object
// belongs there; a TargetPlaces set counts the places holding their own object and raises
// onAllCorrectPlaced (the riddle's solved event) whenever that count reaches the number of
// places.
#include <vector>

#include "platform/events/notification.h"
#include "platform/scene/registry.h"

namespace pw {

class TargetPlace : public Component {
public:
    // The object on the place, or none.
    Handle<Transform> currentTransform;
    // The object that belongs here.
    Handle<Transform> targetTransform;
    // Despite the name, raised only for an object that is not the target.
    SceneEvent<> OnAnyItemPlaced;
    SceneEvent<> OnCorrectItemPlaced;
    SceneEvent<> OnAnyItemReleased;
    SceneEvent<> OnCorrectItemReleased;

    bool IsBusy() const { return currentTransform.get() != nullptr; }
    bool IsCorrectItemPlaced() const;

    // Puts `t` on the place (callers offer only free places).
    void PlaceOnTarget(Transform* t);
    // Takes `t` off the place when it is the object on it.
    void ReleaseFromTarget(Transform* t);

    static void Declare(TypeBuilder<TargetPlace>& t);

private:
    void PlaceFromData(Object* o);
};

class TargetPlaces : public Component {
public:
    std::vector<Handle<TargetPlace>> targetPlaces;
    int correctPlaced = 0;
    SceneEvent<> onAllCorrectPlaced;

    int CorrectPlaced() const { return correctPlaced; }
    // Stores the count and raises onAllCorrectPlaced when it equals the number of places.
    void SetCorrectPlaced(int value);

    // Every place lets go of `toRelease`; only the one holding it reacts.
    void ReleaseFromTarget(Transform* toRelease);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Declare(TypeBuilder<TargetPlaces>& t);

private:
    void ReleaseFromData(Object* o);
    std::vector<Subscription> listening_;
};

// The transform of an operation's argument: an object, or any component on it.
Transform* TransformOf(Object* o);

}  // namespace pw
