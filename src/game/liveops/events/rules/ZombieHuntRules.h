#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/liveops/events/rules/EventRule.h"

namespace Kelvo {
class CampaignManager;
class DarkZoneManager;
class HeroManager;
class IMission;
class MissionEndedEvent;
}  // namespace Kelvo

namespace Kelvo::RegularEvents {

/// Points for every enemy killed in any mission, won or lost, the wingmen's kills included. The other zombie
/// hunts count only the missions they name, through `Counts`.
class EventZombieHunt : public EventRule {
public:
    static void Describe(Engine::Type<EventZombieHunt>& type) {
        type.Name("Kelvo::RegularEvents::EventZombieHunt").Base<EventRule>();
    }
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;
    std::string GetId() const override { return "zombieHunt"; }

protected:
    virtual std::string localizationId() const { return "ID_EventRuleZombieHunt"; }
    /// How many times the mission's kills count: 0 for a mission the rule does not take.
    virtual int32_t Counts(const IMission* /*mission*/) const { return 1; }

private:
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended);
};

/// Kills in the missions of one mode: daily ops, arena, versus, titans or the holiday arena.
class EventZombieHuntGameMode : public EventZombieHunt {
public:
    static void Describe(Engine::Type<EventZombieHuntGameMode>& type) {
        type.Name("Kelvo::RegularEvents::EventZombieHuntGameMode").Base<EventZombieHunt>();
    }
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;
    std::string GetId() const override { return "zombieHuntGameMode"; }
    /// Whether a mission is of the rule's mode, or of a kind made from it.
    bool IsCorrectGameMode(const IMission* mission) const;

protected:
    std::string localizationId() const override;
    int32_t Counts(const IMission* mission) const override { return IsCorrectGameMode(mission) ? 1 : 0; }

private:
    GameModesGui::GameMode m_GameMode = GameModesGui::GameMode::Undefined;
};

/// Kills in the dark zone's regular stages, or with `abyssal` in its abyssal stages.
class EventZombieHuntDarkZone : public EventZombieHunt {
public:
    static void Describe(Engine::Type<EventZombieHuntDarkZone>& type) {
        type.Name("Kelvo::RegularEvents::EventZombieHuntDarkZone").Base<EventZombieHunt>();
    }
    void Construct(Engine::Optional<Engine::Ref<DarkZoneManager>> darkZoneManager);
    std::string GetId() const override { return "zombieHuntDarkZone"; }

protected:
    std::string localizationId() const override { return "ID_EventRuleZombieHuntDarkZone"; }
    int32_t Counts(const IMission* mission) const override;
    virtual bool abyssal() const { return false; }

private:
    Engine::Ref<DarkZoneManager> m_DarkZoneManager;
};

class EventZombieHuntAbyssalZone : public EventZombieHuntDarkZone {
public:
    static void Describe(Engine::Type<EventZombieHuntAbyssalZone>& type) {
        type.Name("Kelvo::RegularEvents::EventZombieHuntAbyssalZone").Base<EventZombieHuntDarkZone>();
    }
    std::string GetId() const override { return "zombieHuntAbyssalZone"; }

protected:
    std::string localizationId() const override { return "ID_EventRuleZombieHuntAbyssalZone"; }
    bool abyssal() const override { return true; }
};

/// Kills in the normal campaign missions of world `paramX`.
class EventZombieHuntCampaignNormal : public EventZombieHunt {
public:
    static void Describe(Engine::Type<EventZombieHuntCampaignNormal>& type) {
        type.Name("Kelvo::RegularEvents::EventZombieHuntCampaignNormal").Base<EventZombieHunt>();
    }
    void Construct(Engine::Optional<Engine::Ref<CampaignManager>> campaignManager);
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;
    std::string GetId() const override { return "zombieHuntCampaignNormal"; }

protected:
    std::string localizationId() const override { return "ID_EventRuleZombieHuntNormalCampaign"; }
    int32_t Counts(const IMission* mission) const override;
    std::vector<std::string> textArguments() const override;
    virtual bool hard() const { return false; }

private:
    Engine::Ref<CampaignManager> m_CampaignManager;
    int32_t m_WorldNumber = 0;
    std::string m_WorldLocalizationId;
};

class EventZombieHuntCampaignHard : public EventZombieHuntCampaignNormal {
public:
    static void Describe(Engine::Type<EventZombieHuntCampaignHard>& type) {
        type.Name("Kelvo::RegularEvents::EventZombieHuntCampaignHard").Base<EventZombieHuntCampaignNormal>();
    }
    std::string GetId() const override { return "zombieHuntCampaignHard"; }

protected:
    std::string localizationId() const override { return "ID_EventRuleZombieHuntHardCampaign"; }
    bool hard() const override { return true; }
};

/// Kills of the missions played with hero `paramX` in the team.
class EventZombieHuntHero : public EventZombieHunt {
public:
    static void Describe(Engine::Type<EventZombieHuntHero>& type) {
        type.Name("Kelvo::RegularEvents::EventZombieHuntHero").Base<EventZombieHunt>();
    }
    void Construct(Engine::Optional<Engine::Ref<HeroManager>> heroManager);
    std::string GetId() const override { return "zombieHuntHero"; }
    bool IsCorrectHero(const Hero& hero) const override;
    /// The one hero it names, when the roster has it.
    std::vector<Engine::Ref<Hero>> ruleHeroes() const override;

protected:
    std::string localizationId() const override { return "ID_EventRuleZombieHuntHero"; }
    int32_t Counts(const IMission* mission) const override;
    std::vector<std::string> textArguments() const override;

private:
    Engine::Ref<HeroManager> m_HeroManager;
};

/// Kills of the missions played with heroes of tier `paramX`, once for each such hero in the team.
class EventZombieHuntHeroTier : public EventZombieHunt {
public:
    static void Describe(Engine::Type<EventZombieHuntHeroTier>& type) {
        type.Name("Kelvo::RegularEvents::EventZombieHuntHeroTier").Base<EventZombieHunt>();
    }
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;
    std::string GetId() const override { return "zombieHuntHeroTier"; }
    bool IsCorrectHero(const Hero& hero) const override;

protected:
    std::string localizationId() const override { return "ID_EventRuleZombieHuntHeroTier"; }
    int32_t Counts(const IMission* mission) const override;

private:
    int32_t m_HeroTier = 0;
};

}  // namespace Kelvo::RegularEvents
