/*
 * Decides whether a level scene counts as proven and collects the reasons when it does not.
 * ProveLevel takes a proof from the check report if there is one, otherwise falls back to a replay
 * file named after the scene, and in both cases goes on to look for an event call that completes
 * the level. Problems pile up as error texts, so one run can report a missing proof and a missing
 * completion call together.
 */
#include "platform/scene/level_proofs.h"

#include <filesystem>

#include "platform/input/replay.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_checks.h"
#include "platform/scene/scene_event.h"

namespace pw {
namespace {

bool CallsCompletion(const Scene& scene, const LevelProofRules& rules) {
    bool found = false;
    ForEachEventCall(scene, [&](const Component&, const EventCall& call) {
        // The callback cannot stop the walk, so once a match is found the remaining calls just
        // return here.
        if (found || !call.operation || call.operation->name != rules.completionOperation) return;
        auto* target = dynamic_cast<const Component*>(call.target.get());
        const TypeInfo* type = target ? target->typeInfo() : nullptr;
        // Only the name of the target's own type is compared; its base types are not walked.
        if (type && type->name == rules.completionType) found = true;
    });
    return found;
}

}  // namespace

LevelProof ProveLevel(const Scene& scene, const CheckReport& checks, const LevelProofRules& rules) {
    LevelProof proof;
    const std::string& name = scene.name();
    if (!checks.proofs().empty()) {
        // The first proof is enough to quote, and no replay file is looked for then.
        const auto& p = checks.proofs().front();
        proof.how = "solver: " + p.object + ": " + p.component + ": " + p.message;
    } else {
        const std::string file =
            (std::filesystem::path(rules.replaysDir) / (name + ".solve.json")).generic_string();
        // With an error_code a failed lookup counts as "no such file" instead of throwing.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) {
            proof.errors.push_back("level " + name +
                                   " is not proven: no data check proved it solvable and there "
                                   "is no solve replay " +
                                   file);
        } else {
            std::vector<std::string> replayErrors;
            const Replay replay = LoadReplay(file, replayErrors);
            for (auto& e : replayErrors) proof.errors.push_back("solve replay: " + e);
            // A replay that names no scene is accepted.
            if (replayErrors.empty() && !replay.scene.empty() && replay.scene != name)
                proof.errors.push_back("solve replay " + file + " is for scene '" + replay.scene +
                                       "'");
            // Nothing was added to the errors before this branch, so an empty list means the
            // replay itself loaded and matched.
            if (proof.errors.empty()) proof.how = "replay: " + file;
        }
    }
    if (!CallsCompletion(scene, rules))
        proof.errors.push_back("level " + name + " never completes: no scene event calls " +
                               rules.completionType + "." + rules.completionOperation);
    return proof;
}

}  // namespace pw
