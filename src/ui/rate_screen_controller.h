#pragma once
// A row of stars between a minimum and a maximum, shown as asterisks.
#include <cstdint>

#include "platform/scene/registry.h"
#include "platform/ui/widgets.h"

namespace pw {

class RateScreenController : public Component {
public:
    Handle<Text> screenText;
    int32_t stars = 0;
    int32_t minStars = 1;
    int32_t maxStars = 5;

    void Awake() override;
    void AddStar();
    void RemoveStar();
    void UpdateStarsText();

    static void Declare(TypeBuilder<RateScreenController>& t);
};

}  // namespace pw
