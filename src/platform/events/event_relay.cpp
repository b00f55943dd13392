#include "platform/events/event_relay.h"

namespace pw {
PW_REGISTER_COMPONENT(EventRelay)
}  // namespace pw
