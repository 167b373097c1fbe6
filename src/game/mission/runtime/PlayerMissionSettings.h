#pragma once
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/core/Math.h"
#include "engine/scene/DataAsset.h"
#include "framework/core/assets/IAssetsCollect.h"
#include "game/mission/player/PlayerMover.h"

namespace Kelvo {

/// How the player moves and behaves in a mission, and the stage model it stands on.
class PlayerMissionSettings : public Engine::DataAsset, public Tarnwick::Core::IAssetsCollect {
public:
    static void Describe(Engine::Type<PlayerMissionSettings>& type);

    /// The assets to preload: the stage model when it names one.
    std::vector<Engine::AssetReference> CollectAssets() const override {
        if (stageModel.IsValidKey()) return {stageModel};
        return {};
    }

    Engine::Ref<PlayerMover> movement;
    float drawWeaponDelay = 0.75f;
    float fireShakeMultiplier = 1;
    bool footstepSoundsAreAllowed = true;
    bool cameraBobs = false;
    bool nearbyEnemiesStopPlayerMovement = false;
    bool detectedEnemiesReversePlayerMovement = false;
    Engine::Vector3 wingmen1Position{1.5f, 1.4f, -0.5f};
    Engine::Vector3 wingmen2Position{-1.5f, 1.4f, -0.5f};
    Engine::AssetReference stageModel;
};

}  // namespace Kelvo
