#pragma once
#include "engine/scene/Component.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/weapons/reloading/ReloadingMiniGame.h"

namespace Kelvo {

class HandsAnimator;
class PlayerWeapon;

/// Sits on the player's weapon model: it makes the hands that hold the model, keeps the left arm at its offset
/// while the hands animate, and can pin the left hand before the camera while an ability uses it.
class WeaponModel : public Engine::Component {
public:
    static void Describe(Engine::Type<WeaponModel>& type) {
        type.Name("Kelvo::WeaponModel")
            .Base<Engine::Component>()
            .Field("hands", &WeaponModel::m_Hands)
            .Field("leftHandOffset", &WeaponModel::m_LeftHandOffset)
            .Field("handsParent", &WeaponModel::m_HandsParent);
    }
    void Construct(Engine::Ref<GameCamera> camera, Engine::Ref<PlayerController> player,
                   Engine::Ref<ReloadingMiniGame> miniGame);

    void SetHands(Engine::Ref<Engine::GameObject> hands) { m_Hands = std::move(hands); }
    void CreateHandsInstance(Engine::Transform& parent, const Engine::Ref<PlayerWeapon>& weapon);
    void OffsetChanged();
    Engine::Vector3 leftHandOffset() const { return m_LeftHandOffset; }
    void leftHandOffset(Engine::Vector3 value) { m_LeftHandOffset = value; }

    Engine::Ref<Engine::GameObject> handsInstance;
    Engine::Ref<HandsAnimator> handsAnimator;
    /// Keeps the left hand where it is before the camera; assault rifles alone do it.
    bool fixLeftHandPos = false;
    bool isSniperRifle = false;

private:
    void LateUpdate() override;
    void OnDestroy() override;

    Engine::Ref<Engine::GameObject> m_Hands;
    Engine::Vector3 m_LeftHandOffset{0};
    Engine::Ref<Engine::Transform> m_HandsParent;
    Engine::Ref<GameCamera> m_GameCamera;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<ReloadingMiniGame> m_MiniGame;
    Engine::Weak<Engine::Transform> m_Left;
    Engine::Vector3 m_LeftHandPos{0};
    Engine::Vector3 m_LeftHandAnimationOffset{0};
    bool m_LeftHandPosCached = false;
};

}  // namespace Kelvo
