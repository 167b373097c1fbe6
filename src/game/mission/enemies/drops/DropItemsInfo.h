#pragma once
#include <map>
#include <tuple>

#include "engine/core/Math.h"
#include "engine/scene/DataAsset.h"

namespace Engine {
class Material;
}

namespace Kelvo {

class DropItem;

/// One look of the pieces an enemy sheds: the pooled piece, how long it stays, how hard it flies and its trail.
class DropType : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<DropType>& type);

    /// The piece's material glowing in the colour; one material per colour, shared by every enemy that glows so.
    Engine::Ref<Engine::Material> GetMaterialInstance(Engine::Color glowColor);

    /// The piece template; its name is the pool the pieces are rented under.
    Engine::Ref<DropItem> itemSkin;
    /// The pieces' base material; the template's own when none is set.
    Engine::Ref<Engine::Material> material;
    float minDuration = 3;
    float maxDuration = 5;
    /// Pieces stay until their pool takes them back.
    bool permanent = false;
    float minPushForce = 100;
    float maxPushForce = 200;
    float scale = 1;
    float trailDuration = 0.3f;
    Engine::Color trailColor{1, 1, 1, 1};

private:
    Engine::Ref<Engine::Material> BaseMaterial() const;

    std::map<std::tuple<float, float, float, float>, Engine::Ref<Engine::Material>> m_Cache;
};

/// What an enemy kind sheds: pieces on each hit and on its death, more on a death by headshot.
class DropItemsInfo : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<DropItemsInfo>& type);

    Engine::Ref<DropType> dropTypeHit;
    int dropItemsOnHit = 0;
    Engine::Ref<DropType> dropTypeDeath;
    int dropItemsOnDeath = 0;
    int dropItemsOnHeadshotDeath = 0;
};

}  // namespace Kelvo
