/*
 * Routes finger events to controls and answers which element lies under a screen point. A finger
 * going down raycasts through the sorted canvases, climbs from the graphic hit to the nearest
 * enabled control and records that control under the finger's id. Later events look it up there,
 * so a drag stays with its control even after the finger has left it, while a click needs a fresh
 * raycast to arrive at the same control.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace pw {

UiSystem::UiSystem(Engine& engine) {
    input_ = &engine.Service<Input>();
    input_->SetUiHitTester(this);
    // The callbacks capture this, so the subscriptions are held as members and must not outlast
    // the system.
    down_ = input_->fingerDown.Subscribe([this](Finger* f) { OnFingerDown(f); });
    update_ = input_->fingerUpdate.Subscribe([this](Finger* f) { OnFingerUpdate(f); });
    up_ = input_->fingerUp.Subscribe([this](Finger* f) { OnFingerUp(f); });
}

UiSystem::~UiSystem() {
    // The input may go first when the engine shuts down; it then no longer asks us.
    if (input_ && Engine::Exists() && Engine::Current().FindService<Input>() == input_)
        input_->SetUiHitTester(nullptr);
}

namespace {
// Walks depth first and lets each match overwrite the one before, so the last visited wins:
// children over parents, later siblings over earlier ones. An inactive object cuts off its whole
// subtree.
void Visit(GameObject* o, Vector2 p, Graphic*& hit) {
    if (!o->activeInHierarchy()) return;
    for (auto& c : o->components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->enabled() || !g->raycastTarget) continue;
        RectTransform* rt = g->rectTransform();
        if (rt && rt->ContainsScreenPoint(p) && GroupStateOf(o).blocksRaycasts) hit = g;
    }
    for (auto& child : o->children()) Visit(child.get(), p, hit);
}
}  // namespace

Graphic* UiSystem::Raycast(Vector2 p) const {
    const RectTransformMemo memo;
    std::vector<Canvas*> screen, world;
    // Only root canvases are collected, since Visit reaches nested ones through the children.
    for (Canvas* c : Engine::Current().FindObjectsOfType<Canvas>(false))
        if (c->enabled() && c->isRootCanvas())
            (c->renderMode == CanvasRenderMode::WorldSpace ? world : screen).push_back(c);
    // Equal orders: the later canvas draws on top.
    std::reverse(screen.begin(), screen.end());
    std::stable_sort(screen.begin(), screen.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    // Screen canvases lie over the world; of world canvases the nearer is hit first.
    if (const Camera* cam = Camera::main()) {
        const Vector3 eye = cam->transform()->position();
        auto distance = [&](Canvas* c) {
            // Squared distance is enough for comparing and saves the root.
            return (c->transform()->position() - eye).sqrMagnitude();
        };
        std::stable_sort(world.begin(), world.end(), [&](Canvas* a, Canvas* b) {
            if (a->sortingOrder != b->sortingOrder) return a->sortingOrder > b->sortingOrder;
            return distance(a) < distance(b);
        });
        screen.insert(screen.end(), world.begin(), world.end());
    }
    for (Canvas* c : screen) {
        Graphic* hit = nullptr;
        Visit(c->gameObject(), p, hit);
        if (hit) return hit;
    }
    return nullptr;
}

UiControl* UiSystem::ControlAt(Vector2 p) const {
    Graphic* g = Raycast(p);
    if (!g) return nullptr;
    // Starts at the graphic's own object. Disabled controls are passed over, but one that is
    // merely not interactable is returned, and so keeps the touch from a control higher up.
    for (GameObject* o = g->gameObject(); o; o = o->parent())
        for (auto* c : o->GetComponents<UiControl>())
            if (c->enabled()) return c;
    return nullptr;
}

bool UiSystem::Click(Vector2 p) {
    UiControl* c = ControlAt(p);
    if (!c || !c->IsInteractable()) return false;
    // The press handler may destroy or disable the control, so it is fetched and checked again
    // before the click. The result is true once the press was delivered, even if no click follows.
    Handle<UiControl> h(c);
    c->OnPointerDown(p);
    if (UiControl* still = h.get(); still && still->IsInteractable()) still->OnPointerClick(p);
    return true;
}

void UiSystem::OnFingerDown(Finger* f) {
    UiControl* c = ControlAt(f->screenPosition);
    if (!c || !c->IsInteractable()) return;
    // Recorded before the handler runs, so the control need not be touched after its own callback.
    pressed_[f->id] = Handle<UiControl>(c);
    c->OnPointerDown(f->screenPosition);
}

void UiSystem::OnFingerUpdate(Finger* f) {
    auto it = pressed_.find(f->id);
    if (it == pressed_.end() || f->down) return;
    if (UiControl* c = it->second.get(); c && c->IsInteractable()) c->OnDrag(f->screenPosition);
}

void UiSystem::OnFingerUp(Finger* f) {
    auto it = pressed_.find(f->id);
    if (it == pressed_.end()) return;
    // The handle is copied and the entry erased before the click, because the handler may run code
    // that changes the map and invalidates the iterator. The entry goes whether or not a click
    // follows.
    Handle<UiControl> pressed = it->second;
    pressed_.erase(it);
    UiControl* c = pressed.get();
    if (c && c->IsInteractable() && ControlAt(f->screenPosition) == c)
        c->OnPointerClick(f->screenPosition);
}

}  // namespace pw
