/*
 * Describes two punch components and their step records. UI_Rect_PunchScale shakes the scale of a
 * rect that may sit on another object, while PunchAnimation shakes one of three values of its own
 * transform, chosen by each step. Scene data fills the step lists through the Declare functions,
 * and the number given to CallAnimation is an index into them.
 */
#pragma once
// Punches: a value shaken around its start and brought back to it.
#include <string>
#include <vector>

#include "platform/ui/rect_transform.h"
#include "ui/animation/ui_component_animation_base.h"

namespace pw {

// Has no easeType, so the test in Run for that member leaves the ease out when compiled for this
// record.
struct UI_Rect_PunchScale_Data {
    Vector3 punchScale;
    float animationDelay = 0, animationDuration = 0;
    int vibrato = 10;
    float elasticity = 1;
    StepEvent OnEventCalled, OnEventStarted, OnEventCompleted;
    static void Declare(RecordBuilder<UI_Rect_PunchScale_Data>& r) {
        r.field("punchScale", &UI_Rect_PunchScale_Data::punchScale)
            .field("vibrato", &UI_Rect_PunchScale_Data::vibrato)
            .field("elasticity", &UI_Rect_PunchScale_Data::elasticity);
        // The macro expands to a statement on a variable called r, so the parameter must keep that
        // name.
        PW_STEP_COMMON_FIELDS(UI_Rect_PunchScale_Data);
    }
};

class UI_Rect_PunchScale : public UIComponentAnimationBase {
public:
    // May stay empty in the scene data; Awake then looks on the component's own object.
    Handle<RectTransform> rect;
    // Don't add or move steps once one has run: the tween callbacks keep a pointer to the step,
    // and moving a StepEvent loses its listeners.
    std::vector<UI_Rect_PunchScale_Data> animationData;

    // Only finds its rect: a punch comes back to where it started.
    void Awake() override;
    void CallAnimation(int id) override;

    static void Declare(TypeBuilder<UI_Rect_PunchScale>& t) {
        // The base declares the CallAnimation operation. It is virtual, so a scene binding reaches
        // this class's version.
        t.base<UIComponentAnimationBase>()
            .field("rect", &UI_Rect_PunchScale::rect)
            .field("animationData", &UI_Rect_PunchScale::animationData);
    }
};

// A new kind needs a name in the table below and a case in PunchAnimation::CallAnimation, whose
// default starts no tween.
enum class PunchType { punchPosition = 0, punchRotation = 1, punchScale = 2 };
template <>
struct EnumNames<PunchType> {
    static constexpr std::pair<std::string_view, PunchType> values[] = {
        {"punchPosition", PunchType::punchPosition},
        {"punchRotation", PunchType::punchRotation},
        {"punchScale", PunchType::punchScale}};
};

struct PunchAnimation_Data {
    // Read from the data but not used when the step runs.
    std::string description;
    // The strength of the punch, applied to whichever value punchType picks.
    Vector3 punch;
    int vibrato = 10;
    float elasticity = 1;
    PunchType punchType = PunchType::punchScale;
    float animationDelay = 0, animationDuration = 0;
    Ease easeType = Ease::Linear;
    StepEvent OnEventCalled, OnEventStarted, OnEventCompleted;
    static void Declare(RecordBuilder<PunchAnimation_Data>& r) {
        r.field("description", &PunchAnimation_Data::description)
            .field("punch", &PunchAnimation_Data::punch)
            .field("vibrato", &PunchAnimation_Data::vibrato)
            .field("elasticity", &PunchAnimation_Data::elasticity)
            .field("punchType", &PunchAnimation_Data::punchType)
            .field("easeType", &PunchAnimation_Data::easeType);
        PW_STEP_COMMON_FIELDS(PunchAnimation_Data);
    }
};

// Punches its own object's position, rotation or scale. A new punch stops the last one
// where it is and starts from there.
class PunchAnimation : public UIComponentAnimationBase {
public:
    std::vector<PunchAnimation_Data> animationData;

    void CallAnimation(int id) override;

    static void Declare(TypeBuilder<PunchAnimation>& t) {
        t.base<UIComponentAnimationBase>().field("animationData", &PunchAnimation::animationData);
    }
};

}  // namespace pw
