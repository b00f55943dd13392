#pragma once
// LabirynthPoint: one point of a labyrinth board's grid. A collider on its object takes the
// finger's ray; its look while part of a path is whatever the scene binds to OnUsed.
#include "platform/scene/registry.h"

namespace pw {

enum class LabirynthPointType { start = 0, mid = 1, end = 2 };
template <>
struct EnumNames<LabirynthPointType> {
    static constexpr std::pair<std::string_view, LabirynthPointType> values[] = {
        {"start", LabirynthPointType::start},
        {"mid", LabirynthPointType::mid},
        {"end", LabirynthPointType::end}};
};

class LabirynthPoint : public Component {
public:
    LabirynthPointType pointType = LabirynthPointType::mid;
    // Its cell in the board's grid: labirynthPoints[row].screenDotsRow[col].
    int row = 0;
    int col = 0;
    SceneEvent<> OnUsed;
    SceneEvent<> OnNotUsed;
    bool used = false;

    bool Used() const { return used; }
    // Raises OnUsed or OnNotUsed only when the value changes.
    void SetUsed(bool value);

    static void Declare(TypeBuilder<LabirynthPoint>& t);
};

}  // namespace pw
