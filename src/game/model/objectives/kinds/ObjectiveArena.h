#pragma once
#include <string>

#include "game/model/objectives/GlobalObjective.h"

// Kinds of the arena.
// TODO(arena): the arena kinds count the arena's games, which come with the arena; until then they count nothing.
namespace Kelvo {

class ObjectiveArenaAttempts : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveArenaAttempts>& type) {
        type.Name("Kelvo::ObjectiveArenaAttempts").Base<Objective>();
    }
    static constexpr const char* id = "arenaAttempts";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveEnterXArenas"; }
};

class ObjectiveArenaBossDefeat : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveArenaBossDefeat>& type) {
        type.Name("Kelvo::ObjectiveArenaBossDefeat").Base<Objective>();
    }
    static constexpr const char* id = "arenaDefeatBoss";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override {
        return targetX() == 1 ? "ID_ObjectiveDefeatArenaBossOnce" : "ID_ObjectiveDefeatArenaBossXtimes";
    }
};

class ObjectiveArenaProgressExactTeamSize : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveArenaProgressExactTeamSize>& type) {
        type.Name("Kelvo::ObjectiveArenaProgressExactTeamSize").Base<Objective>();
    }
    static constexpr const char* id = "arenaProgressExactTeamSize";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override {
        return m_TargetYInt() == 1 ? "ID_ObjectiveProgressArenaOneHeroYtimes"
                                   : "ID_ObjectiveProgressArenaXHeroesYtimes";
    }
};

class ObjectiveArenaWaves : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveArenaWaves>& type) {
        type.Name("Kelvo::ObjectiveArenaWaves").Base<Objective>();
    }
    static constexpr const char* id = "arenaWaves";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveCompleteXWaveInArena"; }
};

class ObjectiveArenaExactWave : public GlobalObjective {
public:
    static void Describe(Engine::Type<ObjectiveArenaExactWave>& type) {
        type.Name("Kelvo::ObjectiveArenaExactWave").Base<GlobalObjective>();
    }
    static constexpr const char* id = "arenaExactWave";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveCompleteWaveXArena"; }
};

}  // namespace Kelvo
