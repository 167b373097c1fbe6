#pragma once
#include "game/menu/profile/achievements/Achievement.h"

// The kinds that tally what happens during a mission and add it once, when the mission ends.
namespace Kelvo {

class HeroController;
class MissionEndedEvent;
class MissionStartedEvent;
class PlayerController;
class Zombie;
class ZombieSpawner;

/// The headshots of the player's current weapon, added at every mission's end, even none.
class AchievementHeadshot : public Achievements::Achievement {
public:
    static void Describe(Engine::Type<AchievementHeadshot>& type) {
        type.Name("Kelvo::AchievementHeadshot").Base<Achievements::Achievement>();
    }

protected:
    void Subscribe() override;
};

/// The enemies killed in a mission, won or lost.
class AchievementEliminateZombies : public Achievements::Achievement {
public:
    static void Describe(Engine::Type<AchievementEliminateZombies>& type) {
        type.Name("Kelvo::AchievementEliminateZombies").Base<Achievements::Achievement>();
    }
    void Dispose() override;

protected:
    void Subscribe() override;

private:
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended);
    void OnKilled(const Engine::Ref<Zombie>&) { ++m_Killed; }
    void StopListening();

    /// The running mission's spawner; none between missions.
    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    int32_t m_Killed = 0;
};

/// The abilities the player's hero and his wingmen started in a mission.
class AchievementUseAbilities : public Achievements::Achievement {
public:
    static void Describe(Engine::Type<AchievementUseAbilities>& type) {
        type.Name("Kelvo::AchievementUseAbilities").Base<Achievements::Achievement>();
    }
    void Dispose() override;

protected:
    void Subscribe() override;

private:
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended);
    void OnAbilityStarted(float) { ++m_Usage; }
    /// Listens to, or stops listening to, the ability of the player's hero and of each wingman present.
    void Listen(const Engine::Ref<PlayerController>& player, bool listen);

    Engine::Ref<PlayerController> m_Player;
    int32_t m_Usage = 0;
};

}  // namespace Kelvo
