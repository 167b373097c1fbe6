#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/liveops/events/rules/EventHeroFilter.h"
#include "game/liveops/events/rules/EventRule.h"

namespace Tarnwick::Core {
template <class T>
class CommandAdded;
}

namespace Kelvo {
class FinishRaidAction;
class GameModesUnlockManager;
class HeroManager;
class StartRaidCommand;
}  // namespace Kelvo

namespace Kelvo::RegularEvents {

/// What the raids' rules share: their shortcut leads to the raids, closed while raids are locked.
class EventRuleRaidBase : public EventRule {
public:
    static void Describe(Engine::Type<EventRuleRaidBase>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleRaidBase").Base<EventRule>();
    }
    void Construct(Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks);
    bool hasShortcut() const override { return true; }
    bool isLockedShortcut() const override;
    GameModesGui::GameMode gameMode() const override { return GameModesGui::GameMode::Raid; }

protected:
    const Engine::Ref<HeroManager>& heroManager() const { return m_HeroManager; }

private:
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
};

/// Points for a raid started that lasts `paramX` hours.
class EventRuleStartRaid final : public EventRuleRaidBase {
public:
    static void Describe(Engine::Type<EventRuleStartRaid>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleStartRaid").Base<EventRuleRaidBase>();
    }
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;
    std::string GetId() const override { return "startRaid"; }

private:
    void OnStart(const Engine::Ref<Tarnwick::Core::CommandAdded<StartRaidCommand>>& added);

    int32_t m_Hours = 0;
    int64_t m_Seconds = 0;
};

/// Points for a raid finished, for each of its heroes that the rule's filter takes; a rule of no filter, or of
/// one hero, scores once.
class EventRuleFinishRaidContainBase : public EventRuleRaidBase {
public:
    static void Describe(Engine::Type<EventRuleFinishRaidContainBase>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleFinishRaidContainBase").Base<EventRuleRaidBase>();
    }
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;
    bool IsCorrectHero(const Hero& hero) const override { return m_Filter.Accepts(hero); }
    std::vector<Engine::Ref<Hero>> ruleHeroes() const override { return m_Filter.Heroes(heroManager().get()); }

protected:
    virtual EventHeroFilter::Kind filterKind() const = 0;
    virtual const char* localizationId() const = 0;
    virtual void OnFinishRaidAction(const FinishRaidAction& finished);
    std::vector<std::string> textArguments() const override;

private:
    EventHeroFilter m_Filter;
};

#define KELVO_EVENT_RAID_RULE(Class, ruleId, FilterKind, locId)                                         \
    class Class final : public EventRuleFinishRaidContainBase {                                         \
    public:                                                                                             \
        static void Describe(Engine::Type<Class>& type) {                                               \
            type.Name("Kelvo::RegularEvents::" #Class).Base<EventRuleFinishRaidContainBase>();          \
        }                                                                                               \
        std::string GetId() const override { return ruleId; }                                           \
                                                                                                        \
    protected:                                                                                          \
        EventHeroFilter::Kind filterKind() const override { return EventHeroFilter::Kind::FilterKind; } \
        const char* localizationId() const override { return locId; }                                   \
    }

KELVO_EVENT_RAID_RULE(EventRuleFinishRaid, "finishRaid", Any, "ID_EventRuleFinishRaid");
KELVO_EVENT_RAID_RULE(EventRuleFinishRaidClass, "finishRaidClass", Class, "ID_EventRuleFinishRaidHeroClass");
KELVO_EVENT_RAID_RULE(EventRuleFinishRaidElement, "finishRaidElement", Element, "ID_EventRuleFinishRaidHeroElement");
KELVO_EVENT_RAID_RULE(EventRuleFinishRaidFaction, "finishRaidFaction", Faction, "ID_EventRuleFinishRaidHeroFaction");
KELVO_EVENT_RAID_RULE(EventRuleFinishRaidHero, "finishRaidHero", Hero, "ID_EventRuleFinishRaidHero");
KELVO_EVENT_RAID_RULE(EventRuleFinishRaidHeroTier, "finishRaidHeroTier", Tier, "ID_EventRuleFinishRaidHeroTier");

#undef KELVO_EVENT_RAID_RULE

}  // namespace Kelvo::RegularEvents
