#pragma once
// A cable made with a spline: sends groups of followers along it to show energy flowing.
#include <vector>

#include "platform/render/spline.h"
#include "platform/scene/field_codec.h"
#include "platform/scene/registry.h"

namespace pw {

struct CableFollowerStartData {
    int followersCount = 3;
    float duration = 1;  // seconds a follower needs for the whole cable
    float intervalBetweenFollowers = 0.2f;
    bool forwardDirection = true;
    AssetPath followerTemplate;  // carries a CableFollower

    static void Declare(RecordBuilder<CableFollowerStartData>& r) {
        r.field("followersCount", &CableFollowerStartData::followersCount)
            .field("duration", &CableFollowerStartData::duration)
            .field("intervalBetweenFollowers", &CableFollowerStartData::intervalBetweenFollowers)
            .field("forwardDirection", &CableFollowerStartData::forwardDirection)
            .field("followerTemplate", &CableFollowerStartData::followerTemplate);
    }
};

class FollowCable : public Component {
public:
    Handle<Spline> spline;  // the one on this object, found at creation
    std::vector<CableFollowerStartData> followerStartData;

    // Sends the followers of start data `id`, one every interval; an id out of range logs a
    // warning and sends none.
    void InstantiateFollowersWithID(int id);

    void Awake() override;
    static void Declare(TypeBuilder<FollowCable>& t);

private:
    Routine SendFollowers(CableFollowerStartData data);
};

}  // namespace pw
