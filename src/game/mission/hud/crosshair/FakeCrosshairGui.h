#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/model/records/core/Enums.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Kelvo {

class FakeCrosshairGuiRecord;
class GameCamera;
class PlayerController;
class WeaponController;
class WeaponFireSetup;

/// The crosshair in the middle of the HUD: the drawing of the hero's weapon type, shown while the weapon aims with
/// a cross, spread by each shot and hidden while the player is stunned.
class FakeCrosshairGui : public Engine::Component {
public:
    /// A drawing and the weapon types it serves.
    struct CrosshairWeaponTypeHolder {
        static void Describe(Engine::Type<CrosshairWeaponTypeHolder>& type);
        WeaponType weaponType = WeaponType::None;
        Engine::Ref<FakeCrosshairGuiRecord> fakeCrosshair;
    };

    static void Describe(Engine::Type<FakeCrosshairGui>& type);
    void Construct(Engine::Ref<PlayerController> playerController);

    void FirstInitialize();
    void Initialize();
    void BeforeHide();
    void SetStunned(bool stunned, float duration) { SetLook(stunned, duration); }
    void SetLook(bool stunned, float duration);
    /// The first drawing that serves the type; the first of all when none does.
    Engine::Ref<FakeCrosshairGuiRecord> GetCrossHair(WeaponType weaponType) const;
    void SetFireIndicator(bool state);
    void UpdateSecondaryCrosshairPosition(GameCamera& camera, const Engine::Vector3& rotationSpringChange);
    const Engine::Ref<FakeCrosshairGuiRecord>& activeCrosshair() const { return m_ActiveCrossHair; }

private:
    void Update() override;
    void OnDestroy() override { BeforeHide(); }
    void OnAmmoChanged(int32_t currentAmmo, int32_t magazineSize);
    bool SecondaryCrosshairEnabled() const;

    Engine::Ref<Engine::GameObject> m_Parent;
    Engine::Ref<Engine::CanvasGroup> m_ObjectCanvasGroup;
    std::vector<CrosshairWeaponTypeHolder> m_Crosshairs;
    Engine::Ref<Engine::RectTransform> m_SecondaryCrosshair;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<WeaponController> m_WeaponController;
    Engine::Ref<FakeCrosshairGuiRecord> m_ActiveCrossHair;
    Engine::Ref<WeaponFireSetup> m_WeaponFireSetup;
    Engine::Ref<Engine::RectTransform> m_WindowRect;
    float m_InactiveTime = -1;
    bool m_ConnectedEvents = false;
    Engine::Tween m_Tween;
};

}  // namespace Kelvo
