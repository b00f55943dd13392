#pragma once
// Layout of interface objects: a rectangle placed against its parent's by anchors, pivot,
// anchored position and size. Scale and rotation (about z) are the object's transform's.
// Screen space is pixels with the origin at the bottom left.
//
// A screen canvas covers the screen. A world-space canvas is a rectangle of its own size
// (sizeDelta, about its pivot) lying in its object's local x-y plane: its units are the
// object's local units (a scale of 0.01 makes 100 canvas units one world unit), and it is
// seen, drawn and touched through the main camera.
#include "platform/math/math.h"
#include "platform/scene/registry.h"

namespace pw {

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static Affine2D Translate(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2D Rotate(float degrees);
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The identity's inverse for a singular map (a zero scale hits nothing anyway).
    Affine2D Inverse(bool* ok = nullptr) const;
    friend Affine2D operator*(const Affine2D& m, const Affine2D& n);
};

// A rectangle by its lower-left corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vector2 p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
    bool operator==(const Rect&) const = default;
};

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    // The pivot's offset from the anchors' reference point.
    Vector2 anchoredPosition{0, 0};
    // Size beyond the anchors' span (the whole size when the anchors meet).
    Vector2 sizeDelta{100, 100};

    // Lower-left and upper-right corners' offsets from their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The parent's rectangle (the canvas for a top-level element).
    RectTransform* parentRect() const;
    // This rectangle in its own space: the pivot at the origin.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // Keeps the anchors; sets sizeDelta so that the size is `size`.
    void SetSize(Vector2 size);
    // The pivot's position in the parent's space.
    Vector2 localPivotPosition() const;
    // Own space to the root canvas's own space (through every parent below it).
    Affine2D localToCanvas() const;
    // The canvas this element lies on (its own when it is one).
    const class Canvas* rootCanvas() const;
    bool inWorldSpace() const;
    // Own space to screen pixels (through every parent and the canvas scale). Only for
    // screen canvases: a world-space element is seen in perspective (use the point forms).
    Affine2D localToScreen() const;
    // Where a point of own space is on screen; false when it cannot be seen (a world-space
    // canvas with no main camera, or the point behind it).
    bool LocalToScreenPoint(Vector2 local, Vector2& screen) const;
    // The point of own space under a screen point; false when there is none (a world-space
    // canvas seen edge on or from behind the camera).
    bool ScreenToLocalPoint(Vector2 screen, Vector2& local) const;
    // Corners on screen: lower left, upper left, upper right, lower right (false, and the
    // corners unset, when a world-space element cannot be seen).
    bool GetScreenCorners(Vector2 out[4]) const;
    bool ContainsScreenPoint(Vector2 screen) const;
    // A point of own space in the world (world-space canvases; screen canvases answer it on
    // the z = 0 plane of screen pixels).
    Vector3 LocalToWorldPoint(Vector2 local) const;

    static void Declare(TypeBuilder<RectTransform>& t) {
        t.field("anchorMin", &RectTransform::anchorMin)
            .field("anchorMax", &RectTransform::anchorMax)
            .field("pivot", &RectTransform::pivot)
            .field("anchoredPosition", &RectTransform::anchoredPosition)
            .field("sizeDelta", &RectTransform::sizeDelta);
    }

private:
    Rect ComputeRect() const;
    Affine2D ComputeLocalToCanvas() const;
};

// While one lives on this thread, rect(), localToCanvas() and rootCanvas() remember their
// answers. A hit test asks for every target's map, and each would rebuild all its parents'
// rects and maps again; nothing may move or resize while it lives. Nested ones share the
// outermost's memory.
class RectTransformMemo {
public:
    RectTransformMemo();
    ~RectTransformMemo();
    RectTransformMemo(const RectTransformMemo&) = delete;
    RectTransformMemo& operator=(const RectTransformMemo&) = delete;

private:
    bool owner_ = false;
};

}  // namespace pw
