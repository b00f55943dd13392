/*
 * Sends followers along a cable in a timed group. Awake finds the spline,
 * InstantiateFollowersWithID picks an entry of start data, and the SendFollowers routine creates
 * the followers one by one and hands each the spline. Every call starts a routine of its own, so
 * groups may overlap.
 */
#include "riddles/energy_cables/follow_cable.h"

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_loader.h"
#include "platform/time/routine.h"
#include "riddles/energy_cables/cable_follower.h"

namespace pw {

void FollowCable::Declare(TypeBuilder<FollowCable>& t) {
    t.field("followerStartData", &FollowCable::followerStartData)
        .op("InstantiateFollowersWithID", &FollowCable::InstantiateFollowersWithID)
        .check([](const FollowCable& c, CheckReport& r) {
            if (!c.gameObject()->GetComponent<Spline>()) r.Error("the cable has no Spline");
            for (size_t i = 0; i < c.followerStartData.size(); ++i) {
                const CableFollowerStartData& d = c.followerStartData[i];
                const std::string at = "followerStartData[" + std::to_string(i) + "]: ";
                if (d.followerTemplate.path.empty()) r.Error(at + "no followerTemplate");
                if (d.followersCount < 0 || d.followersCount > 100)
                    r.Error(at + "followersCount must lie in 0..100");
                // Written as a negated comparison so that NaN is reported too; the interval test
                // below does the same.
                if (!(d.duration > 0)) r.Error(at + "duration must be above 0");
                if (!(d.intervalBetweenFollowers >= 0))
                    r.Error(at + "intervalBetweenFollowers must not be negative");
            }
        });
}

void FollowCable::Awake() {
    spline = gameObject()->GetComponent<Spline>();
}

void FollowCable::InstantiateFollowersWithID(int id) {
    if (id < 0 || id >= static_cast<int>(followerStartData.size())) {
        Log::Warning("FollowCable " + gameObject()->name + ": no follower start data " +
                     std::to_string(id));
        return;
    }
    // The entry is passed by value, so the routine keeps its own copy across its waits even if
    // followerStartData changes meanwhile.
    StartCoroutine(SendFollowers(followerStartData[id]));
}

Routine FollowCable::SendFollowers(CableFollowerStartData data) {
    for (int i = 0; i < data.followersCount; ++i) {
        if (GameObject* o = Instantiate(data.followerTemplate.path, transform())) {
            // An object without a CableFollower has nothing to move it along the cable, so it is
            // removed at once.
            if (auto* f = o->GetComponent<CableFollower>())
                f->FollowCable(spline.get(), data.duration, data.forwardDirection);
            else
                Object::Destroy(o);
        }
        // The wait separates starts, not whole runs. With 3 followers, a duration of 1 and an
        // interval of 0.2, they start at about 0, 0.2 and 0.4 seconds and share the cable. A
        // failed creation still uses up its turn.
        co_await Wait::seconds(data.intervalBetweenFollowers);
    }
}

PW_REGISTER_COMPONENT(FollowCable)

}  // namespace pw
