#pragma once
#include <cstdint>

#include "engine/core/Type.h"

namespace Engine {
class GameObject;
}

namespace Kelvo {

/// The physics layers, layer masks, object tags and navigation areas that the mission code casts, collides,
/// draws and walks by, and the two operations that put objects on layers.
class KelvoLayers {
public:
    static constexpr int default_ = 0;
    static constexpr int transparentFX = 1;
    static constexpr int ignoreRaycast = 2;
    static constexpr int water = 4;
    static constexpr int obstacle = 8;
    static constexpr int player = 9;
    static constexpr int trigger = 10;
    static constexpr int explosive = 11;
    static constexpr int shootableObstacle = 13;
    static constexpr int glass = 26;
    static constexpr int effectOnly = 27;
    static constexpr int ragdoll = 28;
    static constexpr int hud = 29;
    static constexpr int destroyableObjects = 30;
    static constexpr int weapon = 31;

    /// Masks as plain integers.
    struct Mask {
        static constexpr int32_t none = 0;
        static constexpr int32_t default_ = 1;
        static constexpr int32_t obstacle = 256;
        static constexpr int32_t defaultPlusObstacle = 257;
        static constexpr int32_t player = 512;
        static constexpr int32_t explosive = 2048;
        static constexpr int32_t shootableObstacle = 8192;
        static constexpr int32_t allObstacles = 8448;
        static constexpr int32_t glass = 67108864;
        static constexpr int32_t ragdoll = 268435456;
        static constexpr int32_t destroyableObjects = 1073741824;
        static constexpr int32_t shootMask = 1073742081;
        /// Unlike the enumeration's all-shootable masks, this one leaves glass out.
        static constexpr int32_t allShootables = 1073742593;
        static constexpr int32_t renderByMainCamera = 1476395007;
        /// Layer 31 is the sign bit.
        static constexpr int32_t weapon = INT32_MIN;
    };

    /// The same masks for serialised fields.
    enum class Masks : int32_t {
        None = 0,
        Default = 1,
        Obstacle = 256,
        DefaultOrObstacle = 257,
        Player = 512,
        Explosive = 2048,
        ShootableObstacle = 8192,
        AllObstacles = 8448,
        Glass = 67108864,
        Ragdoll = 268435456,
        Destroyable = 1073741824,
        AllShootableByPlayerSide = 1140850945,
        AllShootables = 1140851457,
        Weapon = INT32_MIN,
    };

    struct Tags {
        static constexpr const char* player = "Player";
        static constexpr const char* enemy = "Enemy";
        static constexpr const char* enemyNeck = "EnemyNeck";
        static constexpr const char* enemyHead = "EnemyHead";
        static constexpr const char* ignoreMissiles = "IgnoreMissiles";
        static constexpr const char* shield = "Shield";
        static constexpr const char* untagged = "Untagged";
    };

    struct Area {
        static constexpr int defaultArea = 0;
        static constexpr int jump = 2;
        static constexpr int walkableObstacle = 3;
        static constexpr int fly = 4;
    };

    /// Puts an object, and with `recursive` all its descendants, on a layer; a layer outside 0..31 changes nothing.
    static void Set(Engine::GameObject& object, int layer, bool recursive);
    static bool HasLayer(const Engine::GameObject& object, int32_t layerMask);
};

inline void Describe(Engine::EnumType<KelvoLayers::Masks>& type) {
    KELVO_ENUM_VALUES(type, KelvoLayers::Masks, None, Default, Obstacle, DefaultOrObstacle, Player, Explosive,
                      ShootableObstacle, AllObstacles, Glass, Ragdoll, Destroyable, AllShootableByPlayerSide,
                      AllShootables, Weapon);
}

}  // namespace Kelvo
