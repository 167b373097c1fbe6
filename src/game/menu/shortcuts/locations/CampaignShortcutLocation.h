#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/menu/shortcuts/locations/ShortcutLocation.h"
#include "game/modes/campaign/CampaignMissionBase.h"

namespace Kelvo {

class CampaignManager;
class CampaignMission;

/// A campaign mission whose rewards in one difficulty hold the card. Its lock is read live from the mission.
class CampaignShortcutLocation : public ShortcutLocation {
public:
    static constexpr const char* kSpriteName = "kelvo-menu-shortcuts-mission-icon-bg";
    using Difficulty = CampaignMissionBase::Difficulty;

    static void Describe(Engine::Type<CampaignShortcutLocation>& type) {
        type.Name("Kelvo::CampaignShortcutLocation").Base<ShortcutLocation>();
    }
    /// The open missions that give the card, in campaign order, then the first two locked ones (three when none
    /// is open).
    static std::vector<Engine::Ref<ShortcutLocation>> GetLocations(const CampaignManager& campaignManager,
                                                                   const std::string& cardId);
    static int32_t SortingNumberOf(const CampaignMissionBase& mission, Difficulty difficulty, bool locked);
    // The look of a mission's button, shared with the currency places.
    static bool IsLockedFor(const CampaignMissionBase& mission, Difficulty difficulty);
    static Engine::Color GlowColorOf(Difficulty difficulty);
    static std::string IconTextOf(const CampaignMission& mission);
    static bool HasAmountTextOf(const CampaignMission& mission, Difficulty difficulty);
    static std::string AmountTextOf(const CampaignMission& mission);
    static std::string TitleOf(const CampaignMission& mission, Difficulty difficulty,
                               const Tarnwick::Core::LocalizationModule& localization);

    CampaignShortcutLocation(Engine::Ref<CampaignMission> campaign, Difficulty missionDifficulty);

    const Engine::Ref<CampaignMission>& campaign() const { return m_Campaign; }
    Difficulty missionDifficulty() const { return m_MissionDifficulty; }
    bool isMissionLocked() const;

    Engine::Color glowColor() const override { return GlowColorOf(m_MissionDifficulty); }
    std::string spriteName() const override { return kSpriteName; }
    Engine::Color iconColor() const override { return glowColor(); }
    std::string iconText() const override { return IconTextOf(*m_Campaign); }
    bool hasAmountText() const override { return HasAmountTextOf(*m_Campaign, m_MissionDifficulty); }
    std::string amountText() const override { return AmountTextOf(*m_Campaign); }
    bool showClick() const override { return !isMissionLocked(); }
    bool showLock() const override { return isMissionLocked(); }
    std::optional<std::string> Title(const Tarnwick::Core::LocalizationModule& localization) const override;

private:
    Engine::Ref<CampaignMission> m_Campaign;
    Difficulty m_MissionDifficulty;
};

}  // namespace Kelvo
