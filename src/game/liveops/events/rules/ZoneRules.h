#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/liveops/events/rules/EventRuleFiltered.h"
#include "game/liveops/events/rules/EventRuleOfMode.h"

namespace Tarnwick::Core {
template <class T>
class CommandAdded;
}

namespace Kelvo {
class DarkZoneManager;
class EndDarkZoneGameAction;
class GameModesUnlockManager;
class HeroManager;
class QuickWinDarkZoneCommand;
}  // namespace Kelvo

namespace Kelvo::RegularEvents {

/// What the dark zone's rules share: they hear every dark-zone end the server accepted and every quick win put
/// into the command buffer, and their shortcut leads to the dark zone, closed while it is locked.
class EventRuleDarkZoneBase : public EventRuleOfMode {
public:
    static void Describe(Engine::Type<EventRuleDarkZoneBase>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleDarkZoneBase").Base<EventRuleOfMode>();
    }
    void Construct(Engine::Optional<Engine::Ref<DarkZoneManager>> darkZoneManager);
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;
    GameModesGui::GameMode gameMode() const override { return GameModesGui::GameMode::DarkZone; }

protected:
    bool IsModeLocked(const GameModesUnlockManager& unlocks) const override;
    virtual void OnDarkZoneMissionEnd(const EndDarkZoneGameAction& ended) = 0;
    virtual void OnQuickWin(const Tarnwick::Core::CommandAdded<QuickWinDarkZoneCommand>& added) = 0;
    const Engine::Ref<DarkZoneManager>& darkZoneManager() const { return m_DarkZoneManager; }

private:
    Engine::Ref<DarkZoneManager> m_DarkZoneManager;
};

/// Points for a won dark-zone mission or a quick win, for each hero of its team that the rule's filter takes;
/// a rule of no filter, or of one hero, scores once.
class EventRuleDarkZoneContainBase : public EventRuleFiltered<EventRuleDarkZoneBase> {
public:
    static void Describe(Engine::Type<EventRuleDarkZoneContainBase>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleDarkZoneContainBase").Base<EventRuleDarkZoneBase>();
    }
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;

protected:
    void OnDarkZoneMissionEnd(const EndDarkZoneGameAction& ended) override;
    void OnQuickWin(const Tarnwick::Core::CommandAdded<QuickWinDarkZoneCommand>& added) override;

private:
    void Score();
};

KELVO_EVENT_FILTERED_RULE(EventRuleDarkZone, EventRuleDarkZoneContainBase, "darkZone", Any, "ID_EventRuleDarkZone");
KELVO_EVENT_FILTERED_RULE(EventRuleDarkZoneClass, EventRuleDarkZoneContainBase, "darkZoneClass", Class,
                          "ID_EventRuleDarkZoneHeroClass");
KELVO_EVENT_FILTERED_RULE(EventRuleDarkZoneElement, EventRuleDarkZoneContainBase, "darkZoneElement", Element,
                          "ID_EventRuleDarkZoneHeroElement");
KELVO_EVENT_FILTERED_RULE(EventRuleDarkZoneFaction, EventRuleDarkZoneContainBase, "darkZoneFaction", Faction,
                          "ID_EventRuleDarkZoneHeroFaction");
KELVO_EVENT_FILTERED_RULE(EventRuleDarkZoneHero, EventRuleDarkZoneContainBase, "darkZoneHero", Hero,
                          "ID_EventRuleDarkZoneHero");
KELVO_EVENT_FILTERED_RULE(EventRuleDarkZoneHeroTier, EventRuleDarkZoneContainBase, "darkZoneHeroTier", Tier,
                          "ID_EventRuleDarkZoneHeroTier");

/// Points once the mission just played or quick-won in stage `paramX` is finished: the stage's third mission
/// for "darkZoneStage", any of them for "darkZoneStageMission". Stages count the regular ones, then the abyssal.
class EventRuleDarkZoneStageMission : public EventRuleDarkZoneBase {
public:
    static void Describe(Engine::Type<EventRuleDarkZoneStageMission>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleDarkZoneStageMission").Base<EventRuleDarkZoneBase>();
    }
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;
    std::string GetId() const override { return "darkZoneStageMission"; }

protected:
    void OnDarkZoneMissionEnd(const EndDarkZoneGameAction& ended) override;
    void OnQuickWin(const Tarnwick::Core::CommandAdded<QuickWinDarkZoneCommand>& added) override;
    std::vector<std::string> textArguments() const override;
    virtual bool lastMissionOnly() const { return false; }
    virtual std::string localizationId(bool abyssal) const {
        return abyssal ? "ID_EventRuleAbyssalZoneMissionStageX" : "ID_EventRuleDarkZoneMissionStageX";
    }
    bool isAbyssal() const;

private:
    void CheckCurrentDarkZoneMissionFinish();

    int32_t m_StageIndex = 0;
};

class EventRuleDarkZoneStage final : public EventRuleDarkZoneStageMission {
public:
    static void Describe(Engine::Type<EventRuleDarkZoneStage>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleDarkZoneStage").Base<EventRuleDarkZoneStageMission>();
    }
    std::string GetId() const override { return "darkZoneStage"; }

protected:
    bool lastMissionOnly() const override { return true; }
    std::string localizationId(bool abyssal) const override {
        return abyssal ? "ID_EventRuleAbyssalZoneStageX" : "ID_EventRuleDarkZoneStageX";
    }
};

}  // namespace Kelvo::RegularEvents
