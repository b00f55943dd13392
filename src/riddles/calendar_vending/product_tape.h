#pragma once
// A vending machine's product spiral: products wait in fixed places, front first; buying
// drops the front one through a sequence of moves and moves the others up.
#include <string>
#include <vector>

#include "motion/record_list.h"
#include "platform/scene/field_codec.h"
#include "platform/scene/registry.h"
#include "platform/tween/ease.h"

namespace pw {

class ProductOnTape;

struct ProductTapeData {
    Vector3 localPosition;
    Vector3 localRotation;  // Euler
    static void Declare(RecordBuilder<ProductTapeData>& r) {
        r.field("localPosition", &ProductTapeData::localPosition)
            .field("localRotation", &ProductTapeData::localRotation);
    }
};

struct ProductTapeBuyAnimationMoveData {
    Vector3 targetLocalPosition;
    float time = 0.5f;
    float delay = 0;
    Ease easeType = Ease::Linear;
    SceneEvent<> OnStartEvent, OnCompletedEvent;
    static void Declare(RecordBuilder<ProductTapeBuyAnimationMoveData>& r) {
        using D = ProductTapeBuyAnimationMoveData;
        r.field("targetLocalPosition", &D::targetLocalPosition)
            .field("time", &D::time)
            .field("delay", &D::delay)
            .field("easeType", &D::easeType)
            .field("OnStartEvent", &D::OnStartEvent)
            .field("OnCompletedEvent", &D::OnCompletedEvent);
    }
};

class ProductTape : public Component {
public:
    std::string tapeId;
    std::vector<ProductTapeData> targetProductsData;  // index 0 is the front
    RecordList<ProductTapeBuyAnimationMoveData> productTapeBuyAnimationMovesData;
    AssetPath productTemplate;  // carries a ProductOnTape
    bool spawnTargetItemsOnCreation = true;
    std::vector<Handle<ProductOnTape>> productsOnTape;  // front first
    SceneEvent<> OnProductBought, OnProductBoughtAnimationCompleted;

    // Drops the front product and moves the rest up; nothing on an empty tape.
    void BuyProduct();
    void SpawnProductAt(int place);

    void Awake() override;
    static void Declare(TypeBuilder<ProductTape>& t);
};

class ProductOnTape : public Component {
public:
    Handle<ProductTape> productTape;
    // The steps still to go, as places in the tape's list (its events stay in one place).
    std::vector<int> moveData;

    // Runs the next step of the drop; after the last the product goes.
    void AnimateBuy();

    void OnDestroy() override;
    static void Declare(TypeBuilder<ProductOnTape>& t);
};

class VendingMachineTapesHander : public Component {
public:
    std::vector<Handle<ProductTape>> productTapes;
    float buyDelay = 0;

    // Buys from the first tape with this id after buyDelay; an unknown id does nothing.
    void BuyProductOnTapeWithId(std::string id);

    void OnDestroy() override;
    static void Declare(TypeBuilder<VendingMachineTapesHander>& t);
};

}  // namespace pw
