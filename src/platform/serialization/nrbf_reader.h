#pragma once
// Parses one complete MS-NRBF message into its objects. Anything that is not a well-formed
// message is rejected with a reason; nothing in the input can make the reader allocate
// without bound or recurse without bound.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/serialization/nrbf_message.h"

namespace pw::nrbf {

struct ReadLimits {
    int maxDepth = 64;                 // objects nested inline inside each other
    std::size_t maxValues = 1u << 20;  // members and array elements in the whole message
};

struct ParseResult {
    std::optional<Message> message;
    std::string error;  // "at byte N: reason" when message is empty

    explicit operator bool() const { return message.has_value(); }
};

// Reads the header, every record up to the message end and nothing after it. Member
// references must resolve to an object of the message, the root must exist.
ParseResult ParseMessage(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {});

}  // namespace pw::nrbf
