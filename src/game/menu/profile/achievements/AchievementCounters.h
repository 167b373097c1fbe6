/*
 * Declares the counters that grow by single steps, most of them as a thin subclass of one template
 * that fixes the event type. A subclass that adds nothing counts every event of its type, and one
 * that overrides Counts picks among them. Won missions have one more layer, which checks the win
 * once and leaves only the question of the mode to its subclasses. Progress, reporting and
 * disposal come from Achievement.
 */
#pragma once
#include "game/menu/profile/achievements/Achievement.h"
#include "game/start/events/MissionOpenedEvents.h"

// The kinds that add one step for each event of their kind that they count.
namespace Kelvo {
class FinishRaidAction;
class HeroEvolvedEvent;
class HeroLeveledUpEvent;
class HeroUnlockedEvent;
class HeroUpgradeItemEvent;
class HeroUpgradeSkillEvent;
class IMission;
class MissionEndedEvent;
class MissionStartedEvent;
}  // namespace Kelvo

namespace Kelvo::Achievements {

/// Adds a step for each `TEvent` that `Counts`.
template <class TEvent>
class AchievementCountOf : public Achievement {
protected:
    // Runs from Init, once per counter, when the bus is already stored.
    void Subscribe() override;
    // Counts everything unless overridden, which is why the hero and raid kinds below need no body
    // of their own.
    virtual bool Counts(const TEvent&) const { return true; }

private:
    // Never passes a null event to Counts, so overrides may take a reference.
    void OnEvent(const Engine::Ref<TEvent>& event);
};

/// A won campaign mission that opened the next one.
class AchievementWin : public AchievementCountOf<NewCampaignMissionOpenedEvent> {
public:
    // The described base is Achievement itself; the template between the two is left out, as it is
    // for the other kinds built directly on it.
    static void Describe(Engine::Type<AchievementWin>& type) {
        type.Name("Kelvo::Achievements::AchievementWin").Base<Achievement>();
    }
};

}  // namespace Kelvo::Achievements

namespace Kelvo {

// One step per unlock event, with no look at which hero it was.
class AchievementUnlockHeroes : public Achievements::AchievementCountOf<HeroUnlockedEvent> {
public:
    static void Describe(Engine::Type<AchievementUnlockHeroes>& type) {
        type.Name("Kelvo::AchievementUnlockHeroes").Base<Achievements::Achievement>();
    }
};

/// An item's upgrade and a skill's upgrade count a step each.
class AchievementUpgradeHeroes : public Achievements::Achievement {
public:
    static void Describe(Engine::Type<AchievementUpgradeHeroes>& type) {
        type.Name("Kelvo::AchievementUpgradeHeroes").Base<Achievements::Achievement>();
    }

protected:
    // Overrides Achievement directly, since the template can follow just one event type.
    void Subscribe() override;

private:
    // The event's content is not read: an upgrade is one step whatever the item.
    void OnItem(const Engine::Ref<HeroUpgradeItemEvent>&) { Increment(1); }
    void OnSkill(const Engine::Ref<HeroUpgradeSkillEvent>&) { Increment(1); }
};

// One step per event, not per level: the event's content is not looked at.
class AchievementLevelUpHeroes : public Achievements::AchievementCountOf<HeroLeveledUpEvent> {
public:
    static void Describe(Engine::Type<AchievementLevelUpHeroes>& type) {
        type.Name("Kelvo::AchievementLevelUpHeroes").Base<Achievements::Achievement>();
    }
};

// Counts each evolve event, so the same hero evolving twice adds two steps.
class AchievementEvolveHeroes : public Achievements::AchievementCountOf<HeroEvolvedEvent> {
public:
    static void Describe(Engine::Type<AchievementEvolveHeroes>& type) {
        type.Name("Kelvo::AchievementEvolveHeroes").Base<Achievements::Achievement>();
    }
};

/// A raid the server finished; only a successful request is published.
class AchievementCompleteRaids : public Achievements::AchievementCountOf<FinishRaidAction> {
public:
    static void Describe(Engine::Type<AchievementCompleteRaids>& type) {
        type.Name("Kelvo::AchievementCompleteRaids").Base<Achievements::Achievement>();
    }
};

/// A won mission of one mode.
class AchievementMissionWonBase : public Achievements::AchievementCountOf<MissionEndedEvent> {
public:
    static void Describe(Engine::Type<AchievementMissionWonBase>& type) {
        type.Name("Kelvo::AchievementMissionWonBase").Base<Achievements::Achievement>();
    }

protected:
    // Holds the checks common to all won missions; subclasses should override CountsMission
    // instead, or they lose the test for the win.
    bool Counts(const MissionEndedEvent& ended) const override;
    // Called only for a won mission that is present.
    virtual bool CountsMission(const IMission& mission) const = 0;
};

// Won campaign missions at Normal difficulty; a Hard win leaves it unchanged.
class AchievementCampaignNormalMissions : public AchievementMissionWonBase {
public:
    static void Describe(Engine::Type<AchievementCampaignNormalMissions>& type) {
        type.Name("Kelvo::AchievementCampaignNormalMissions").Base<AchievementMissionWonBase>();
    }

protected:
    bool CountsMission(const IMission& mission) const override;
};

// The Hard counterpart. A campaign win has one active difficulty, so it never adds to both
// counters.
class AchievementCampaignHardMissions : public AchievementMissionWonBase {
public:
    static void Describe(Engine::Type<AchievementCampaignHardMissions>& type) {
        type.Name("Kelvo::AchievementCampaignHardMissions").Base<AchievementMissionWonBase>();
    }

protected:
    bool CountsMission(const IMission& mission) const override;
};

// Any won dark zone mission adds a step.
class AchievementCompleteDarkZone : public AchievementMissionWonBase {
public:
    static void Describe(Engine::Type<AchievementCompleteDarkZone>& type) {
        type.Name("Kelvo::AchievementCompleteDarkZone").Base<AchievementMissionWonBase>();
    }

protected:
    bool CountsMission(const IMission& mission) const override;
};

// Like the dark zone kind, it goes by the mission's class alone.
class AchievementDailyOps : public AchievementMissionWonBase {
public:
    static void Describe(Engine::Type<AchievementDailyOps>& type) {
        type.Name("Kelvo::AchievementDailyOps").Base<AchievementMissionWonBase>();
    }

protected:
    bool CountsMission(const IMission& mission) const override;
};

/// A mission of one mode that started, whatever its end.
class AchievementEnterArena : public Achievements::AchievementCountOf<MissionStartedEvent> {
public:
    static void Describe(Engine::Type<AchievementEnterArena>& type) {
        type.Name("Kelvo::AchievementEnterArena").Base<Achievements::Achievement>();
    }

protected:
    // Asked at the start, so a mission that is later lost or left has already counted.
    bool Counts(const MissionStartedEvent& started) const override;
};

// Entering is enough here too; the difference from the arena kind is the mission class it looks
// for.
class AchievementEnterVersus : public Achievements::AchievementCountOf<MissionStartedEvent> {
public:
    static void Describe(Engine::Type<AchievementEnterVersus>& type) {
        type.Name("Kelvo::AchievementEnterVersus").Base<Achievements::Achievement>();
    }

protected:
    bool Counts(const MissionStartedEvent& started) const override;
};

}  // namespace Kelvo
