/*
 * Collects checks in one process-wide list and runs them in the order they were registered,
 * joining their errors.
 */
#include "platform/resources/asset_checks.h"

namespace pw {
namespace {
// Being local to the function, the list is built on first use, even when Register runs during
// static initialization.
std::vector<std::pair<std::string, AssetChecks::Check>>& Checks() {
    static std::vector<std::pair<std::string, AssetChecks::Check>> checks;
    return checks;
}
}  // namespace

bool AssetChecks::Register(std::string name, Check check) {
    Checks().emplace_back(std::move(name), std::move(check));
    return true;
}

std::vector<LoadError> AssetChecks::RunAll(const AssetCheckInput& input) {
    std::vector<LoadError> all;
    for (auto& [name, check] : Checks()) {
        auto errors = check(input);
        all.insert(all.end(), errors.begin(), errors.end());
    }
    return all;
}

}  // namespace pw
