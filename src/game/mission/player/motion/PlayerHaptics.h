/*
 * A component that ties a weapon's hits to the player's vibration setting. The player controller
 * is a described field, the settings come through Construct, and the weapon is picked up only at
 * the mission start.
 */
#pragma once
#include "engine/scene/Component.h"
#include "engine/tasks/Disposable.h"
#include "framework/core/events/EventAggregator.h"
#include "game/mission/weapons/WeaponBase.h"

namespace Kelvo {

class MissionStartedEvent;
class PlayerController;
class SettingsManager;

/// A small vibration when a sniper's shot takes a head, while the player aims himself and allows vibrations.
class PlayerHaptics : public Engine::Component {
public:
    static void Describe(Engine::Type<PlayerHaptics>& type) {
        type.Name("Kelvo::PlayerHaptics")
            .Base<Engine::Component>()
            .Field("playerController", &PlayerHaptics::m_PlayerController);
    }
    void Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                   Engine::Ref<SettingsManager> settingsManager);

private:
    void OnDestroy() override;
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    void OnEntitiesHit(const WeaponBase::HitTable& hits);

    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<SettingsManager> m_SettingsManager;
    // Kept so that OnDestroy takes the handler off the very weapon it was added to, even if the
    // player carries another by then.
    Engine::Ref<WeaponBase> m_Weapon;
    Engine::Disposable m_MissionStartedEvent;
};

}  // namespace Kelvo
