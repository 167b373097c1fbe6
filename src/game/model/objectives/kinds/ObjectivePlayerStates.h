/*
 * Declares objectives whose progress mirrors a value the player already holds, so heroes or levels
 * gained before the objective began count too. Both take their data source through Construct,
 * which must run before InitializeCompletion reads it. The hero kind leans on the event
 * aggregator, the level kind on an event of the player's data.
 */
#pragma once
#include <string>

#include "game/model/objectives/GlobalObjective.h"

// State kinds that read the roster and the player's level.
namespace Kelvo {

class HeroManager;
class HeroUnlockedEvent;
class PlayerDetailManager;

class ObjectiveHeroesUnlocked : public GlobalObjective {
public:
    static void Describe(Engine::Type<ObjectiveHeroesUnlocked>& type) {
        type.Name("Kelvo::ObjectiveHeroesUnlocked").Base<GlobalObjective>();
    }
    static constexpr const char* id = "unlockHeroes";
    void Construct(Engine::Ref<HeroManager> heroManager) { m_HeroManager = std::move(heroManager); }
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveUnlockXHeroes"; }
    // Uses m_HeroManager without a null check, so a valid manager is a precondition.
    void InitializeCompletion() override;

private:
    void OnUnlocked(const Engine::Ref<HeroUnlockedEvent>& event);

    Engine::Ref<HeroManager> m_HeroManager;
};

class ObjectiveTeamLevel : public GlobalObjective {
public:
    static void Describe(Engine::Type<ObjectiveTeamLevel>& type) {
        type.Name("Kelvo::ObjectiveTeamLevel").Base<GlobalObjective>();
    }
    static constexpr const char* id = "teamLevel";
    void Construct(Engine::Ref<PlayerDetailManager> playerDetailManager) {
        m_PlayerDetailManager = std::move(playerDetailManager);
    }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveReachPlayerLevelX"; }
    void InitializeCompletion() override;
    // Overridden to detach from the LevelUp event, which would otherwise keep calling a disposed
    // objective.
    void Dispose() override;

private:
    void CheckLevel();
    // The level passed in is ignored; CheckLevel reads the current one, so progress and data
    // cannot drift apart.
    void OnLevelUp(int32_t level);

    Engine::Ref<PlayerDetailManager> m_PlayerDetailManager;
};

}  // namespace Kelvo
