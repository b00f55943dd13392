// Links the consent flow into the level flow: the first check shows the plug-in's form and
// starts the one consent handler of the run.
#include "consent/eu_consent.h"
#include "consent/zarnox_consent_handler.h"
#include "levels/level_flow_links.h"

namespace pw {
namespace {

class ConsentCheck final : public IConsentCheck {
public:
    void showConsentFirstTime() override {
        EU_consent::showConsentFirstTime();
        ZarnoxConsentHandler::instance();
    }
};

[[maybe_unused]] const bool linked = [] {
    LevelFlowLinks::consent = []() -> IConsentCheck* {
        static ConsentCheck check;
        return &check;
    };
    return true;
}();

}  // namespace
}  // namespace pw
