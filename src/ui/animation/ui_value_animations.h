/*
 * Builds the value animations from one template, UIValueAnimation, and a small traits type for
 * each kind. CallAnimation picks the step, raises the "called" events, has the traits make a tween
 * towards the step's target, and leaves timing and the remaining events to the base's Run. Most
 * kinds tween through their own Get and Set by way of TweenOf, while scale and rotation use
 * ready-made transform tweens. The macro at the end turns each traits type into a component class
 * with its own scene field names.
 */
#pragma once
// The animation kinds that tween one value of an interface element from where it is to a
// step's target: position, scale, rotation, opacity, colour, alpha, slider value. At
// creation each takes its element from its own object when none is set, and puts the
// value into its designed rest state.
#include <string>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets.h"
#include "ui/animation/ui_component_animation_base.h"

namespace pw {

struct UI_Rect_Move_Data {
    std::string description;
    // Written to anchoredPosition, not to the transform's position.
    Vector2 targetPosition;
    float animationDelay = 0, animationDuration = 0;
    // Run looks for this member by name at compile time. Under another name the code would still
    // build, but the ease would no longer be applied.
    Ease easeType = Ease::Linear;
    // Run and RaiseCalled use these three names, so each step record needs them.
    StepEvent OnEventCalled, OnEventStarted, OnEventCompleted;
    static void Declare(RecordBuilder<UI_Rect_Move_Data>& r) {
        r.field("description", &UI_Rect_Move_Data::description)
            .field("targetPosition", &UI_Rect_Move_Data::targetPosition)
            .field("easeType", &UI_Rect_Move_Data::easeType);
        // Starts a statement of its own on r, which is why the chain above ends with a semicolon.
        PW_STEP_COMMON_FIELDS(UI_Rect_Move_Data);
    }
};

struct UI_Rect_Scale_Data {
    // Ones, so a step that gives no target brings the element to normal size instead of shrinking
    // it to nothing.
    Vector3 targetScale = Vector3::one();
    float animationDelay = 0, animationDuration = 0;
    Ease easeType = Ease::Linear;
    StepEvent OnEventCalled, OnEventStarted, OnEventCompleted;
    static void Declare(RecordBuilder<UI_Rect_Scale_Data>& r) {
        r.field("targetScale", &UI_Rect_Scale_Data::targetScale)
            .field("easeType", &UI_Rect_Scale_Data::easeType);
        PW_STEP_COMMON_FIELDS(UI_Rect_Scale_Data);
    }
};

struct UI_Rect_Rotation_Data {
    // Local Euler angles, relative to the parent.
    Vector3 targetRotation;
    float animationDelay = 0, animationDuration = 0;
    Ease easeType = Ease::Linear;
    RotateMode rotationMode = RotateMode::Fast;
    StepEvent OnEventCalled, OnEventStarted, OnEventCompleted;
    static void Declare(RecordBuilder<UI_Rect_Rotation_Data>& r) {
        r.field("targetRotation", &UI_Rect_Rotation_Data::targetRotation)
            .field("easeType", &UI_Rect_Rotation_Data::easeType)
            .field("rotationMode", &UI_Rect_Rotation_Data::rotationMode);
        PW_STEP_COMMON_FIELDS(UI_Rect_Rotation_Data);
    }
};

// Serves the canvas group, image and text fades alike; they differ only in where the alpha is
// stored.
struct UI_Rect_Fade_Data {
    std::string description;
    // The alpha to end at, so a step that leaves it out fades to opaque.
    float fadeValue = 1;
    float animationDelay = 0, animationDuration = 0;
    Ease easeType = Ease::Linear;
    StepEvent OnEventCalled, OnEventStarted, OnEventCompleted;
    static void Declare(RecordBuilder<UI_Rect_Fade_Data>& r) {
        r.field("description", &UI_Rect_Fade_Data::description)
            .field("fadeValue", &UI_Rect_Fade_Data::fadeValue)
            .field("easeType", &UI_Rect_Fade_Data::easeType);
        PW_STEP_COMMON_FIELDS(UI_Rect_Fade_Data);
    }
};
using UI_Rect_Text_Data = UI_Rect_Fade_Data;

struct UI_Rect_Color_Data {
    // Carries alpha as well: a colour step also changes opacity, and it competes with a fade
    // running on the same graphic.
    Color colorValue = Color::white();
    float animationDelay = 0, animationDuration = 0;
    Ease easeType = Ease::Linear;
    StepEvent OnEventCalled, OnEventStarted, OnEventCompleted;
    static void Declare(RecordBuilder<UI_Rect_Color_Data>& r) {
        r.field("colorValue", &UI_Rect_Color_Data::colorValue)
            .field("easeType", &UI_Rect_Color_Data::easeType);
        PW_STEP_COMMON_FIELDS(UI_Rect_Color_Data);
    }
};
using UI_Text_Color_Data = UI_Rect_Color_Data;

struct UI_Slider_Value_Data {
    // In the slider's own units, not a share of its range: 5 is the middle of a slider from 0 to
    // 10.
    float newValue = 0;
    float animationDelay = 0, animationDuration = 0;
    Ease easeType = Ease::Linear;
    StepEvent OnEventCalled, OnEventStarted, OnEventCompleted;
    static void Declare(RecordBuilder<UI_Slider_Value_Data>& r) {
        r.field("newValue", &UI_Slider_Value_Data::newValue)
            .field("easeType", &UI_Slider_Value_Data::easeType);
        PW_STEP_COMMON_FIELDS(UI_Slider_Value_Data);
    }
};

// One kind: Traits says what element it drives, how to read and write the value, and the
// step's target; rest is the value put in place at creation.
template <class Traits>
class UIValueAnimation : public UIComponentAnimationBase {
public:
    using Target = typename Traits::Target;
    using Data = typename Traits::Data;
    using Value = typename Traits::Value;

