/*
 * Lays objects out on a ring and turns it by changing which list index is active. List order stays
 * fixed during a turn: SetActiveElementId picks the front object, then SetObjectsOnScrollView
 * gives each object a slot counted from it, records the slot positions and rescales. Adding an
 * object locks swiping, ResetPosition pulls it to the centre, and the layout that follows unlocks
 * the ring. Tweens carry the ring's game object as id, so one kill stops them together. The relays
 * pass calls on for the element on their own object.
 */
#include "ui/scroll_view_3d.h"

#include <algorithm>

#include "input/drag_translate_base.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"
#include "ui/carousel_rules.h"

namespace pw {

PW_REGISTER_COMPONENT(ScrollView3DElement)
PW_REGISTER_COMPONENT(ScrollView3DCircle)
PW_REGISTER_COMPONENT(CarouselRelay)
PW_REGISTER_COMPONENT(ScrollView3DMenager)

void ScrollView3DElement::Declare(TypeBuilder<ScrollView3DElement>& t) {
    t.field("elementId", &ScrollView3DElement::elementId)
        .event("OnActiveElementEvent", &ScrollView3DElement::OnActiveElementEvent)
        .event("OnInactiveElementEvent", &ScrollView3DElement::OnInactiveElementEvent);
}

void ScrollView3DCircle::Declare(TypeBuilder<ScrollView3DCircle>& t) {
    using C = ScrollView3DCircle;
    t.field("objectsOnScrollView", &C::objectsOnScrollView)
        .field("activeElementId", &C::activeElementId)
        .check([](const C& c, CheckReport& r) {
            const int n = static_cast<int>(c.objectsOnScrollView.size());
            // An empty ring passes with any index, as there is no object it could point to.
            if (n > 0 && (c.activeElementId < 0 || c.activeElementId >= n))
                r.Error("activeElementId " + std::to_string(c.activeElementId) +
                        " is outside the " + std::to_string(n) + " objects");
        })
        .field("quadraticScale", &C::quadraticScale)
        .field("closestElementScale", &C::closestElementScale)
        .field("furthestElementScale", &C::furthestElementScale)
        .field("radius", &C::radius)
        .field("rotationTime", &C::rotationTime)
        .field("rotationEaseType", &C::rotationEaseType)
        .field("scaleTime", &C::scaleTime)
        .field("scaleEaseType", &C::scaleEaseType)
        .field("moveObjectTime", &C::moveObjectTime)
        .field("moveEaseType", &C::moveEaseType)
        .field("snapBackTime", &C::snapBackTime)
        .field("snapBackEaseType", &C::snapBackEaseType)
        .field("onStartSwipeCount", &C::onStartSwipeCount)
        .field("startDelay", &C::startDelay)
        .field("delayBetweenSwipes", &C::delayBetweenSwipes)
        .field("canSwipe", &C::canSwipe)
        .event("onStartAnimationEnd", &C::onStartAnimationEnd)
        .event("onSwipe", &C::onSwipe)
        .op("Swipe", &C::Swipe)
        .op("SwipeStartAnimation", &C::SwipeStartAnimation)
        .op("SetObjectsOnScrollView", &C::SetObjectsOnScrollView)
        .op("SnapObjectBackToScrollView", &C::SnapObjectBackToScrollView)
        .op("AddObjectToScrollView", &C::AddObjectToScrollView)
        .op("RemoveObjectFromScrollView", &C::RemoveObjectFromScrollView)
        .op("ResetPosition", &C::ResetPosition)
        .op("EnableDragTranslate3D", &C::EnableDragTranslate3D)
        .op("DestroyScrollViewWithAnimation", &C::DestroyScrollViewWithAnimation);
}

// Skips handles that no longer resolve, so a position in this result need not match an index in
// objectsOnScrollView; use IndexOf for that.
std::vector<ScrollView3DElement*> ScrollView3DCircle::Elements() const {
    std::vector<ScrollView3DElement*> out;
    for (const auto& h : objectsOnScrollView)
        if (ScrollView3DElement* e = h.get()) out.push_back(e);
    return out;
}

int ScrollView3DCircle::IndexOf(const ScrollView3DElement* element) const {
    for (size_t i = 0; i < objectsOnScrollView.size(); ++i)
        if (element && objectsOnScrollView[i].get() == element) return static_cast<int>(i);
    return -1;
}

void ScrollView3DCircle::SetActiveElementId(int value) {
    // Objects destroyed meanwhile leave the list first, so the indices mean what they show.
    std::erase_if(objectsOnScrollView, [](const auto& h) { return h.gone(); });
    const int n = static_cast<int>(objectsOnScrollView.size());
    // With 5 objects, 5 becomes 0 and -1 becomes 4 without a warning. A value of 12 is still 7
    // after one wrap, so it is brought into the list and reported.
    const int v = CarouselIndexInList(value, n);
    if (v != CarouselWrapIndex(value, n))
        Log::Warning("ScrollView3DCircle on '" + gameObject()->name + "': active element " +
                     std::to_string(value) + " is more than one turn outside the " +
                     std::to_string(n) + " objects; using " + std::to_string(v));
    // Sent before activeElementId changes, so listeners still read the old index here and the new
    // one in the active event. Setting the current index again sends both events to the same
    // object.
    if (activeElementId >= 0 && activeElementId < n)
        objectsOnScrollView[static_cast<size_t>(activeElementId)]->OnInactiveElementEvent.Invoke();
    activeElementId = v;
    if (v >= 0 && v < n) objectsOnScrollView[static_cast<size_t>(v)]->OnActiveElementEvent.Invoke();
}

void ScrollView3DCircle::Awake() {
    // An active index from the data that is not in the list would leave objects unplaced.
    std::erase_if(objectsOnScrollView, [](const auto& h) { return h.gone(); });
    const int n = static_cast<int>(objectsOnScrollView.size());
    if (n > 0 && (activeElementId < 0 || activeElementId >= n)) {
        Log::Warning("ScrollView3DCircle on '" + gameObject()->name + "': activeElementId " +
                     std::to_string(activeElementId) + " is outside the " + std::to_string(n) +
                     " objects; starting at 0");
        activeElementId = 0;
    }
    // Instant, so the objects stand in their places from the beginning instead of flying there.
    SetObjectsOnScrollView(true);
}

void ScrollView3DCircle::SetObjectsOnScrollView(bool instant) {
    std::erase_if(objectsOnScrollView, [](const auto& h) { return h.gone(); });
    const int n = static_cast<int>(objectsOnScrollView.size());
    scrollViewObjectsPosition.clear();
    Handle<ScrollView3DCircle> self(this);
    // Here i is the slot and index the place in the list; slot 0 belongs to the active object.
    // With 5 objects and activeElementId 3, slots 0 to 4 take list entries 3, 4, 0, 1, 2.
    for (int i = 0; i < n; ++i) {
        int index = activeElementId + i;
        if (index > n - 1) index -= n;
        if (index < 0 || index >= n) continue;  // an active index outside the list
        ScrollView3DElement* e = objectsOnScrollView[static_cast<size_t>(index)].get();
        Transform* t = e->transform();
        const Vector3 p = CarouselSlotPosition(i, n, radius, t->localPosition().z);
        // The slot, not the list index: SnapObjectBackToScrollView uses it to look up the position
        // stored just below.
        e->elementId = i;
        scrollViewObjectsPosition.push_back(p);
        if (instant) {
            t->SetLocalPosition(p);
            continue;
        }
        Tweens::LocalMove(t, p, moveObjectTime)
            .SetEase(moveEaseType)
            .SetId(gameObject())
            .OnComplete([self] {
                // The ring may be gone when the tween ends, hence a handle instead of a raw this.
                ScrollView3DCircle* ring = self.get();
                // Each object's tween carries this callback. After an object was added, the first
                // one to finish unlocks dragging and swiping and the others return here; on an
                // ordinary turn canSwipe is already true and nothing happens.
                if (!ring || ring->canSwipe) return;
                ring->EnableDragTranslate3D(true);
                ring->canSwipe = true;
            });
    }
    ScaleObjects(instant);
}

void ScrollView3DCircle::ScaleObjects(bool instant) {
    const int n = static_cast<int>(objectsOnScrollView.size());
    // Scales are in list order, unlike the positions, which are in slot order; activeElementId
    // tells the calculation which entry is in front.
    const std::vector<float> scales = CarouselScales(n, activeElementId, quadraticScale,
                                                     closestElementScale, furthestElementScale);
    for (int i = 0; i < n; ++i) {
        ScrollView3DElement* e = objectsOnScrollView[static_cast<size_t>(i)].get();
        if (!e) continue;
        const float s = scales[static_cast<size_t>(i)];
        if (instant)
            e->transform()->SetLocalScale({s, s, s});
        else
            Tweens::Scale(e->transform(), s, scaleTime).SetEase(scaleEaseType).SetId(gameObject());
    }
}

void ScrollView3DCircle::Turn(bool left) {
    if (Elements().empty()) return;
    // Fired before the index moves, so listeners still see the object that is about to leave the
    // front.
    onSwipe.Invoke();
    // May step one past either end, which SetActiveElementId wraps: with 5 objects, left from 4
    // asks for 5 and gets 0.
    SetActiveElementId(activeElementId + (left ? 1 : -1));
    SetObjectsOnScrollView(false);
}

void ScrollView3DCircle::Swipe(bool left) {
    if (!canSwipe) return;
    // A player's swipe cuts the start animation short. The stopped routine does not reach its own
    // last lines, so the flag and the end event are handled here. This happens even with a single
    // object, where no turn follows.
    if (startAnimationRunning) {
        StopCoroutine(startAnimation_);
        startAnimationRunning = false;
        onStartAnimationEnd.Invoke();
    }
    if (Elements().size() > 1) Turn(left);
}

void ScrollView3DCircle::SwipeStartAnimation(bool left) {
    Turn(left);
}

void ScrollView3DCircle::Start() {
    // The handle is kept so that Swipe can stop the routine.
    if (onStartSwipeCount > 0) startAnimation_ = StartCoroutine(StartAnimation());
}

Routine ScrollView3DCircle::StartAnimation() {
    startAnimationRunning = true;
    co_await Wait::seconds(startDelay);
    for (int i = 0; i < onStartSwipeCount; ++i) {
        SwipeStartAnimation(false);
        // With rotationTime 0.5 and delayBetweenSwipes 0.25, three turns start 0, 0.75 and 1.5 s
        // after the start delay, and the end event comes at 2.25 s. From active index 0 of 5
        // objects they bring 4, 3 and 2 to the front. rotationTime only spaces the turns; the
        // movement itself lasts moveObjectTime.
        co_await Wait::seconds(rotationTime + delayBetweenSwipes);
    }
    startAnimationRunning = false;
    onStartAnimationEnd.Invoke();
}

// Uses the positions of the last layout and changes neither the list nor the active index, so it
// suits an object that was dragged but still belongs to its slot.
void ScrollView3DCircle::SnapObjectBackToScrollView(ScrollView3DElement* element) {
    if (!element) return;
    const int slot = element->elementId;
    if (slot < 0 || slot >= static_cast<int>(scrollViewObjectsPosition.size())) {
        Log::Warning("ScrollView3DCircle on '" + gameObject()->name + "': '" +
                     element->gameObject()->name + "' has no slot " + std::to_string(slot) +
                     " to snap back to");
        return;
    }
    Tweens::LocalMove(element->transform(), scrollViewObjectsPosition[static_cast<size_t>(slot)],
                      snapBackTime)
        .SetEase(snapBackEaseType)
        .SetId(gameObject());
}

void ScrollView3DCircle::AddObjectToScrollView(ScrollView3DElement* element) {
    // An element already in the list is ignored, so it cannot take up two slots.
    if (!element || IndexOf(element) >= 0) return;
    // Swiping stays locked until a move tween of an animated layout completes; see the callback in
    // SetObjectsOnScrollView.
    canSwipe = false;
    // Runs before the element joins the list, so its own drag is left as it is and only the others
    // are switched off.
    EnableDragTranslate3D(false);
    objectsOnScrollView.push_back(element);
    // Still the slot from the element's last layout; the next layout gives it a new one.
    addedElementId = element->elementId;
    addedElement_ = element;
}

void ScrollView3DCircle::RemoveObjectFromScrollView(ScrollView3DElement* element) {
    const int index = IndexOf(element);
    if (index < 0) return;
    objectsOnScrollView.erase(objectsOnScrollView.begin() + index);
    const int n = static_cast<int>(objectsOnScrollView.size());
    if (n == 0) return;
    // Taking out the active object brings the next one to the front. If it was last, the index
    // steps back: with 5 objects and active 4, four remain and 3 becomes active.
    SetActiveElementId(activeElementId > n - 1 ? n - 1 : activeElementId);
    SetObjectsOnScrollView(false);
}

void ScrollView3DCircle::ResetPosition(ScrollView3DElement* element) {
    if (!element || IndexOf(element) < 0 || addedElementId < 0 || element != addedElement_.get())
        return;
    // Forgetting the added element makes a repeated call return at the check above, so the pull to
    // the centre starts once for each addition.
    addedElementId = -1;
    addedElement_ = {};
    if (Elements().size() > 1) element->OnInactiveElementEvent.Invoke();
    Handle<ScrollView3DCircle> self(this);
    Tweens::LocalMove(element->transform(), Vector3{0, 0, 0}, moveObjectTime)
        .SetEase(moveEaseType)
        .SetId(gameObject())
        .OnComplete([self] {
            // The layout waits for the pull to the centre to finish, so the two moves run one
            // after the other and do not compete for the same position.
            if (ScrollView3DCircle* ring = self.get()) ring->SetObjectsOnScrollView(false);
        });
}

// Objects without a DragTranslate3D are passed over.
void ScrollView3DCircle::EnableDragTranslate3D(bool enable) {
    for (ScrollView3DElement* e : Elements())
        if (auto* drag = e->GetComponent<DragTranslate3D>()) drag->SetEnabled(enable);
}

void ScrollView3DCircle::DestroyScrollViewWithAnimation() {
    for (ScrollView3DElement* e : Elements())
        Tweens::Scale(e->transform(), 0.0f, scaleTime).SetEase(scaleEaseType).SetId(gameObject());
    // The ring can be destroyed by other means during the shrink, so the callback checks a handle
    // first.
    Handle<GameObject> ring(gameObject());
    Tweens::Scale(transform(), 0.0f, scaleTime)
        .SetEase(scaleEaseType)
        .SetId(gameObject())
        .OnComplete([ring] {
            GameObject* o = ring.get();
            if (!o) return;
            // The elements' scale tweens share this id and could still be running; they are
            // stopped before their targets are destroyed.
            Tweens::Kill(o);
            GameObject::Destroy(o);
        });
}

void ScrollView3DCircle::OnDestroy() {
    // Covers moves, scales and snap-backs in one call, since they were all started with this id.
    Tweens::Kill(gameObject());
}

// Relays -----------------------------------------------------------------------------

CarouselRelay::~CarouselRelay() = default;

void CarouselRelay::Declare(TypeBuilder<CarouselRelay>& t) {
    using C = CarouselRelay;
    t.field("scrollView3DCircle", &C::scrollView3DCircle)
        .op("ParentElementToScrollView", &C::ParentElementToScrollView)
        .op("AddToScrollView", &C::AddToScrollView)
        .op("RemoveFromScrollView", &C::RemoveFromScrollView)
        .op("SnapBackToScrollView", &C::SnapBackToScrollView)
        .op("ResetPositionOnScrollView", &C::ResetPositionOnScrollView);
}

// The ring is checked first, so a relay lacking both gets one warning, about the ring. typeName()
// puts the concrete relay kind into the message.
ScrollView3DCircle* CarouselRelay::Ring(const char* operation) {
    ScrollView3DCircle* ring = scrollView3DCircle.get();
    if (!ring)
        Log::Warning(std::string(typeName()) + " on '" + gameObject()->name + "': " + operation +
                     " needs its scrollView3DCircle");
    else if (!scrollViewElement.get())
        Log::Warning(std::string(typeName()) + " on '" + gameObject()->name + "': " + operation +
                     " needs a ScrollView3DElement on its object");
    return ring && scrollViewElement.get() ? ring : nullptr;
}

void CarouselRelay::ParentElementToScrollView() {
    // Needs no element on this object, so it does not go through Ring() and does nothing, without
    // a warning, when the ring is missing.
    if (ScrollView3DCircle* ring = scrollView3DCircle.get())
        transform()->SetParent(ring->transform(), true);
}

void CarouselRelay::AddToScrollView() {
    if (ScrollView3DCircle* ring = Ring("AddToScrollView"))
        ring->AddObjectToScrollView(scrollViewElement.get());
}

void CarouselRelay::RemoveFromScrollView() {
    if (ScrollView3DCircle* ring = Ring("RemoveFromScrollView"))
        ring->RemoveObjectFromScrollView(scrollViewElement.get());
}

void CarouselRelay::SnapBackToScrollView() {
    if (ScrollView3DCircle* ring = Ring("SnapBackToScrollView"))
        ring->SnapObjectBackToScrollView(scrollViewElement.get());
}

void CarouselRelay::ResetPositionOnScrollView() {
    if (ScrollView3DCircle* ring = Ring("ResetPositionOnScrollView"))
        ring->ResetPosition(scrollViewElement.get());
}

}  // namespace pw
