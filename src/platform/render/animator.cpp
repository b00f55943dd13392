/*
 * Runs a state machine whose states each play one clip, and writes the sampled curves to
 * transforms, objects, materials and blend shapes. A step advances the normalised time, applies
 * the pose, raises the events and clip ends it crossed, and then takes at most one transition.
 * Setters only store parameter values; transition conditions read them at the end of a step. Every
 * switch goes through Enter, which bumps a counter, so a step can tell that a listener switched
 * state and stop.
 */
#include "platform/render/animator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/log/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/time/time.h"

namespace pw {

PW_REGISTER_COMPONENT(Animator)

namespace {
// At most four numbers per key; sampled into a fixed buffer, as every frame samples every curve.
struct Sampled {
    std::array<float, 4> v{};
    size_t size = 0;
    float operator[](size_t i) const { return v[i]; }
    bool empty() const { return size == 0; }
};

Sampled FromKey(const AnimationKey& k) {
    Sampled out;
    out.size = std::min<size_t>(k.value.size(), 4);
    for (size_t i = 0; i < out.size; ++i) out.v[i] = k.value[i];
    return out;
}

// Keys must be in ascending time. Outside their range the nearest end key holds; inside, values
// are linear: keys 10 at 0.2 and 30 at 0.6 give 15 at t = 0.3 (f = 0.25).
Sampled SampleKeys(const std::vector<AnimationKey>& keys, float t) {
    if (keys.empty()) return {};
    if (t <= keys.front().time) return FromKey(keys.front());
    if (t >= keys.back().time) return FromKey(keys.back());
    size_t i = 1;
    while (i < keys.size() && keys[i].time < t) ++i;
    const AnimationKey& a = keys[i - 1];
    const AnimationKey& b = keys[i];
    const float span = b.time - a.time;
    const float f = span > 0 ? (t - a.time) / span : 1.0f;
    Sampled out;
    // The key with fewer numbers decides how many are blended, so neither is read past its end.
    out.size = std::min({a.value.size(), b.value.size(), size_t{4}});
    for (size_t k = 0; k < out.size; ++k) out.v[k] = a.value[k] + (b.value[k] - a.value[k]) * f;
    return out;
}

// Components the key doesn't give keep the fallback's value: a two-number position key moves x and
// y and leaves z.
Vector3 V3(const Sampled& v, Vector3 fallback) {
    for (size_t i = 0; i < 3 && i < v.size; ++i) fallback[static_cast<int>(i)] = v[i];
    return fallback;
}
}  // namespace

// Name and type must both match, so asking for a Bool by a Float's name also warns and gives null.
const AnimatorParameter* Animator::Find(std::string_view name, AnimatorParameterType type) const {
    for (auto& p : parameters)
        if (p.name == name && p.type == type) return &p;
    Log::Warning("Animator: parameter '" + std::string(name) + "' does not exist");
    return nullptr;
}
AnimatorParameter* Animator::Find(std::string_view name, AnimatorParameterType type) {
    return const_cast<AnimatorParameter*>(static_cast<const Animator*>(this)->Find(name, type));
}

void Animator::SetTrigger(std::string name) {
    if (auto* p = Find(name, AnimatorParameterType::Trigger)) p->value = 1;
}
void Animator::ResetTrigger(std::string name) {
    if (auto* p = Find(name, AnimatorParameterType::Trigger)) p->value = 0;
}
void Animator::SetBool(std::string_view name, bool v) {
    if (auto* p = Find(name, AnimatorParameterType::Bool)) p->value = v ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
    auto* p = Find(name, AnimatorParameterType::Bool);
    return p && p->value != 0;
}
void Animator::SetFloat(std::string_view name, float v) {
    if (auto* p = Find(name, AnimatorParameterType::Float)) p->value = v;
}
float Animator::GetFloat(std::string_view name) const {
    auto* p = Find(name, AnimatorParameterType::Float);
    return p ? p->value : 0.0f;
}
// All parameter types share one float, so integers beyond 2^24 may be rounded.
void Animator::SetInteger(std::string_view name, int v) {
    if (auto* p = Find(name, AnimatorParameterType::Int)) p->value = static_cast<float>(v);
}
int Animator::GetInteger(std::string_view name) const {
    auto* p = Find(name, AnimatorParameterType::Int);
    return p ? static_cast<int>(p->value) : 0;
}

int Animator::StateIndex(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string_view Animator::currentStateName() const {
    return current_ >= 0 && current_ < static_cast<int>(states.size())
               ? std::string_view(states[current_].name)
               : std::string_view();
}

void Animator::Start() {
    // A state entered by Play before Start is kept.
    if (current_ >= 0 || states.empty()) return;
    int s = defaultState.empty() ? 0 : StateIndex(defaultState);
    if (s < 0) {
        Log::Warning("Animator: no state named '" + defaultState + "'");
        s = 0;
    }
    Enter(s, 0);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const int s = StateIndex(state);
    if (s < 0) {
        Log::Warning("Animator: no state named '" + std::string(state) + "'");
        return;
    }
    // Playing the current state again restarts it without an exit event. The exit event comes
    // before Enter, while the old state is still current.
    if (current_ >= 0 && current_ != s) OnStateExit.Invoke(std::string(currentStateName()));
    Enter(s, normalizedTime);
}

void Animator::Enter(int state, float normalizedTime) {
    // Counted even when the same state is entered again, which current_ alone would not show.
    ++entries_;
    current_ = state;
    time_ = std::max(0.0f, normalizedTime);
    // Applies the new pose at once rather than leaving the old one until the next step.
    Sample();
}

bool Animator::Holds(const AnimatorTransition& t) const {
    if (t.conditions.empty() && !t.hasExitTime) return false;
    // The tolerance absorbs rounding in the summed time. On a looping clip time_ keeps growing, so
    // an exitTime of 0.75 still holds in later loops.
    if (t.hasExitTime && time_ + 1e-6f < t.exitTime) return false;
    for (auto& c : t.conditions) {
        const AnimatorParameter* p = nullptr;
        // Matches by name alone, since a condition carries no type; an unknown name fails the
        // transition without a warning.
        for (auto& q : parameters)
            if (q.name == c.parameter) p = &q;
        if (!p) return false;
        const float v = p->value;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v != 0;
                break;
            case AnimatorConditionMode::IfNot:
                ok = v == 0;
                break;
            case AnimatorConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = v < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                ok = v == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Update() {
    Step(Time::deltaTime());
}

void Animator::Step(float dt) {
    if (current_ < 0) return;
    const AnimatorState& st = states[current_];
    // A length of zero or less plays as one second, which avoids dividing by zero.
    const float length = st.clip.length > 0 ? st.clip.length : 1.0f;
    float stateSpeed = st.speed;
    // A missing parameter reads as 0, so the state then stands still.
    if (!st.speedParameter.empty()) stateSpeed *= GetFloat(st.speedParameter);
    const float before = time_;
    // Seconds become a share of the clip: dt 0.1 at speed 1 and state speed 0.5 on a 2 second clip
    // adds 0.025.
    float after = before + dt * speed * stateSpeed / length;
    if (!st.clip.loop) after = std::min(after, 1.0f);
    // Negative speeds run backwards and stop at 0, even on looping clips; backward steps raise no
    // events or ends.
    time_ = std::max(0.0f, after);
    // By index, not a copy of the name: idle frames must not allocate.
    const int state = current_;
    const std::string& name = states[state].name;
    const uint64_t entry = entries_;
    auto left = [&] { return current_ < 0 || entries_ != entry; };
    // The pose first: what listeners of an event or the end do sees the clip where it is.
    Sample();
    // Events and clip ends crossed in this step, in the order the clip passes them.
    if (time_ > before) {
        if (st.clip.loop) {
            // A huge step on a short loop would raise thousands of ends; a few are enough.
            const float first = std::floor(before);
            const float last = std::min(std::floor(time_ + 1e-6f), first + 64);
            // One pass per loop touched: from 0.9 to 2.2 the passes cover 0.9 to 1, 0 to 1 and 0
            // to 0.2, and the first two raise an end. The cap limits only these callbacks; time_
            // keeps its full advance.
            for (float k = first; k <= last; k += 1) {
                const bool ends = k + 1 <= time_ + 1e-6f;
                if (!RaiseEvents(std::max(before - k, 0.0f), std::min(time_ - k, 1.0f), ends))
                    return;
                if (!ends) break;
                OnClipEnd.Invoke(name);
                if (left()) return;
            }
        } else {
            // A clip resting at 1 has before equal to 1, so its end isn't raised again.
            const bool ends = before < 1.0f && time_ >= 1.0f;
            if (!RaiseEvents(before, time_, ends)) return;
            if (ends) OnClipEnd.Invoke(name);
        }
    }
    if (left()) return;  // a listener switched state
    auto take = [&](const std::vector<AnimatorTransition>& list) {
        for (auto& t : list) {
            if (!Holds(t)) continue;
            const int to = StateIndex(t.to);
            // Triggers are cleared only after the target is found, so a transition to an unknown
            // state doesn't use them up.
            if (to < 0) continue;
            for (auto& c : t.conditions)  // triggers are used up by the transition
                for (auto& p : parameters)
                    if (p.name == c.parameter && p.type == AnimatorParameterType::Trigger)
                        p.value = 0;
            // Raised even when the target is the current state, unlike in Play. Triggers are
            // already cleared, so one set by a listener here stays set for a later step.
            OnStateExit.Invoke(name);
            Enter(to, 0);
            return true;
        }
        return false;
    };
    if (!take(anyStateTransitions)) take(states[current_].transitions);
}

bool Animator::RaiseEvents(float from, float to, bool toEnd) {
    const uint64_t entry = entries_;
    const int state = current_;
    // Sorted by time: data need not list them in order.
    std::vector<size_t> due;
    const std::vector<AnimationEvent>& events = states[state].clip.events;
    for (size_t i = 0; i < events.size(); ++i) {
        const float t = events[i].time;
        // The open upper bound keeps neighbouring steps from raising an event twice: one at 0.3
        // belongs to the step starting at 0.3. At the clip's end no later step would catch an
        // event at 1, so toEnd includes it.
        if (t >= from && (t < to || (toEnd && t >= to))) due.push_back(i);
    }
    std::stable_sort(due.begin(), due.end(),
                     [&](size_t a, size_t b) { return events[a].time < events[b].time; });
    for (size_t i : due) {
        const AnimationEvent& e = states[state].clip.events[i];
        const std::string eventName = e.name;
        e.OnEvent.Invoke();
        // Checked after both calls, as either may switch state; the remaining events of the old
        // state are then dropped.
        if (current_ != state || entries_ != entry) return false;
        OnClipEvent.Invoke(eventName);
        if (current_ != state || entries_ != entry) return false;
    }
    return true;
}

void Animator::Sample() {
    if (current_ < 0) return;
    const AnimationClip& clip = states[current_].clip;
    // Looping time wraps, 2.25 to 0.25; other clips hold their last pose.
    const float t = clip.loop ? time_ - std::floor(time_) : std::min(time_, 1.0f);
    for (const AnimationCurve& c : clip.curves) {
        Transform* target = c.path.empty() ? transform() : transform()->Find(c.path);
        if (!target) continue;
        const Sampled v = SampleKeys(c.keys, t);
        if (v.empty()) continue;
        const std::string_view p = c.property;
        // Values are blended before use, so "active" keys of 0 and 1 switch half way between them.
        if (p == "localPosition")
            target->SetLocalPosition(V3(v, target->localPosition()));
        else if (p == "localEulerAngles")
            target->SetLocalEulerAngles(V3(v, target->localEulerAngles()));
        else if (p == "localScale")
            target->SetLocalScale(V3(v, target->localScale()));
        else if (p == "active")
            target->gameObject()->SetActive(v[0] >= 0.5f);
        else if (p.starts_with("color:") || p.starts_with("float:")) {
            auto* r = target->gameObject()->GetComponent<Renderer>();
            MaterialPtr m = r ? r->material() : nullptr;
            if (!m) continue;
            // Both prefixes, "color:" and "float:", are six characters long.
            const std::string prop(p.substr(6));
            if (p[0] == 'f')
                m->SetFloat(prop, v[0]);
            else {
                // Starts from the current colour, so a three-number key keeps its alpha.
                Color col = m->GetColor(prop);
                float* parts[4] = {&col.r, &col.g, &col.b, &col.a};
                for (size_t i = 0; i < v.size; ++i) *parts[i] = v[i];
                m->SetColor(prop, col);
            }
        } else if (p.starts_with("blendShape:")) {
            auto* r = target->gameObject()->GetComponent<SkinnedMeshRenderer>();
            if (r) r->SetBlendShapeWeight(std::atoi(std::string(p.substr(11)).c_str()), v[0]);
        }
    }
}

}  // namespace pw
