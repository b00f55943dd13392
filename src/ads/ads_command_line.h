#pragma once
// The command line's ad settings: which provider runs and how the simulated network
// answers.
#include <string>

namespace pw {

// mode "none" or "simulated", fill "yes" or "no", watch "full" or "early". Answers false
// (changing nothing) when a value is none of these.
bool ConfigureAdsFromCommandLine(const std::string& mode, const std::string& fill,
                                 const std::string& watch);

}  // namespace pw
