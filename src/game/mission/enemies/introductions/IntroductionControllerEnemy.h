#pragma once
#include "engine/tasks/Disposable.h"
#include "game/mission/enemies/introductions/IntroductionController.h"

namespace Engine {
class SceneCamera;
}

namespace Kelvo {

class IGameEntity;
class IIntroducible;
class MissionStartedEvent;
class PauseManager;
class ZombieSpawner;

/// Introduces a new kind of enemy as it spawns: the first spawned enemy that needs it becomes immortal, waits a
/// little and until the player sees it whole, and is then flown to. Kinds that spawn meanwhile wait for a later
/// spawn of theirs.
class IntroductionControllerEnemy : public IntroductionController {
public:
    static void Describe(Engine::Type<IntroductionControllerEnemy>& type);
    void Construct(Engine::Optional<Engine::Ref<PauseManager>> pauseManager);

    Engine::Task<> InitAsync() override;
    void Dispose() override;
    /// While set, no enemy introduction starts: another overlay is shown.
    void DelayIntroductionStart(bool delay) { m_DelayIntroductionStart = delay; }
    const Engine::Ref<IIntroducible>& entityToIntroduce() const { return m_EntityToIntroduce; }
    void OnEntitySpawned(const Engine::Ref<IGameEntity>& entity);

    /// Sphere casts from the camera up the middle of the body: false when anything but a shield is in the way.
    static bool IsAlienFullyVisible(const IIntroducible& entity, const Engine::SceneCamera& camera);

protected:
    void DoUpdate() override;
    void OnEffectEnded() override;

private:
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    bool ReadyToStart() const;
    bool InView() const;
    void Unsubscribe();

    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    Engine::Ref<PauseManager> m_PauseManager;
    Engine::Ref<IIntroducible> m_EntityToIntroduce;
    float m_DelayBeforeIntroduction = 0;
    bool m_DelayIntroductionStart = false;
};

}  // namespace Kelvo
