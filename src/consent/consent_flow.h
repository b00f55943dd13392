#pragma once
// The consent answer of this run, and what it switches: one acceptance starts ads and
// attribution once, however many ways it arrives (the plug-in's poll, the game's own
// panel); a withdrawal ends it, and a later agreement starts them again.
#include "platform/scene/engine.h"

namespace pw {

class ConsentFlow final : public EngineService {
public:
    explicit ConsentFlow(Engine&) {}
    static ConsentFlow& Get() { return Engine::Current().Service<ConsentFlow>(); }

    // Consent given: with `personalised` the ads start personalised and attribution opts in;
    // without, the ads start non-personalised and attribution stays off. Repeats do nothing.
    void Accept(bool personalised);
    // Consent withdrawn: ads lose their personalised ads, attribution opts out, and the
    // plug-in forgets its answer.
    void Withdraw();
    bool accepted() const { return accepted_; }
    int acceptances() const { return acceptances_; }

private:
    bool accepted_ = false;
    int acceptances_ = 0;
};

}  // namespace pw
