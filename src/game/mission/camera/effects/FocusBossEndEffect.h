#pragma once
#include "engine/scene/Component.h"
#include "game/mission/hud/InGameEffect.h"

namespace Kelvo {

class LastKillCameraRotate;
class Zombie;
class ZombieSpawner;

/// The end effect of a boss mission: the rotating kill camera once on the mission's first boss. It ends when the
/// camera first tells the queue it is done; the camera then stays where it stopped.
class FocusBossEndEffect : public Engine::Component, public IInGameEffect {
public:
    static void Describe(Engine::Type<FocusBossEndEffect>& type);
    void Construct(Engine::Ref<ZombieSpawner> zombieSpawner);

    bool isPlaying() const override { return m_IsPlaying; }
    void StartPlaying() override;
    void StopPlaying() override;
    KELVO_IN_GAME_EFFECT_EVENTS

    const Engine::Ref<Zombie>& boss() const { return m_Boss; }

private:
    void OnDestroy() override;
    void OnSpawned(const Engine::Ref<Zombie>& enemy);

    Engine::Ref<LastKillCameraRotate> m_SubEffect;
    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    bool m_WasPlayingBefore = false;
    Engine::Ref<Zombie> m_Boss;
    bool m_IsPlaying = false;
};

}  // namespace Kelvo
