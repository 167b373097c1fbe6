/*
 * Lists the campaign missions that give a card, with the normal and hard versions of a mission as
 * separate places. GetLocations splits the matches into open and locked and appends a limited
 * number of the locked ones. The look comes from static helpers that take a mission and a
 * difficulty, so a button can be described without a location object. The lock shown is read live,
 * but the sorting number keeps the lock state found at construction.
 */
#include "game/menu/shortcuts/locations/CampaignShortcutLocation.h"

#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/CampaignMission.h"

namespace Kelvo {

namespace {
constexpr size_t kLockedWithOpen = 2, kLockedAlone = 3;
}  // namespace

std::vector<Engine::Ref<ShortcutLocation>> CampaignShortcutLocation::GetLocations(
    const CampaignManager& campaignManager, const std::string& cardId) {
    std::vector<Engine::Ref<ShortcutLocation>> open, locked;
    for (const auto& mission : campaignManager.campaigns()) {
        if (!mission) continue;
        // A mission can be added twice, normal before hard. Nothing is sorted here, so both lists
        // keep the manager's mission order.
        for (const Difficulty difficulty : {Difficulty::Normal, Difficulty::Hard}) {
            if (!mission->ContainCardReward(cardId, difficulty)) continue;
            auto location = Engine::New<CampaignShortcutLocation>(mission, difficulty);
            (IsLockedFor(*mission, difficulty) ? locked : open).push_back(location);
        }
    }
    // Must be worked out before the insert, which changes open. With one open and five locked
    // places, min(5, 2) keeps two; with none open, min(5, 3) keeps three. The min also keeps the
    // copied range inside locked when it is shorter than the limit.
    const size_t keep = std::min(locked.size(), open.empty() ? kLockedAlone : kLockedWithOpen);
    open.insert(open.end(), locked.begin(), locked.begin() + static_cast<std::ptrdiff_t>(keep));
    return open;
}

int32_t CampaignShortcutLocation::SortingNumberOf(const CampaignMissionBase& mission, Difficulty difficulty,
                                                  bool locked) {
    // World 2, district 3, mission 4 adds 20000 + 600 + 4 = 20604 to the offset in normal and
    // 20624 in hard. Places thus order by world, district, difficulty, then mission, as long as
    // mission numbers span at most 20 values and district numbers at most 50.
    return CAMPAIGN_OFFSET + (difficulty == Difficulty::Hard ? 20 : 0) + 10000 * mission.worldNumber() +
           200 * mission.districtNumber() + mission.missionNumber() + (locked ? LOCKED_NUMBER : 0);
}

bool CampaignShortcutLocation::IsLockedFor(const CampaignMissionBase& mission, Difficulty difficulty) {
    return difficulty == Difficulty::Hard ? mission.lockedHard() : mission.lockedNormal();
}

CampaignShortcutLocation::CampaignShortcutLocation(Engine::Ref<CampaignMission> campaign, Difficulty missionDifficulty)
    : m_Campaign(std::move(campaign)), m_MissionDifficulty(missionDifficulty) {
    // isMissionLocked() reads both members, so this can only run once they are set.
    SetSortingNumber(SortingNumberOf(*m_Campaign, m_MissionDifficulty, isMissionLocked()));
}

bool CampaignShortcutLocation::isMissionLocked() const { return IsLockedFor(*m_Campaign, m_MissionDifficulty); }

Engine::Color CampaignShortcutLocation::GlowColorOf(Difficulty difficulty) {
    return difficulty == Difficulty::Hard ? KelvoColors::missionDifficultyHard()
                                          : KelvoColors::missionDifficultyNormal();
}

std::string CampaignShortcutLocation::IconTextOf(const CampaignMission& mission) {
    return Tarnwick::Core::NumberFormatting::Format(mission.displayNumber());
}

bool CampaignShortcutLocation::HasAmountTextOf(const CampaignMission& mission, Difficulty difficulty) {
    return difficulty == Difficulty::Hard && !IsLockedFor(mission, difficulty) && mission.hasHardLimit();
}

std::string CampaignShortcutLocation::AmountTextOf(const CampaignMission& mission) {
    // Reads the hard counter whatever the difficulty, so the text applies only where
    // HasAmountTextOf is true.
    return PlaysLeftText(mission.remainingHardCampaigns());
}

std::string CampaignShortcutLocation::TitleOf(const CampaignMission& mission, Difficulty difficulty,
                                              const Tarnwick::Core::LocalizationModule& localization) {
    // The world's name, as the lock notices name the mission, reads better than two numbers side by side.
    const std::string name = mission.missionWorldName();
    if (difficulty == Difficulty::Hard) return localization.LocalizeFormat("ID_MissionHard", {name});
    return name;
}

std::optional<std::string> CampaignShortcutLocation::Title(
    const Tarnwick::Core::LocalizationModule& localization) const {
    return TitleOf(*m_Campaign, m_MissionDifficulty, localization);
}

}  // namespace Kelvo
