#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/liveops/events/rules/EventRule.h"

namespace Tarnwick::Core {
template <class T>
class CommandAdded;
}

namespace Kelvo {
class CampaignManager;
class CampaignMission;
class EndGameAction;
class GameModesUnlockManager;
class NewStarsEarnedEvent;
class QuickWinCommand;
class SelectCampaignManager;
}  // namespace Kelvo

namespace Kelvo::RegularEvents {

/// Points for every new star of a campaign mission, on either difficulty.
class EventRuleCampaignStars : public EventRule {
public:
    static void Describe(Engine::Type<EventRuleCampaignStars>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleCampaignStars").Base<EventRule>();
    }
    void Construct(Engine::Optional<Engine::Ref<SelectCampaignManager>> selectCampaignManager);
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;
    void Dispose() override;
    std::string GetId() const override { return "campaignStar"; }
    bool hasShortcut() const override { return true; }
    GameModesGui::GameMode gameMode() const override { return GameModesGui::GameMode::NormalMode; }

protected:
    virtual void OnNewStars(Engine::Ref<NewStarsEarnedEvent> stars);
    virtual const char* localizationId() const { return "ID_EventRuleCollectCampaignStars"; }

    Engine::Ref<SelectCampaignManager> m_SelectCampaignManager;
};

/// Points once a campaign mission of the normal difficulty reaches its third star.
class EventRuleCampaign3Stars : public EventRuleCampaignStars {
public:
    static void Describe(Engine::Type<EventRuleCampaign3Stars>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleCampaign3Stars").Base<EventRuleCampaignStars>();
    }
    void Construct(Engine::Optional<Engine::Ref<CampaignManager>> campaignManager);
    std::string GetId() const override { return "campaign3Stars"; }

protected:
    void OnNewStars(Engine::Ref<NewStarsEarnedEvent> stars) override;
    const char* localizationId() const override { return "ID_EventRuleCampaignFinishWithStars"; }
    virtual bool hard() const { return false; }

    Engine::Ref<CampaignManager> m_CampaignManager;
};

/// Points once a campaign mission of the hard difficulty reaches its third star.
class EventRuleHardCampaign3Stars : public EventRuleCampaign3Stars {
public:
    static void Describe(Engine::Type<EventRuleHardCampaign3Stars>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleHardCampaign3Stars").Base<EventRuleCampaign3Stars>();
    }
    void Construct(Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks);
    std::string GetId() const override { return "hardCampaign3Stars"; }
    bool isLockedShortcut() const override;
    GameModesGui::GameMode gameMode() const override { return GameModesGui::GameMode::HardMode; }

protected:
    const char* localizationId() const override { return "ID_EventRuleHardCampaignFinishWithStars"; }
    bool hard() const override { return true; }

private:
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
};

/// What the campaign's energy rules share: they hear every campaign end the server accepted and every quick-win
/// command, and score the energy the deed cost on the difficulty they take.
class EventRuleCampaignEnergy : public EventRule {
public:
    static void Describe(Engine::Type<EventRuleCampaignEnergy>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleCampaignEnergy").Base<EventRule>();
    }
    void Construct(Engine::Optional<Engine::Ref<CampaignManager>> campaignManager,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks);
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;
    GameModesGui::GameMode gameMode() const override;
    bool isHardModeLocked() const;

protected:
    enum class Takes { Normal, Hard, Either };
    virtual Takes takes() const = 0;
    /// The points of a deed of `wins` plays whose single play costs `cost`.
    virtual void Score(int64_t cost, int32_t wins) = 0;
    /// A mission's cost on a difficulty; 0 for a mission the campaign lacks.
    int32_t CostOf(const CampaignMission* mission, bool hard) const;

    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;

private:
    void OnEndGame(const Engine::Ref<EndGameAction>& action);
    void OnQuickWin(const Engine::Ref<Tarnwick::Core::CommandAdded<QuickWinCommand>>& added);
    void Deed(int32_t missionId, bool hard, int32_t wins);
};

/// Points for each energy spent on campaign missions when the energy of the deed lies in the range of the two
/// parameters; the energy of several quick wins is counted together.
class EventRuleEnergyPerAny : public EventRuleCampaignEnergy {
public:
    static void Describe(Engine::Type<EventRuleEnergyPerAny>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleEnergyPerAny").Base<EventRuleCampaignEnergy>();
    }
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;
    std::string GetId() const override { return "eventRuleEnergyPerAny"; }
    bool hasShortcut() const override { return true; }
    std::string textUnderPoints() const override;

protected:
    Takes takes() const override { return Takes::Either; }
    void Score(int64_t cost, int32_t wins) override;
    virtual const char* localizationId() const { return "ID_EventRuleEnergyPerAny"; }

private:
    int32_t m_MinEnergyCost = 0;
    int32_t m_MaxEnergyCost = 0;
};

class EventRuleEnergyPerNormal : public EventRuleEnergyPerAny {
public:
    static void Describe(Engine::Type<EventRuleEnergyPerNormal>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleEnergyPerNormal").Base<EventRuleEnergyPerAny>();
    }
    std::string GetId() const override { return "eventRuleEnergyPerNormal"; }

protected:
    Takes takes() const override { return Takes::Normal; }
    const char* localizationId() const override { return "ID_EventRuleEnergyPerNormal"; }
};

class EventRuleEnergyPerHard : public EventRuleEnergyPerAny {
public:
    static void Describe(Engine::Type<EventRuleEnergyPerHard>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleEnergyPerHard").Base<EventRuleEnergyPerAny>();
    }
    std::string GetId() const override { return "eventRuleEnergyPerHard"; }

protected:
    Takes takes() const override { return Takes::Hard; }
    const char* localizationId() const override { return "ID_EventRuleEnergyPerHard"; }
};

/// Points for every campaign end, and every quick win, of a normal mission that costs exactly `paramX` energy,
/// won or lost.
class EventRuleEnergyNormalCampaign : public EventRuleCampaignEnergy {
public:
    static void Describe(Engine::Type<EventRuleEnergyNormalCampaign>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleEnergyNormalCampaign").Base<EventRuleCampaignEnergy>();
    }
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;
    std::string GetId() const override { return "energyCampaign"; }
    /// A mission of that cost exists to be played.
    bool hasShortcut() const override { return static_cast<bool>(m_MissionWithEnergy); }
    bool isLockedShortcut() const override;
    /// The first mission of that cost, found when the rule was made; none when the campaign had none.
    const Engine::Ref<CampaignMission>& missionWithEnergy() const { return m_MissionWithEnergy; }

protected:
    Takes takes() const override { return Takes::Normal; }
    void Score(int64_t cost, int32_t wins) override;
    std::vector<std::string> textArguments() const override;
    virtual const char* localizationId() const { return "ID_EventRuleEnergyNormalCampaign"; }

private:
    int32_t m_EnergyCost = 0;
    Engine::Ref<CampaignMission> m_MissionWithEnergy;
};

class EventRuleEnergyHardCampaign : public EventRuleEnergyNormalCampaign {
public:
    static void Describe(Engine::Type<EventRuleEnergyHardCampaign>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleEnergyHardCampaign").Base<EventRuleEnergyNormalCampaign>();
    }
    std::string GetId() const override { return "energyHardCampaign"; }
    bool isLockedShortcut() const override;

protected:
    Takes takes() const override { return Takes::Hard; }
    const char* localizationId() const override { return "ID_EventRuleEnergyHardCampaign"; }
};

}  // namespace Kelvo::RegularEvents
