/*
 * Turns finger movement into lines and lets a path checker decide what becomes of them. Update
 * opens a record per accepted finger and rebuilds its line from the finger's snapshots;
 * HandleFingerUp has the finished line judged. An accepted line leaves the records and stays in
 * the scene, while a rejected one gets finger id 0 and is faded and destroyed by later updates.
 */
#include "riddles/drawn_path/trail_draw_path.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_loader.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"
#include "riddles/drawn_path/drawn_path_rules.h"

namespace pw {

void TrailDrawPath::Declare(TypeBuilder<TrailDrawPath>& t) {
    t.field("Use", &TrailDrawPath::Use)
        .field("ScreenDepth", &TrailDrawPath::ScreenDepth)
        .field("LineTemplate", &TrailDrawPath::LineTemplate)
        .field("MaxTrails", &TrailDrawPath::MaxTrails)
        .field("FadeTime", &TrailDrawPath::FadeTime)
        .field("StartColor", &TrailDrawPath::StartColor)
        .field("EndColor", &TrailDrawPath::EndColor)
        .field("canDraw", &TrailDrawPath::canDraw)
        .field("pathFollower", &TrailDrawPath::pathFollower)
        .field("moveScaleTrailData", &TrailDrawPath::moveScaleTrailData)
        .event("onDrawStartEvent", &TrailDrawPath::onDrawStartEvent)
        .op("MoveAndScaleCurrentLine", &TrailDrawPath::MoveAndScaleCurrentLine)
        .op("SetCanDraw", &TrailDrawPath::SetCanDraw)
        .op("RemoveAllFingers", &TrailDrawPath::RemoveAllFingers)
        .check([](const TrailDrawPath& d, CheckReport& r) {
            if (!d.pathFollower) r.Error("pathFollower is not set: no line could ever be judged");
            if (d.LineTemplate.empty()) r.Error("LineTemplate is not set: nothing can be drawn");
            if (!(d.ScreenDepth > 0)) r.Error("ScreenDepth must be above 0");
        });
}

void TrailDrawPath::Awake() {
    Use.UpdateRequiredSelectable(gameObject());
}

void TrailDrawPath::OnEnable() {
    fingerUp_ = Input::Get().fingerUp.Subscribe([this](Finger* f) { HandleFingerUp(f); });
}

void TrailDrawPath::OnDisable() {
    fingerUp_ = {};
}

void TrailDrawPath::OnDestroy() {
    Tweens::Kill(TweenId(this));
}

// Lifted records share the id 0, so 0 must never match one of them.
TrailDrawPath::FingerData* TrailDrawPath::RecordOf(uint64_t finger) {
    for (FingerData& d : fingerDatas)
        if (finger != 0 && d.finger == finger) return &d;
    return nullptr;
}

void TrailDrawPath::Update() {
    // Forgets refused fingers that vanished without a lift being reported.
    std::erase_if(refused_, [](uint64_t id) { return !Input::Get().FindFinger(id); });
    if (canDraw) {
        for (Finger* f : Use.UpdateAndGetFingers(true)) {
            // A finger gets one attempt per press. Without the refused list, a finger turned away
            // would raise the start event each frame and begin a line midway once room appeared.
            if (RecordOf(f->id) ||
                std::find(refused_.begin(), refused_.end(), f->id) != refused_.end())
                continue;
            onDrawStartEvent.Invoke();
            // Fading lines still count: with MaxTrails 2, one line being drawn and one fading
            // leave no room for a third.
            const bool room = MaxTrails < 0 || static_cast<int>(fingerDatas.size()) < MaxTrails;
            GameObject* o = room && !LineTemplate.empty()
                                ? Instantiate(LineTemplate.path, transform())
                                : nullptr;
            LineRenderer* line = o ? o->GetComponent<LineRenderer>() : nullptr;
            if (!line) {
                if (o) Object::Destroy(o);
                refused_.push_back(f->id);
                continue;
            }
            line->useWorldSpace = true;
            line->positions.clear();
            o->SetActive(true);
            currentLine = line;
            fingerDatas.push_back({f->id, line, 0, line->startWidth});
        }
    }
    // Runs even when canDraw is false, so open lines go on and rejected ones finish fading. It
    // goes backwards because erasing entry 1 of 3 moves entry 2 into its position, and that one
    // has already been handled.
    for (int i = static_cast<int>(fingerDatas.size()) - 1; i >= 0; --i) {
        FingerData& d = fingerDatas[i];
        LineRenderer* line = d.Line.get();
        // The line was destroyed, by Release or elsewhere, so its record goes too.
        if (!line) {
            fingerDatas.erase(fingerDatas.begin() + i);
            continue;
        }
        UpdateLine(d, d.finger ? Input::Get().FindFinger(d.finger) : nullptr, line);
        if (d.finger == 0 && d.Age >= FadeTime) {
            Object::Destroy(line->gameObject());
            fingerDatas.erase(fingerDatas.begin() + i);
        }
    }
}

void TrailDrawPath::UpdateLine(FingerData& data, const Finger* finger, LineRenderer* line) {
    if (data.finger != 0 && finger) {
        const Camera* camera = Camera::main();
        std::vector<Vector3> points;
        points.reserve(finger->snapshots.size());
        // The screen point is projected ScreenDepth away from the camera; without a main camera
        // the raw screen coordinates are used.
        for (Vector2 s : finger->snapshots)
            points.push_back(camera ? camera->ScreenToWorldPoint({s.x, s.y, ScreenDepth})
                                    : Vector3{s.x, s.y, 0});
        line->SetPositions(std::move(points));
        line->startColor = StartColor;
        line->endColor = EndColor;
        return;
    }
    if (data.finger != 0) return;  // its finger is gone without a lift seen: keep as drawn
    data.Age += Time::deltaTime();
    // From the set colours each frame, so the fade does not compound.
    line->startColor = StartColor;
    line->endColor = EndColor;
    // With a set alpha of 0.8, FadeTime 2 and Age 0.5, the result is 0.8 * 0.75 = 0.6.
    line->startColor.a = riddles::FadedAlpha(StartColor.a, data.Age, FadeTime);
    line->endColor.a = riddles::FadedAlpha(EndColor.a, data.Age, FadeTime);
}

void TrailDrawPath::HandleFingerUp(Finger* finger) {
    if (!finger) return;
    // Lifting ends the refusal, so the next touch may try again.
    std::erase(refused_, finger->id);
    FingerData* d = RecordOf(finger->id);
    if (!d) return;
    LineRenderer* line = d->Line.get();
    if (!line) return;
    // The lift's own position belongs to the line.
    UpdateLine(*d, finger, line);
    PathFollower* checker = pathFollower.get();
    // The checker may simplify the line's own points, as the line is judged.
    if (checker && checker->CheckIfLineFollowsPath(line->positions)) {
        // The kept line is the one carried on, whatever other fingers drew since.
        currentLine = line;
        // Taken out of the records so that Update neither redraws nor fades the kept line. `d`
        // points into this vector and must not be used afterwards.
        std::erase_if(fingerDatas, [&](const FingerData& f) { return f.Line.get() == line; });
        canDraw = false;
        return;
    }
    Release(*d);
}

// Starts the fade by marking the record as lifted. With no fade time the line is destroyed at
// once, but the emptied record stays until Update erases it.
void TrailDrawPath::Release(FingerData& data) {
    data.finger = 0;
    data.Age = 0;
    if (!(FadeTime > 0)) {
        if (LineRenderer* line = data.Line.get()) Object::Destroy(line->gameObject());
        data.Line.reset();
    }
}

void TrailDrawPath::MoveAndScaleCurrentLine() {
    LineRenderer* line = currentLine.get();
    if (!line) return;
    const TrailRendererMoveScaleData m = moveScaleTrailData;
    std::vector<Vector3> from = line->positions, to = from;
    for (Vector3& p : to) p = p * m.scaleFactor + m.positionChange;
    // The tween holds a handle, not the pointer, because the line may be destroyed before the
    // tween ends.
    Handle<LineRenderer> target = line;
    Tweens::To<float>([] { return 0.0f; },
                      [target, from, to](float k) {
                          LineRenderer* l = target.get();
                          // A line whose number of points has changed since the start no longer
                          // matches `from` and `to`, so it is left alone.
                          if (!l || l->positions.size() != from.size()) return;
                          for (size_t i = 0; i < from.size(); ++i)
                              l->positions[i] = Vector3::LerpUnclamped(from[i], to[i], k);
                      },
                      1.0f, m.time)
        .SetDelay(m.delay)
        .SetEase(m.easeType)
        .SetId(this);
}

PW_REGISTER_COMPONENT(TrailDrawPath)

}  // namespace pw
