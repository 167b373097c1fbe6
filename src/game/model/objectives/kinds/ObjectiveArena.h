/*
 * Declares objectives that progress through arena runs, in two styles. The counting kinds add an
 * amount for each run event, and those fed by run ends share ObjectiveArenaEndBase, which owns the
 * subscription and leaves the counting rule to OnArenaGameEnded. ObjectiveArenaExactWave instead
 * raises its count to a best wave, so it starts from recorded data and not from zero. The id and
 * text overrides supply what differs in naming between the kinds.
 */
#pragma once
#include <string>

#include "game/model/objectives/GlobalObjective.h"

// Kinds of the day's arena, counted from its runs once the server has answered their start or their end.
namespace Kelvo {

// Names are enough here, because the header uses these types only by reference or inside
// Engine::Ref; the code that reads their fields is in the .cpp.
class CreateArenaGameAction;
class EndArenaGameAction;
class KelvoAnalyticsManager;

/// The arena kinds that count the ends of runs.
class ObjectiveArenaEndBase : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveArenaEndBase>& type) {
        type.Name("Kelvo::ObjectiveArenaEndBase").Base<Objective>();
    }
    // An override has to call this one, as ObjectiveArenaProgressExactTeamSize does, or its
    // OnArenaGameEnded gets no runs.
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;
    bool hasShortcut() const override { return true; }

protected:
    // Called once for each run end, never with a null action. The implementation calls Increment
    // itself, and returning without it leaves the progress unchanged.
    virtual void OnArenaGameEnded(const EndArenaGameAction& ended) = 0;
};

// Counts run creations, so a run adds its one attempt at the start, however it ends later. It
// derives from Objective directly because it needs no end action.
class ObjectiveArenaAttempts : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveArenaAttempts>& type) {
        type.Name("Kelvo::ObjectiveArenaAttempts").Base<Objective>();
    }
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;
    static constexpr const char* id = "arenaAttempts";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveEnterXArenas"; }
};

class ObjectiveArenaBossDefeat : public ObjectiveArenaEndBase {
public:
    static void Describe(Engine::Type<ObjectiveArenaBossDefeat>& type) {
        type.Name("Kelvo::ObjectiveArenaBossDefeat").Base<ObjectiveArenaEndBase>();
    }
    static constexpr const char* id = "arenaDefeatBoss";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override {
        // A target of 1 takes the "Once" text; any other target, such as 3, takes the text for
        // several times.
        return targetX() == 1 ? "ID_ObjectiveDefeatArenaBossOnce" : "ID_ObjectiveDefeatArenaBossXtimes";
    }

protected:
    void OnArenaGameEnded(const EndArenaGameAction& ended) override;
};

// Counts runs, not waves: a run that made progress with a large enough team adds 1, whether it
// gained one wave or five. The X target is the number of such runs' counter, while the team size
// is kept apart in m_TargetTeamSize.
class ObjectiveArenaProgressExactTeamSize : public ObjectiveArenaEndBase {
public:
    static void Describe(Engine::Type<ObjectiveArenaProgressExactTeamSize>& type) {
        type.Name("Kelvo::ObjectiveArenaProgressExactTeamSize").Base<ObjectiveArenaEndBase>();
    }
    static constexpr const char* id = "arenaProgressExactTeamSize";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override {
        return m_TargetYInt() == 1 ? "ID_ObjectiveProgressArenaOneHeroYtimes"
                                   : "ID_ObjectiveProgressArenaXHeroesYtimes";
    }
    // Extends the base Init only to store the team size, which OnArenaGameEnded compares with each
    // run's team.
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;

protected:
    void OnArenaGameEnded(const EndArenaGameAction& ended) override;

private:
    /// The fewest heroes a run's team needs to count, from the parameter; a size outside 1 to 3 is logged once.
    int32_t m_TargetTeamSize = 0;
};

class ObjectiveArenaWaves : public ObjectiveArenaEndBase {
public:
    static void Describe(Engine::Type<ObjectiveArenaWaves>& type) {
        type.Name("Kelvo::ObjectiveArenaWaves").Base<ObjectiveArenaEndBase>();
    }
    static constexpr const char* id = "arenaWaves";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveCompleteXWaveInArena"; }

protected:
    void OnArenaGameEnded(const EndArenaGameAction& ended) override;
};

// Can be met by runs that ended before the objective began, since InitializeCompletion first looks
// at the analytics record. Its progress is a wave number, so later runs raise it only when they
// get further.
class ObjectiveArenaExactWave : public GlobalObjective {
public:
    static void Describe(Engine::Type<ObjectiveArenaExactWave>& type) {
        type.Name("Kelvo::ObjectiveArenaExactWave").Base<GlobalObjective>();
    }
    static constexpr const char* id = "arenaExactWave";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveCompleteWaveXArena"; }
    // Has to come before InitializeCompletion, which reads the manager through ValidateCondition.
    void Construct(Engine::Optional<Engine::Ref<KelvoAnalyticsManager>> analytics);
    void InitializeCompletion() override;

private:
    /// Raises the count to the best wave reached, up to the objective's wave.
    void ValidateCondition(int32_t runWave);

    // May be empty; the recorded best then counts as 0 and only the waves of runs that end from
    // now on raise the progress.
    Engine::Ref<KelvoAnalyticsManager> m_Analytics;
};

}  // namespace Kelvo
