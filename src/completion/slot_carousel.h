#pragma once
// A slot item that came off the 3D carousel: the two relays (the same component under
// two names) let the slot group's scene events send it back onto the ring.
#include "ui/scroll_view_3d.h"

namespace pw {

class SlotTargetMenager : public CarouselRelay {
public:
    static void Declare(TypeBuilder<SlotTargetMenager>& t) { t.base<CarouselRelay>(); }
};

class SlotTargetCircle3DMenager : public CarouselRelay {
public:
    static void Declare(TypeBuilder<SlotTargetCircle3DMenager>& t) { t.base<CarouselRelay>(); }
};

}  // namespace pw
