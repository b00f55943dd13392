#pragma once
// The balance scale: weights put into the slots of two arms, the arms tilting by the
// difference, and the riddle's event when both carry the same.
#include <vector>

#include "completion/slot.h"
#include "platform/scene/registry.h"
#include "riddles/cups_scales/cups_scales_rules.h"

namespace pw {

class WeigthScalePlace : public Component {
public:
    bool placed = false;
    static void Declare(TypeBuilder<WeigthScalePlace>& t) {
        t.field("placed", &WeigthScalePlace::placed);
    }
};

class Weigth : public Component {
public:
    // The weight has a fixed place of its own (`place`).
    bool specialWeigth = false;
    float weigth = 0;
    Handle<WeigthScalePlace> place;
    static void Declare(TypeBuilder<Weigth>& t);
};

class WeigthScaleArmController : public Component {
public:
    Handle<Slot> slotPlace;
    std::vector<Handle<WeigthScalePlace>> places;
    float weigth = 0;
    SceneEvent<> OnItemMovedToPlace;
    Handle<WeigthScalePlace> currentPlace;

    float Weigth() const { return weigth; }
    // Refused (false, nothing changes) when the weight is on this arm already or every
    // place of the arm is taken.
    bool AddWeigth(pw::Weigth* w);
    // Only a weight this arm carries is taken off.
    void RemoveWeigth(pw::Weigth* w);
    bool Carries(const pw::Weigth* w) const;
    // Moves the object to its own weight's place (not the arm's latest one, which a second
    // weight may have changed meanwhile).
    void MoveObjectToPlace(GameObject* object);
    void ChangeRotation(float angle);
    void TweenChangeRotation(float angle, float time);

    void LateUpdate() override;
    void OnDestroy() override;
    static void Declare(TypeBuilder<WeigthScaleArmController>& t);

private:
    std::vector<Handle<pw::Weigth>> carried_;
};

class WeigthScaleArmRotateHandle : public Component {
public:
    Handle<Transform> weigthPlace;
    void LateUpdate() override;
    static void Declare(TypeBuilder<WeigthScaleArmRotateHandle>& t) {
        t.field("weigthPlace", &WeigthScaleArmRotateHandle::weigthPlace);
    }
};

class WeigthScaleController : public Component {
public:
    Handle<WeigthScaleArmController> leftArm, rightArm;
    float maxWeigth = 0;
    float maxArmRotation = 0;
    SceneEvent<> OnSameWeigth;

    // The arms' angle; raises OnSameWeigth when they balance.
    float ReturnWeigthScaleRotation();
    void TweenSetWeightScaleRotation(float time);
    void SetWeightScaleRotation();
    void RemoveFromSlot(GameObject* weightObject);

    // The weights of the scene as the placement search sees them, with the places free on
    // each arm; errors in the data instead when they cannot be read.
    std::vector<riddles::ScaleWeight> Weights(int& leftPlaces, int& rightPlaces) const;
    std::vector<std::string> DataErrors() const;

    void Start() override;
    static void Declare(TypeBuilder<WeigthScaleController>& t);
};

}  // namespace pw
