/*
 * Sells products from the front of a tape and keeps its places filled. A buy request finds a tape
 * by id, waits out the delay and calls the tape, which takes its front product off the list, hands
 * it the indices of the move steps and tweens the rest forward. The sold product then works
 * through those steps by itself, reading them from the tape, and is destroyed after the last.
 * Tweens carry their owner's id, so OnDestroy can cancel them.
 */
#include "riddles/calendar_vending/product_tape.h"

#include <memory>

#include "platform/scene/game_object.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"

namespace pw {

namespace {
// How long the waiting products take to move up one place.
constexpr float kShiftTime = 0.5f;
}  // namespace

void ProductTape::Declare(TypeBuilder<ProductTape>& t) {
    t.field("tapeId", &ProductTape::tapeId)
        .field("targetProductsData", &ProductTape::targetProductsData)
        .field("productTapeBuyAnimationMovesData", &ProductTape::productTapeBuyAnimationMovesData)
        .field("productTemplate", &ProductTape::productTemplate)
        .field("spawnTargetItemsOnCreation", &ProductTape::spawnTargetItemsOnCreation)
        .field("productsOnTape", &ProductTape::productsOnTape)
        .event("OnProductBought", &ProductTape::OnProductBought)
        .event("OnProductBoughtAnimationCompleted", &ProductTape::OnProductBoughtAnimationCompleted)
        .op("BuyProduct", &ProductTape::BuyProduct)
        .check([](const ProductTape& p, CheckReport& r) {
            // Without places a bought product could never be replaced; without steps it
            // would vanish where it stands.
            if (p.targetProductsData.empty()) r.Error("targetProductsData has no places");
            if (p.productTapeBuyAnimationMovesData.empty())
                r.Error("productTapeBuyAnimationMovesData has no move steps");
            if (p.productTemplate.empty()) r.Error("productTemplate is not set");
            // Written as a negated >= so that NaN is refused too, which a plain < 0 would let
            // through.
            for (const auto& m : p.productTapeBuyAnimationMovesData)
                if (!(m.time >= 0) || !(m.delay >= 0))
                    r.Error("a move step has a negative time or delay");
        });
}

void ProductTape::Awake() {
    if (!spawnTargetItemsOnCreation) return;
    // Products already listed keep the front places: with 2 listed and 5 places, places 2, 3 and 4
    // are filled.
    for (int i = static_cast<int>(productsOnTape.size());
         i < static_cast<int>(targetProductsData.size()); ++i)
        SpawnProductAt(i);
}

// The new product joins the end of productsOnTape whatever its place, so callers fill places from
// front to back. A place out of range does nothing.
void ProductTape::SpawnProductAt(int place) {
    if (place < 0 || place >= static_cast<int>(targetProductsData.size())) return;
    GameObject* o = Instantiate(productTemplate.path, transform());
    ProductOnTape* p = o ? o->GetComponent<ProductOnTape>() : nullptr;
    if (!p) {
        if (o) Object::Destroy(o);
        return;
    }
    o->transform()->SetLocalPosition(targetProductsData[place].localPosition);
    o->transform()->SetLocalEulerAngles(targetProductsData[place].localRotation);
    p->productTape = this;
    productsOnTape.push_back(p);
}

void ProductTape::BuyProduct() {
    // Dead handles must go before the front is read and list indices are used as places.
    std::erase_if(productsOnTape, [](const Handle<ProductOnTape>& h) { return !h; });
    if (productsOnTape.empty()) return;
    OnProductBought.Invoke();
    ProductOnTape* front = productsOnTape.front().get();
    // Taken off before the loop below, so that index k is already the new place: of three
    // products, the old 1 and 2 move to 0 and 1, and the spawn fills 2.
    productsOnTape.erase(productsOnTape.begin());
    front->moveData.clear();
    for (int i = 0; i < static_cast<int>(productTapeBuyAnimationMovesData.size()); ++i)
        front->moveData.push_back(i);
    front->AnimateBuy();
    for (size_t k = 0; k < productsOnTape.size() && k < targetProductsData.size(); ++k) {
        ProductOnTape* p = productsOnTape[k].get();
        // A product still moving up from an earlier buy goes on from where it is.
        Tweens::Kill(TweenId(p));
        Tweens::LocalMove(p->transform(), targetProductsData[k].localPosition, kShiftTime).SetId(p);
    }
    SpawnProductAt(static_cast<int>(targetProductsData.size()) - 1);
}

void ProductOnTape::Declare(TypeBuilder<ProductOnTape>& t) {
    t.field("productTape", &ProductOnTape::productTape).field("moveData", &ProductOnTape::moveData);
}

// Each step's completion calls this again, and each call takes one index off moveData: with steps
// 0 and 1, the third call finds the list empty, raises the completed event and destroys the
// product. If the tape is gone, the product is destroyed without the event.
void ProductOnTape::AnimateBuy() {
    // The drop replaces whatever move the product was in (its move up the tape).
    Tweens::Kill(TweenId(this));
    ProductTape* tape = productTape.get();
    if (!tape || moveData.empty()) {
        if (tape) tape->OnProductBoughtAnimationCompleted.Invoke();
        Object::Destroy(gameObject());
        return;
    }
    const int index = moveData.front();
    moveData.erase(moveData.begin());
    if (index < 0 || index >= static_cast<int>(tape->productTapeBuyAnimationMovesData.size())) {
        AnimateBuy();
        return;
    }
    ProductTapeBuyAnimationMoveData& step = tape->productTapeBuyAnimationMovesData[index];
    step.OnStartEvent.Invoke();
    // The tape may go while the tween runs, so the callback checks a handle to it; the product
    // itself can be captured plainly because its OnDestroy kills the tween.
    Handle<ProductTape> owner = tape;
    Tweens::LocalMove(transform(), step.targetLocalPosition, step.time)
        .SetDelay(step.delay)
        .SetEase(step.easeType)
        .SetId(this)
        .OnComplete([this, owner, index] {
            if (ProductTape* t = owner.get())
                t->productTapeBuyAnimationMovesData[index].OnCompletedEvent.Invoke();
            AnimateBuy();
        });
}

void ProductOnTape::OnDestroy() {
    Tweens::Kill(TweenId(this));
}

void VendingMachineTapesHander::Declare(TypeBuilder<VendingMachineTapesHander>& t) {
    t.field("productTapes", &VendingMachineTapesHander::productTapes)
        .field("buyDelay", &VendingMachineTapesHander::buyDelay)
        .op("BuyProductOnTapeWithId", &VendingMachineTapesHander::BuyProductOnTapeWithId);
}

// Dead handles are passed over, so a later live tape with the same id can answer.
void VendingMachineTapesHander::BuyProductOnTapeWithId(std::string id) {
    for (const Handle<ProductTape>& h : productTapes) {
        ProductTape* tape = h.get();
        if (!tape || tape->tapeId != id) continue;
        Handle<ProductTape> target = tape;
        Tweens::DelayedCall(buyDelay, [target] {
            if (ProductTape* t = target.get()) t->BuyProduct();
        }).SetId(this);
        return;
    }
}

void VendingMachineTapesHander::OnDestroy() {
    Tweens::Kill(TweenId(this));
}

PW_REGISTER_COMPONENT(ProductTape)
PW_REGISTER_COMPONENT(ProductOnTape)
PW_REGISTER_COMPONENT(VendingMachineTapesHander)

}  // namespace pw
