#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/menu/shortcuts/currency/CurrencyShortcutLocation.h"
#include "game/modes/campaign/CampaignMissionBase.h"

namespace Kelvo {

class CampaignManager;
class CampaignMission;
class GameReward;

/// A campaign mission whose rewards in one difficulty give the currency. Its lock, and with it the marks and the
/// hard plays left, is read from the mission on every draw.
class CampaignCurrencyShortcutLocation : public CurrencyShortcutLocation {
public:
    using Difficulty = CampaignMissionBase::Difficulty;

    static void Describe(Engine::Type<CampaignCurrencyShortcutLocation>& type) {
        type.Name("Kelvo::CampaignCurrencyShortcutLocation").Base<CurrencyShortcutLocation>();
    }
    /// The two latest open missions of each difficulty that give the reward, latest first.
    static std::vector<Engine::Ref<CurrencyShortcutLocation>> GetLocations(
        Engine::Ref<Tarnwick::Core::LocalizationModule> localization, const CampaignManager& campaignManager,
        const GameReward& specificReward);

    CampaignCurrencyShortcutLocation(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                                     Engine::Ref<CampaignMission> campaign, Difficulty missionDifficulty);

    const Engine::Ref<CampaignMission>& campaign() const { return m_Campaign; }
    Difficulty missionDifficulty() const { return m_MissionDifficulty; }
    bool isNormalDifficulty() const { return m_MissionDifficulty == Difficulty::Normal; }
    bool isMissionLocked() const;

    Engine::Color glowColor() const override;
    std::string spriteName() const override;
    Engine::Color iconColor() const override { return glowColor(); }
    std::string iconText() const override;
    std::string mainText() const override;
    bool hasAmountText() const override;
    std::string amountText() const override;
    bool showClick() const override { return !isMissionLocked(); }
    bool showLock() const override { return isMissionLocked(); }

private:
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<CampaignMission> m_Campaign;
    Difficulty m_MissionDifficulty;
};

}  // namespace Kelvo
