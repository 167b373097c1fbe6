/*
 * Arranges kill counting as one base with a filter and a family of thin kinds. The base owns the
 * subscription and the handler; a kind contributes its id, its text key and, if it is limited to a
 * mode, an override of Counts. To add a mode, derive from the base and override Counts alone. The
 * barrel kind stands outside this family because it reads another number of the event and needs no
 * filter.
 */
#pragma once
#include <string>

#include "game/model/objectives/Objective.h"

// Kinds that count kills and barrels at a mission's end.
namespace Kelvo {

// Forward declarations suffice because this header uses the types only by reference or as template
// arguments; the source file includes the full mission classes, which its casts need.
class IMission;
class MissionEndedEvent;

/// Counts the kills of every mission of its kind when the mission ends, won or lost.
class ObjectiveKillZombiesBase : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveKillZombiesBase>& type) {
        type.Name("Kelvo::ObjectiveKillZombiesBase").Base<Objective>();
    }
    // Shared by the whole kill family. A kind that overrides it must call this version, or it
    // loses its subscription to mission ends.
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;

protected:
    /// Whether the kills of that mission count; every mission's do unless a kind names its mode.
    virtual bool Counts(const IMission&) const { return true; }

private:
    // Not virtual: the kinds steer it through Counts, so the null checks and the adding of kills
    // stay in one place.
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended);
};

// Limited to missions of type CampaignMission. The same kills also feed ObjectiveKillZombies if
// both are active, as each objective listens for itself.
class ObjectiveKillZombiesCampaign : public ObjectiveKillZombiesBase {
public:
    static void Describe(Engine::Type<ObjectiveKillZombiesCampaign>& type) {
        type.Name("Kelvo::ObjectiveKillZombiesCampaign").Base<ObjectiveKillZombiesBase>();
    }
    // Doubles as the analytics name, and is distinct from the other kill kinds so that their
    // progress can be told apart.
    static constexpr const char* id = "killZombiesCampaign";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveKillXZombiesCampaign"; }

protected:
    bool Counts(const IMission& mission) const override;
};

// Accepts only missions that are a DarkZoneMission; the kills of other modes leave its progress as
// it is.
class ObjectiveKillZombiesDarkZone : public ObjectiveKillZombiesBase {
public:
    static void Describe(Engine::Type<ObjectiveKillZombiesDarkZone>& type) {
        type.Name("Kelvo::ObjectiveKillZombiesDarkZone").Base<ObjectiveKillZombiesBase>();
    }
    static constexpr const char* id = "killZombiesDarkZone";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveKillXZombiesDarkZone"; }

protected:
    bool Counts(const IMission& mission) const override;
};

// Covers the arena missions through their common base class, not one particular arena mission
// type.
class ObjectiveKillZombiesArena : public ObjectiveKillZombiesBase {
public:
    static void Describe(Engine::Type<ObjectiveKillZombiesArena>& type) {
        type.Name("Kelvo::ObjectiveKillZombiesArena").Base<ObjectiveKillZombiesBase>();
    }
    static constexpr const char* id = "killZombiesArena";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveKillXZombiesArena"; }

protected:
    bool Counts(const IMission& mission) const override;
};

// Counts the kills of player-versus-player missions, as given by the event's kill number.
class ObjectiveKillZombiesVersus : public ObjectiveKillZombiesBase {
public:
    static void Describe(Engine::Type<ObjectiveKillZombiesVersus>& type) {
        type.Name("Kelvo::ObjectiveKillZombiesVersus").Base<ObjectiveKillZombiesBase>();
    }
    static constexpr const char* id = "killZombiesVersus";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveKillXZombiesVersus"; }

protected:
    bool Counts(const IMission& mission) const override;
};

// Leaves Counts as inherited, which accepts any mission, so a campaign run with 20 kills and an
// arena run with 15 bring it to 35.
class ObjectiveKillZombies : public ObjectiveKillZombiesBase {
public:
    static void Describe(Engine::Type<ObjectiveKillZombies>& type) {
        type.Name("Kelvo::ObjectiveKillZombies").Base<ObjectiveKillZombiesBase>();
    }
    static constexpr const char* id = "killZombies";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveKillXZombies"; }
};

// Adds up destroyed barrels from missions of any mode. It derives straight from Objective, so
// Counts does not apply to it.
class ObjectiveDestroyBarrels : public Objective {
public:
    static void Describe(Engine::Type<ObjectiveDestroyBarrels>& type) {
        type.Name("Kelvo::ObjectiveDestroyBarrels").Base<Objective>();
    }
    static constexpr const char* id = "destroyBarrels";
    bool hasShortcut() const override { return true; }
    std::string objectiveAnalyticName() const override { return id; }
    std::string m_LocalizationId() const override { return "ID_ObjectiveDestroyXExplosiveBarrels"; }
    void Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) override;

private:
    // Has the same name as the handler of the kill base but is unrelated to it: it reads
    // barrelsDestroyed and ignores the kills.
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended);
};

}  // namespace Kelvo
