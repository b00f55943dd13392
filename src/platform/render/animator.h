#pragma once
// The animator: named states, each playing a clip (data: curves of transform and material
// properties over normalised time 0..1), switched by transitions on parameters (triggers,
// bools, floats, ints) and exit times. Stepped in Update.
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/record_event.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_event.h"

namespace pw {

struct AnimationKey {
    float time = 0;            // normalised, 0..1
    std::vector<float> value;  // 1 to 4 numbers, as the property needs
    static void Declare(RecordBuilder<AnimationKey>& r) {
        r.field("time", &AnimationKey::time).field("value", &AnimationKey::value);
    }
};

// property: "localPosition", "localEulerAngles", "localScale", "active" (>= 0.5 is on),
// "color:<name>" or "float:<name>" of the renderer's own material, "blendShape:<index>".
// path: a child by slash-separated names ("" is the animator's own object).
struct AnimationCurve {
    std::string path;
    std::string property;
    std::vector<AnimationKey> keys;
    static void Declare(RecordBuilder<AnimationCurve>& r) {
        r.field("path", &AnimationCurve::path)
            .field("property", &AnimationCurve::property)
            .field("keys", &AnimationCurve::keys);
    }
};

// Raised once each time the clip's time passes `time` (normalised like the keys; on looping
// clips once per loop): first its own calls, then the animator's OnClipEvent with `name`.
struct AnimationEvent {
    float time = 0;
    std::string name;
    RecordEvent OnEvent;
    static void Declare(RecordBuilder<AnimationEvent>& r) {
        r.field("time", &AnimationEvent::time)
            .field("name", &AnimationEvent::name)
            .field("OnEvent", &AnimationEvent::OnEvent);
    }
};

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;
    static void Declare(RecordBuilder<AnimationClip>& r) {
        r.field("name", &AnimationClip::name)
            .field("length", &AnimationClip::length)
            .field("loop", &AnimationClip::loop)
            .field("curves", &AnimationClip::curves)
            .field("events", &AnimationClip::events);
    }
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
template <>
struct EnumNames<AnimatorConditionMode> {
    static constexpr std::pair<std::string_view, AnimatorConditionMode> values[] = {
        {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
    static void Declare(RecordBuilder<AnimatorCondition>& r) {
        r.field("parameter", &AnimatorCondition::parameter)
            .field("mode", &AnimatorCondition::mode)
            .field("threshold", &AnimatorCondition::threshold);
    }
};

// Taken when every condition holds and, with hasExitTime, the state's normalised time has
// reached exitTime. A transition with neither is never taken.
struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    static void Declare(RecordBuilder<AnimatorTransition>& r) {
        r.field("to", &AnimatorTransition::to)
            .field("conditions", &AnimatorTransition::conditions)
            .field("hasExitTime", &AnimatorTransition::hasExitTime)
            .field("exitTime", &AnimatorTransition::exitTime);
    }
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1;
    // A Float parameter multiplying `speed` ("" for none), so code can slow one state down.
    std::string speedParameter;
    std::vector<AnimatorTransition> transitions;
    static void Declare(RecordBuilder<AnimatorState>& r) {
        r.field("name", &AnimatorState::name)
            .field("clip", &AnimatorState::clip)
            .field("speed", &AnimatorState::speed)
            .field("speedParameter", &AnimatorState::speedParameter)
            .field("transitions", &AnimatorState::transitions);
    }
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
template <>
struct EnumNames<AnimatorParameterType> {
    static constexpr std::pair<std::string_view, AnimatorParameterType> values[] = {
        {"Float", AnimatorParameterType::Float},
        {"Int", AnimatorParameterType::Int},
        {"Bool", AnimatorParameterType::Bool},
        {"Trigger", AnimatorParameterType::Trigger}};
};

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float value = 0;  // the start value (bools and triggers: non-zero is set)
    static void Declare(RecordBuilder<AnimatorParameter>& r) {
        r.field("name", &AnimatorParameter::name)
            .field("type", &AnimatorParameter::type)
            .field("value", &AnimatorParameter::value);
    }
};

class Animator : public Component {
public:
    std::vector<AnimatorState> states;
    std::string defaultState;  // "" is the first state
    std::vector<AnimatorParameter> parameters;
    // Checked before the current state's own transitions.
    std::vector<AnimatorTransition> anyStateTransitions;
    float speed = 1;
    // The state's name, as it is left.
    SceneEvent<std::string> OnStateExit;
    // The state's name, each time its clip reaches its end (every loop for looping clips).
    SceneEvent<std::string> OnClipEnd;
    // A clip event's name, as the clip passes it (after the event's own calls).
    SceneEvent<std::string> OnClipEvent;

    // Unknown names log a warning and change nothing.
    void SetTrigger(std::string name);
    void ResetTrigger(std::string name);
    void SetBool(std::string_view name, bool v);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float v);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int v);
    int GetInteger(std::string_view name) const;
    void SetSpeed(float s) { speed = s; }

    // Switches to the state at normalised time t (leaving the current one).
    void Play(std::string_view state, float normalizedTime = 0);
    void PlayState(std::string state) { Play(state, 0); }
    std::string_view currentStateName() const;
    // Grows past 1 on looping clips (1.5 is half way through the second loop).
    float normalizedTime() const { return time_; }
    bool IsInState(std::string_view name) const { return currentStateName() == name; }

    void Start() override;
    void Update() override;
    // Advances by dt seconds (Update passes the frame time).
    void Step(float dt);

    static void Declare(TypeBuilder<Animator>& t) {
        t.field("states", &Animator::states)
            .field("defaultState", &Animator::defaultState)
            .field("parameters", &Animator::parameters)
            .field("anyStateTransitions", &Animator::anyStateTransitions)
            .field("speed", &Animator::speed)
            .event("OnStateExit", &Animator::OnStateExit)
            .event("OnClipEnd", &Animator::OnClipEnd)
            .event("OnClipEvent", &Animator::OnClipEvent)
            .op("SetTrigger", &Animator::SetTrigger)
            .op("ResetTrigger", &Animator::ResetTrigger)
            .op("SetSpeed", &Animator::SetSpeed)
            .op("Play", &Animator::PlayState);
    }

private:
    AnimatorParameter* Find(std::string_view name, AnimatorParameterType type);
    const AnimatorParameter* Find(std::string_view name, AnimatorParameterType type) const;
    int StateIndex(std::string_view name) const;
    bool Holds(const AnimatorTransition& t) const;
    void Enter(int state, float normalizedTime);
    void Sample();
    // Raises the clip events in [from, to) of the current state's time; false when a
    // listener left the state meanwhile.
    bool RaiseEvents(float from, float to, bool toEnd);
    int current_ = -1;
    float time_ = 0;
    uint64_t entries_ = 0;  // counts state entries, so callbacks can tell a state was left
};

}  // namespace pw
