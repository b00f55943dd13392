/*
 * Connects one stacked object to its place and to its drag and tap components. Update copies the
 * stack state into those components every frame: `adding` decides whether it can be dragged, and
 * its position in the stack whether its collider is on. Lifting and dropping are passed on to the
 * place, which runs the tweens and changes the flags.
 */
#include "completion/same_object.h"

#include "completion/same_object_overlap_place.h"
#include "input/drag_translate_base.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"

namespace pw {

void SameObject::Declare(TypeBuilder<SameObject>& t) {
    t.field("objectColor", &SameObject::objectColor)
        .field("adding", &SameObject::adding)
        .field("added", &SameObject::added)
        .field("place", &SameObject::place)
        .op("PlacePickUp", &SameObject::PlacePickUp)
        .check([](const SameObject& o, CheckReport& r) {
            const SameObjectOverlapPlace* p = o.place.get();
            if (!p) {
                r.Error("no place set");
                return;
            }
            // The object and its place must name each other: the object reaches the stack through
            // `place`, and the stack finds the object through `objects`.
            bool inStack = false;
            for (const auto& h : p->objects) inStack = inStack || h.get() == &o;
            if (!inStack) r.Error("not in the stack of its place '" + p->gameObject()->name + "'");
            if (!o.gameObject()->GetComponent<DragTranslateDriver>())
                r.Error("no drag-translate component to lift it with");
            if (!o.gameObject()->GetComponent<BoxCollider>()) r.Error("no BoxCollider to tap");
        });
}

void SameObject::Awake() {
    translate = GetComponent<DragTranslateDriver>();
    boxCollider = GetComponent<BoxCollider>();
}

void SameObject::Update() {
    if (DragTranslateDriver* drag = translate.get()) drag->SetCanDrag(adding);
    if (BoxCollider* box = boxCollider.get()) {
        const SameObjectOverlapPlace* p = place.get();
        const bool top = p && p->isObjectOnTop(this);
        // The collider is touched only when its state has to change, not on every frame.
        if (box->enabled() != top) box->SetEnabled(top);
    }
}

// The lift and drop tweens use this object as their id and hold a raw pointer to it in their
// callbacks, so they have to end with it.
void SameObject::OnDestroy() {
    Tweens::Kill(this);
}

void SameObject::PlacePickUp() {
    if (SameObjectOverlapPlace* p = place.get()) p->MoveUp();
}

void SameObject::AddObjectToPlace() {
    SameObjectOverlapPlace* p = place.get();
    if (!p) {
        Log::Warning("SameObject '" + gameObject()->name + "' has no place to drop onto");
        return;
    }
    p->AddObject();
}

PW_REGISTER_COMPONENT(SameObject)

}  // namespace pw
