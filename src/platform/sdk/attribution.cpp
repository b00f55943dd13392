/*
 * Records attribution calls and counts a send for each Connect made while opted in. A new client
 * starts opted out, so OptIn has to come before Connect for it to count.
 */
#include "platform/sdk/attribution.h"

#include "platform/log/log.h"

namespace pw {

void DesktopAttribution::Record(const std::string& call) {
    calls_.push_back(call);
    Log::Info("[Attribution] " + call);
}

void DesktopAttribution::SetApiKey(const std::string& key) {
    hasKey_ = !key.empty();
    Record(hasKey_ ? "key set" : "key empty");
}

void DesktopAttribution::OptIn() {
    optedIn_ = true;
    Record("opt in");
}

void DesktopAttribution::OptOut() {
    optedIn_ = false;
    Record("opt out");
}

void DesktopAttribution::Connect() {
    if (optedIn_) ++sends_;
    Record(optedIn_ ? "connect (sent)" : "connect (nothing sent)");
}

AttributionService::AttributionService(Engine&) : client_(std::make_unique<DesktopAttribution>()) {}

void AttributionService::SetClient(std::unique_ptr<AttributionClient> client) {
    // Null restores a fresh desktop client, so client() can always dereference client_.
    client_ = client ? std::move(client) : std::make_unique<DesktopAttribution>();
}

}  // namespace pw
