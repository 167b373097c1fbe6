#pragma once
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/DisposableBag.h"

namespace Tarnwick::Core {
class EventAggregator;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AfterHeroUnlocked;
class CampaignManager;
class MenuStoryManager;
class MissionOpenedAnimation;

/// Watches for the moment one row of the stories' table names, and asks the story manager to tell that row's
/// story. It lives from one player-data reply to the next.
class MenuStoryTrigger : public Engine::Object {
public:
    static void Describe(Engine::Type<MenuStoryTrigger>& type) { type.Name("Kelvo::MenuStoryTrigger"); }
    void Construct(Engine::Ref<MenuStoryManager> menuStoryManager,
                   Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator);

    /// False when the parameter does not fit the trigger; the row then has none.
    virtual bool Initialize(int32_t configRowId, const std::string& parameter);
    virtual void Dispose() { disposables.Clear(); }

protected:
    void Fire();

    Engine::Ref<MenuStoryManager> m_MenuStoryManager;
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    int32_t m_Id = 0;
    Engine::DisposableBag disposables;
};

/// The map's opening animation of a campaign mission, on Normal: the finished or the newly opened mission.
class MenuStoryTriggerMission : public MenuStoryTrigger {
public:
    static void Describe(Engine::Type<MenuStoryTriggerMission>& type) {
        type.Name("Kelvo::MenuStoryTriggerMission").Base<MenuStoryTrigger>();
    }
    void Construct(Engine::Ref<CampaignManager> campaignManager) { m_CampaignManager = std::move(campaignManager); }
    bool Initialize(int32_t configRowId, const std::string& parameter) override;

protected:
    virtual bool Matches(const MissionOpenedAnimation& animation) const = 0;
    int32_t m_MissionId = 0;

private:
    void OnMissionOpenedAnimation(const Engine::Ref<MissionOpenedAnimation>& animation);

    Engine::Ref<CampaignManager> m_CampaignManager;
};

class MenuStoryTriggerFinishedMission : public MenuStoryTriggerMission {
public:
    static constexpr std::string_view id = "mission_completed";
    static void Describe(Engine::Type<MenuStoryTriggerFinishedMission>& type) {
        type.Name("Kelvo::MenuStoryTriggerFinishedMission").Base<MenuStoryTriggerMission>();
    }

private:
    bool Matches(const MissionOpenedAnimation& animation) const override;
};

class MenuStoryTriggerOpenedMission : public MenuStoryTriggerMission {
public:
    static constexpr std::string_view id = "mission_opened";
    static void Describe(Engine::Type<MenuStoryTriggerOpenedMission>& type) {
        type.Name("Kelvo::MenuStoryTriggerOpenedMission").Base<MenuStoryTriggerMission>();
    }

private:
    bool Matches(const MissionOpenedAnimation& animation) const override;
};

/// The player has left the presentation of the hero the row names.
class MenuStoryTriggerUnlockHero : public MenuStoryTrigger {
public:
    static constexpr std::string_view id = "hero_unlocked";
    static void Describe(Engine::Type<MenuStoryTriggerUnlockHero>& type) {
        type.Name("Kelvo::MenuStoryTriggerUnlockHero").Base<MenuStoryTrigger>();
    }
    bool Initialize(int32_t configRowId, const std::string& parameter) override;

private:
    void OnAfterHeroUnlocked(const Engine::Ref<AfterHeroUnlocked>& unlocked);

    std::string m_HeroId;
};

}  // namespace Kelvo
