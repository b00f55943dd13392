#pragma once
// Tells the arcade's bullets what they touched: the ship, an invader, a bullet or a barrier.
#include "platform/scene/registry.h"

namespace pw {

enum class ObjectType { player = 0, enemy = 1, playerBullet = 2, enemyBullet = 3, barrier = 4 };

template <>
struct EnumNames<ObjectType> {
    static constexpr std::pair<std::string_view, ObjectType> values[] = {
        {"player", ObjectType::player},
        {"enemy", ObjectType::enemy},
        {"playerBullet", ObjectType::playerBullet},
        {"enemyBullet", ObjectType::enemyBullet},
        {"barrier", ObjectType::barrier}};
};

class ArcadeObjectType : public Component {
public:
    // In scene data "objectType": "type" already names the component there.
    ObjectType type = ObjectType::player;
    static void Declare(TypeBuilder<ArcadeObjectType>& t) {
        t.field("objectType", &ArcadeObjectType::type);
    }
};

// An explosion on the cabinet's screen: gone after `lifetime` seconds, so that a long game
// does not pile them up.
class ArcadeExplosion : public Component {
public:
    float lifetime = 0.5f;
    void Update() override;
    static void Declare(TypeBuilder<ArcadeExplosion>& t);

private:
    float age_ = 0;
};

}  // namespace pw
