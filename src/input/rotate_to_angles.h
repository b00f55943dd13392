#pragma once
// RotateToAngles: counts a wheel's quarter turns from a start angle and reports progress
// towards target counts.
#include <string_view>
#include <utility>
#include <vector>

#include "motion/record_list.h"
#include "platform/scene/registry.h"

namespace pw {

enum class ActiveAxis { x = 0, y = 1, z = 2 };
template <>
struct EnumNames<ActiveAxis> {
    static constexpr std::pair<std::string_view, ActiveAxis> values[] = {
        {"x", ActiveAxis::x}, {"y", ActiveAxis::y}, {"z", ActiveAxis::z}};
};

struct RotateToAnglesTargetQuarters {
    int targetQuarters = 1;
    SceneEvent<> OnTargetAchieved;
    static void Declare(RecordBuilder<RotateToAnglesTargetQuarters>& r) {
        r.field("targetQuarters", &RotateToAnglesTargetQuarters::targetQuarters)
            .field("OnTargetAchieved", &RotateToAnglesTargetQuarters::OnTargetAchieved);
    }
};

class RotateToAngles : public Component {
public:
    ActiveAxis activeAxis = ActiveAxis::z;
    float totalAngle = 0;  // degrees turned from the start angle, signed
    Handle<Transform> wheel;
    RecordList<RotateToAnglesTargetQuarters> rotateToAnglesTargetQuarters;
    float startAngle = 0;
    float progress = 0;
    int quarterTurns = 0;
    SceneEvent<float> OnProgressChanged;

    float Progress() const { return progress; }
    // Raises OnProgressChanged unless the value is about the same.
    void SetProgress(float value);
    int QuarterTurns() const { return quarterTurns; }
    // Raises OnTargetAchieved of every entry with this count.
    void SetQuarterTurns(int value);
    // Counts from the wheel's angle now; the quarter turns so far stay.
    void SetStartAngle();

    void Start() override;
    void Update() override;
    static void Declare(TypeBuilder<RotateToAngles>& t);

private:
    float WheelAngle() const;
    std::vector<int> targets_;
};

}  // namespace pw
