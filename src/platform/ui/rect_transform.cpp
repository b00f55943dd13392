/*
 * Places interface rectangles and maps points between an element's own space, its root canvas and
 * the screen. rect() gives the size, localPivotPosition() the place in the parent, and
 * localToCanvas() chains these up to the root canvas, whose own space is the identity. Screen
 * canvases go on to pixels through one affine map, while world-space canvases go through the main
 * camera point by point. Sizes and maps are recomputed on every call unless a RectTransformMemo
 * lives on the thread. The canvas scale and the combined state of canvas groups are worked out
 * here too.
 */
#include "platform/ui/rect_transform.h"

#include <cmath>
#include <unordered_map>

#include "platform/physics/ray.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"

namespace pw {

PW_REGISTER_COMPONENT(RectTransform)
PW_REGISTER_COMPONENT(Canvas)
PW_REGISTER_COMPONENT(CanvasScaler)
PW_REGISTER_COMPONENT(CanvasGroup)

Affine2D Affine2D::Rotate(float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {c, s, -s, c, 0, 0};
}

Affine2D Affine2D::Inverse(bool* ok) const {
    const float det = a * d - b * c;
    if (std::abs(det) < 1e-12f) {
        if (ok) *ok = false;
        return {};
    }
    if (ok) *ok = true;
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset goes through the inverted linear part and is negated: for x' = 2x + 10 it is
    // -(0.5 * 10) = -5, so 30 maps back to 10.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// The product applies n first, then m.
Affine2D operator*(const Affine2D& m, const Affine2D& n) {
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,          m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
}

namespace {
const Canvas* RootCanvasOn(const RectTransform* rt) {
    const Canvas* c = rt->GetComponent<Canvas>();
    return c && c->isRootCanvas() ? c : nullptr;
}
Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

struct Memo {
    std::unordered_map<const RectTransform*, Rect> rects;
    std::unordered_map<const RectTransform*, Affine2D> maps;
    std::unordered_map<const RectTransform*, const Canvas*> roots;
};
thread_local Memo* gMemo = nullptr;

// The remembered answer of `compute` for `key`, or `compute`'s answer when no memo lives.
template <class V, class F>
V Remembered(std::unordered_map<const RectTransform*, V>* table, const RectTransform* key,
             F compute) {
    if (!table) return compute();
    if (auto it = table->find(key); it != table->end()) return it->second;
    // `compute` may recurse through the parents and add to this same table, so the value is
    // inserted afterwards with a fresh lookup instead of through the iterator found above.
    V value = compute();
    table->emplace(key, value);
    return value;
}
}  // namespace

RectTransformMemo::RectTransformMemo() {
    // A nested memo leaves owner_ false, so its destructor keeps the outer one's tables; the
    // outermost must therefore be destroyed last.
    if (gMemo) return;
    gMemo = new Memo();
    owner_ = true;
}

RectTransformMemo::~RectTransformMemo() {
    if (!owner_) return;
    delete gMemo;
    gMemo = nullptr;
}

// Looks only at the immediate parent, so an object without a RectTransform ends the chain of
// rectangles.
RectTransform* RectTransform::parentRect() const {
    GameObject* p = gameObject()->parent();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
    return Remembered(gMemo ? &gMemo->rects : nullptr, this, [this] { return ComputeRect(); });
}

Rect RectTransform::ComputeRect() const {
    Vector2 size;
    Vector2 piv = pivot;
    if (const Canvas* c = RootCanvasOn(this); c && c->renderMode == CanvasRenderMode::WorldSpace) {
        size = sizeDelta;
    } else if (c) {
        // A screen canvas ignores its own anchors, pivot and sizeDelta. Its origin is its centre,
        // which localToScreen relies on when it shifts by half the screen.
        size = c->size();
        piv = {0.5f, 0.5f};
    } else {
        const Vector2 parentSize = parentRect() ? parentRect()->size() : Vector2{};
        // Anchors 0 and 1 in a parent 800 wide with sizeDelta -48 give 752; a pivot of 0.5 then
        // puts the left edge at -376.
        size = Mul(anchorMax - anchorMin, parentSize) + sizeDelta;
    }
    return {-piv.x * size.x, -piv.y * size.y, size.x, size.y};
}

void RectTransform::SetSize(Vector2 size) {
    const Vector2 parentSize = parentRect() ? parentRect()->size() : Vector2{};
    // Solves the anchored case of ComputeRect for sizeDelta.
    sizeDelta = size - Mul(anchorMax - anchorMin, parentSize);
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition - Mul(sizeDelta, pivot);
}
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition + Mul(sizeDelta, Vector2{1, 1} - pivot);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 change = v - offsetMin();
    sizeDelta = sizeDelta - change;
    // Weighting by 1 - pivot holds the opposite corner still. With pivot 0.5, size 100 and
    // position 0, moving the minimum from -50 to -30 gives size 80 and position 10, so the maximum
    // stays at 50.
    anchoredPosition = anchoredPosition + Mul(change, Vector2{1, 1} - pivot);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 change = v - offsetMax();
    sizeDelta = sizeDelta + change;
    anchoredPosition = anchoredPosition + Mul(change, pivot);
}

Vector2 RectTransform::localPivotPosition() const {
    const RectTransform* parent = parentRect();
    if (!parent) return anchoredPosition;
    const Rect pr = parent->rect();
    // The reference point lies between the anchors in proportion to the pivot: in a parent
    // spanning -400 to 400, anchors 0 and 1 with pivot 0.25 give -400 + 0.25 * 800 = -200.
    const Vector2 anchorRef =
        pr.min() + Mul(anchorMin + Mul(anchorMax - anchorMin, pivot), pr.size());
    return anchorRef + anchoredPosition;
}

const Canvas* RectTransform::rootCanvas() const {
    return Remembered(gMemo ? &gMemo->roots : nullptr, this, [this] {
        const Canvas* found = nullptr;
        // Each canvas met replaces the last, so the outermost wins; the search starts at this
        // object and yields nullptr when there is none.
        for (const GameObject* o = gameObject(); o; o = o->parent())
            if (const Canvas* c = o->GetComponent<Canvas>()) found = c;
        return found;
    });
}

bool RectTransform::inWorldSpace() const {
    const Canvas* c = rootCanvas();
    return c && c->renderMode == CanvasRenderMode::WorldSpace;
}

Affine2D RectTransform::localToCanvas() const {
    return Remembered(gMemo ? &gMemo->maps : nullptr, this,
                      [this] { return ComputeLocalToCanvas(); });
}

Affine2D RectTransform::ComputeLocalToCanvas() const {
    if (RootCanvasOn(this)) return {};
    const RectTransform* parent = parentRect();
    const Affine2D parentMap = parent ? parent->localToCanvas() : Affine2D{};
    const Transform* t = transform();
    const Vector3 s = t->localScale();
    // Read right to left: scale and rotate about the pivot, move the pivot to its place in the
    // parent, then apply the parent's map. Another order would scale or turn the offset as well.
    return parentMap * Affine2D::Translate(localPivotPosition()) *
           Affine2D::Rotate(t->localEulerAngles().z) * Affine2D::Scale({s.x, s.y});
}

Affine2D RectTransform::localToScreen() const {
    const Canvas* c = rootCanvas();
    if (!c) return localToCanvas();
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const float sf = c->scaleFactor();
    // On a 1920 x 1080 screen at scale 2, canvas point (100, 0) lands on pixel (960 + 200, 540).
    return Affine2D::Translate(screen * 0.5f) * Affine2D::Scale({sf, sf}) * localToCanvas();
}

Vector3 RectTransform::LocalToWorldPoint(Vector2 local) const {
    const Canvas* c = rootCanvas();
    if (!c || c->renderMode != CanvasRenderMode::WorldSpace) {
        const Vector2 p = localToScreen().Apply(local);
        return {p.x, p.y, 0};
    }
    const Vector2 p = localToCanvas().Apply(local);
    return c->transform()->TransformPoint({p.x, p.y, 0});
}

bool RectTransform::LocalToScreenPoint(Vector2 local, Vector2& screen) const {
    if (!inWorldSpace()) {
        screen = localToScreen().Apply(local);
        return true;
    }
    const Camera* cam = Camera::main();
    if (!cam) return false;
    const Vector3 s = cam->WorldToScreenPoint(LocalToWorldPoint(local));
    // Written as a negation so that a NaN depth is refused too.
    if (!(s.z > 0)) return false;
    screen = {s.x, s.y};
    return true;
}

bool RectTransform::ScreenToLocalPoint(Vector2 screen, Vector2& local) const {
    bool ok = false;
    if (!inWorldSpace()) {
        local = localToScreen().Inverse(&ok).Apply(screen);
        return ok;
    }
    const Camera* cam = Camera::main();
    if (!cam) return false;
    // Where the camera's ray through the point meets the canvas plane, in canvas space.
    const Transform* canvas = rootCanvas()->transform();
    const Ray ray = cam->ScreenPointToRay(screen);
    const Vector3 o = canvas->InverseTransformPoint(ray.origin);
    // A second point on the ray is converted as well, so that the direction carries the canvas's
    // rotation and scale.
    const Vector3 far = canvas->InverseTransformPoint(ray.GetPoint(1));
    const Vector3 d = far - o;
    if (std::abs(d.z) < 1e-9f) return false;
    // Solves o.z + t * d.z = 0: a start at z = -5 with d.z = 0.5 gives t = 10. A t of zero or less
    // puts the plane at or behind the ray's start.
    const float t = -o.z / d.z;
    if (!(t > 0)) return false;
    const Vector3 hit = o + d * t;
    local = localToCanvas().Inverse(&ok).Apply({hit.x, hit.y});
    return ok;
}

bool RectTransform::GetScreenCorners(Vector2 out[4]) const {
    const Rect r = rect();
    const Vector2 corners[4] = {r.min(), {r.x, r.y + r.height}, r.max(), {r.x + r.width, r.y}};
    // Collected apart so that `out` stays untouched when a later corner cannot be projected.
    Vector2 projected[4];
    for (int i = 0; i < 4; ++i)
        if (!LocalToScreenPoint(corners[i], projected[i])) return false;
    for (int i = 0; i < 4; ++i) out[i] = projected[i];
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    Vector2 local;
    return ScreenToLocalPoint(screen, local) && rect().Contains(local);
}

void Canvas::Awake() {
    UiSystem::Get();
}

float Canvas::scaleFactor() const {
    const CanvasScaler* s = GetComponent<CanvasScaler>();
    if (!s) return 1;
    return s->ScaleFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

Vector2 Canvas::size() const {
    const float sf = scaleFactor();
    // The screen in canvas units: 1920 pixels at scale 2 are 960 units. ScaleFor answers 1 for
    // unusable settings, which keeps zero out of this division.
    return Vector2{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())} *
           (1.0f / sf);
}

bool Canvas::isRootCanvas() const {
    for (GameObject* p = gameObject()->parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

float CanvasScaler::ScaleFor(Vector2 screen) const {
    if (uiScaleMode == UiScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    // The logarithms below need positive ratios.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1;
    const float m = Mathf::Clamp01(matchWidthOrHeight);
    const float lw = std::log2(screen.x / referenceResolution.x);
    const float lh = std::log2(screen.y / referenceResolution.y);
    // Blending logarithms makes doubling and halving cancel: twice the reference width and half
    // its height at match 0.5 give 2^0 = 1, where averaging the ratios would give 1.25.
    return std::pow(2.0f, lw + (lh - lw) * m);
}

GroupState GroupStateOf(const GameObject* object) {
    GroupState st;
    for (const GameObject* o = object; o; o = o->parent()) {
        bool stop = false;
        for (auto* g : o->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            st.alpha *= g->alpha;
            st.interactable = st.interactable && g->interactable;
            st.blocksRaycasts = st.blocksRaycasts && g->blocksRaycasts;
            // Only noted here, so the object's remaining groups still count before the climb
            // stops. Disabled groups are skipped above and cannot stop it.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return st;
}

}  // namespace pw