    Handle<Target> target;
    // Must keep its size and order once a step has run, because tween callbacks point into it.
    std::vector<Data> animationData;
    // Applied even when the scene data doesn't set it: a UI_Rect_Move without it puts its rect at
    // (0, 0) at creation, whatever the layout said.
    Value rest = Traits::DefaultRest();

    void Awake() override {
        if (!target) target = GetComponent<Target>();
        // Logged once here; later calls to CallAnimation skip the tween without another message.
        if (!target) {
            Log::Error(Traits::kMissing);
            return;
        }
        // Set at once, with no tween and no events, so a step called afterwards starts from this
        // value.
        Traits::Set(*target, rest);
    }

    void CallAnimation(int id) override {
        if (!CheckStep(id, animationData.size())) return;
        // A reference and not a copy, since Run keeps the step's address for its start and
        // completion callbacks.
        Data& step = animationData[id];
        RaiseCalled(step);
        Target* t = target.get();
        // The "called" events have been raised by now; without an element the "started" and
        // "completed" ones don't follow.
        if (!t) return;
        // A step still running is not stopped first, and currentTween then holds only the newer
        // one. Call StopAnimation beforehand when two steps must not drive the same value.
        Run(step, Traits::Make(t, step));
    }

    // The animated value now.
    Value value() const {
        const Target* t = target.get();
        // Without an element the result is an empty value; for an alpha that is 0, the same as
        // fully transparent.
        return t ? Traits::Get(*t) : Value{};
    }
};

namespace detail {
// Tweens a value from what get reads to end. Taking plain function pointers lets the traits pass
// their static Get and Set directly.
template <class T, class V>
Tween TweenOf(T* t, V end, float duration, V (*get)(const T&), void (*set)(T&, V)) {
    // Both lambdas look the element up again each time, so once it is gone they read an empty
    // value and write nothing.
    Handle<T> h(t);
    return Tweens::To<V>([h, get] { return h.get() ? get(*h.get()) : V{}; },
                         [h, set](V v) {
                             if (T* x = h.get()) set(*x, v);
                         },
                         end, duration);
}
}  // namespace detail

// Shows what UIValueAnimation asks of a kind: the types Target, Data and Value, the kMissing
// message, and DefaultRest, Get, Set and Make.
struct RectMoveTraits {
    using Target = RectTransform;
    using Data = UI_Rect_Move_Data;
    using Value = Vector2;
    static constexpr const char* kMissing = "Rect is null";
    static Vector2 DefaultRest() { return {}; }
    static Vector2 Get(const RectTransform& r) { return r.anchoredPosition; }
    static void Set(RectTransform& r, Vector2 v) { r.anchoredPosition = v; }
    static Tween Make(RectTransform* r, const Data& s) {
        return detail::TweenOf<RectTransform, Vector2>(r, s.targetPosition, s.animationDuration,
                                                       Get, Set);
    }
};
struct RectScaleTraits {
    using Target = RectTransform;
    using Data = UI_Rect_Scale_Data;
    using Value = Vector3;
    static constexpr const char* kMissing = "Rect is null";
    static Vector3 DefaultRest() { return Vector3::one(); }
    static Vector3 Get(const RectTransform& r) { return r.transform()->localScale(); }
    static void Set(RectTransform& r, Vector3 v) { r.transform()->SetLocalScale(v); }
    static Tween Make(RectTransform* r, const Data& s) {
        // Doesn't use Get and Set; in this kind they serve only value() and the rest state.
        return Tweens::Scale(r->transform(), s.targetScale, s.animationDuration);
    }
};
struct RectRotationTraits {
    using Target = RectTransform;
    using Data = UI_Rect_Rotation_Data;
    using Value = Vector3;
    static constexpr const char* kMissing = "Rect is null";
    static Vector3 DefaultRest() { return {}; }
    static Vector3 Get(const RectTransform& r) { return r.transform()->localEulerAngles(); }
    static void Set(RectTransform& r, Vector3 v) { r.transform()->SetLocalEulerAngles(v); }
    static Tween Make(RectTransform* r, const Data& s) {
        // LocalRotate takes the step's rotationMode, which TweenOf has no way to pass on. Blending
        // the angles as plain numbers would also take 350 to 10 back through 180.
        return Tweens::LocalRotate(r->transform(), s.targetRotation, s.animationDuration,
                                   s.rotationMode);
    }
};
struct CanvasGroupAlphaTraits {
    using Target = CanvasGroup;
    using Data = UI_Rect_Fade_Data;
    using Value = float;
    static constexpr const char* kMissing = "CanvasGroup is null";
    static float DefaultRest() { return 1; }
    static float Get(const CanvasGroup& g) { return g.alpha; }
    // Changes the group's alpha and leaves the colours of the graphics in it as they are.
    static void Set(CanvasGroup& g, float v) { g.alpha = v; }
    static Tween Make(CanvasGroup* g, const Data& s) {
        return detail::TweenOf<CanvasGroup, float>(g, s.fadeValue, s.animationDuration, Get, Set);
    }
};
// The common part of the image and text colour kinds. It leaves out kMissing, so each derived type
// names its own element in the log.
template <class G>
struct GraphicColorTraits {
    using Target = G;
    using Data = UI_Rect_Color_Data;
    using Value = Color;
    static Color DefaultRest() { return Color::white(); }
    static Color Get(const G& g) { return g.color; }
    static void Set(G& g, Color v) { g.color = v; }
    static Tween Make(G* g, const Data& s) {
        return detail::TweenOf<G, Color>(g, s.colorValue, s.animationDuration, Get, Set);
    }
};
struct ImageColorTraits : GraphicColorTraits<Image> {
    static constexpr const char* kMissing = "Image is null";
};
struct TextColorTraits : GraphicColorTraits<Text> {
    static constexpr const char* kMissing = "Text is null";
};
template <class G>
struct GraphicFadeTraits {
    using Target = G;
    using Data = UI_Rect_Fade_Data;
    using Value = float;
    static float DefaultRest() { return 1; }
    static float Get(const G& g) { return g.color.a; }
    // Writes alpha alone, so a change of red, green or blue made during the fade stays.
    static void Set(G& g, float v) { g.color.a = v; }
    static Tween Make(G* g, const Data& s) {
        return detail::TweenOf<G, float>(g, s.fadeValue, s.animationDuration, Get, Set);
    }
};
struct ImageFadeTraits : GraphicFadeTraits<Image> {
    static constexpr const char* kMissing = "Image is null";
};
struct TextFadeTraits : GraphicFadeTraits<Text> {
    // The text kind has always reported a missing text this way.
    static constexpr const char* kMissing = "Image is null";
};
struct SliderValueTraits {
    using Target = Slider;
    using Data = UI_Slider_Value_Data;
    using Value = float;
    static constexpr const char* kMissing = "Slider is null";
    // The slider is set to 0 at creation unless valueAtCreation says otherwise.
    static float DefaultRest() { return 0; }
    static float Get(const Slider& s) { return s.value(); }
    static void Set(Slider& s, float v) { s.SetValue(v); }
    static Tween Make(Slider* s, const Data& d) {
        return detail::TweenOf<Slider, float>(s, d.newValue, d.animationDuration, Get, Set);
    }
};

// Makes a real class and not an alias, so that each kind has its own Declare. The members are the
// same everywhere; only the field names in the scene data differ. A new kind needs a line below
// and a PW_REGISTER_COMPONENT line beside those of the other kinds.
#define PW_VALUE_ANIMATION(Name, Traits, targetField, restField) \
    class Name : public UIValueAnimation<Traits> {               \
    public:                                                      \
        static void Declare(TypeBuilder<Name>& t) {              \
            t.base<UIComponentAnimationBase>()                   \
                .field(targetField, &Name::target)               \
                .field("animationData", &Name::animationData)    \
                .field(restField, &Name::rest);                  \
        }                                                        \
    };

// The quoted names are the keys of the scene data, so renaming one cuts off data already written
// with it.
PW_VALUE_ANIMATION(UI_Rect_Move, RectMoveTraits, "rect", "PositionAtCreation")
PW_VALUE_ANIMATION(UI_Rect_Scale, RectScaleTraits, "rect", "scaleAtCreation")
PW_VALUE_ANIMATION(UI_Rect_Rotation, RectRotationTraits, "rect", "rotationAtCreation")
PW_VALUE_ANIMATION(UI_CanvasGroupAlpha, CanvasGroupAlphaTraits, "canvasGroup",
                   "fadeValueAtCreation")
PW_VALUE_ANIMATION(UI_Image_Color, ImageColorTraits, "image", "colorValueAtCreation")
PW_VALUE_ANIMATION(UI_Image_Fade, ImageFadeTraits, "image", "fadeValueAtCreation")
PW_VALUE_ANIMATION(UI_Text_Color, TextColorTraits, "text", "colorValueAtCreation")
PW_VALUE_ANIMATION(UI_Text_Fade, TextFadeTraits, "text", "fadeValueAtCreation")
PW_VALUE_ANIMATION(UI_Slider_Value, SliderValueTraits, "slider", "valueAtCreation")
#undef PW_VALUE_ANIMATION

}  // namespace pw
