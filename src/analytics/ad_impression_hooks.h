#pragma once
// Hooks for listening to ad impressions on behalf of two services. No ad network of this
// game reports impressions, so they keep nothing and never call back.
#include <functional>
#include <string>

namespace pw {

using ImpressionCallback = std::function<void(const std::string&)>;

struct GAMopubIntegration {
    static void ListenForImpressions(const ImpressionCallback&) {}
};

struct TenjinMopubIntegration {
    static void ListenForImpressions(const ImpressionCallback&) {}
};

}  // namespace pw
