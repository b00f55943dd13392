#pragma once
// Layer names and numbers (0..31).
#include <optional>
#include <string>
#include <string_view>

namespace pw {

class Layers {
public:
    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static void SetName(int layer, std::string name);
};

}  // namespace pw
