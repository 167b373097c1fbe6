/*
 * Finds the campaign missions that give a currency and shows them as places. The lookup walks the
 * missions backwards and collects for both difficulties in one pass. The lock, colours, texts and
 * sorting number come from the static helpers of the campaign card place, so the two kinds of
 * button can't drift apart; a change to how a mission is shown belongs there.
 */
#include "game/menu/shortcuts/currency/CampaignCurrencyShortcutLocation.h"

#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/shortcuts/locations/CampaignShortcutLocation.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/CampaignMission.h"

namespace Kelvo {

KELVO_REGISTER(CampaignCurrencyShortcutLocation);

namespace {
// The limit counts for each difficulty on its own, so a search gives four campaign places at most.
constexpr int kMostOfADifficulty = 2;
}  // namespace

std::vector<Engine::Ref<CurrencyShortcutLocation>> CampaignCurrencyShortcutLocation::GetLocations(
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization, const CampaignManager& campaignManager,
    const GameReward& specificReward) {
    std::vector<Engine::Ref<CurrencyShortcutLocation>> locations;
    int normal = 0, hard = 0;
    const auto& campaigns = campaignManager.campaigns();
    // With five missions that all give the reward, all open in normal and the first three open in
    // hard, the walk takes 5 and 4 in normal, then 3 and 2 in hard, and stops before mission 1.
    for (auto it = campaigns.rbegin(); it != campaigns.rend(); ++it) {
        if (normal >= kMostOfADifficulty && hard >= kMostOfADifficulty) break;
        const auto& mission = *it;
        if (!mission) continue;
        // The count is taken by reference so that one body serves both difficulties; a mission may
        // be added twice, once for each.
        auto consider = [&](Difficulty difficulty, int& count) {
            if (count >= kMostOfADifficulty || CampaignShortcutLocation::IsLockedFor(*mission, difficulty) ||
                !mission->ContainsReward(specificReward, difficulty))
                return;
            locations.push_back(Engine::New<CampaignCurrencyShortcutLocation>(localization, mission, difficulty));
            ++count;
        };
        consider(Difficulty::Normal, normal);
        consider(Difficulty::Hard, hard);
    }
    return locations;
}

// The sorting number is worked out in the body because it needs the members already set; the
// parameters have been moved from by then. It keeps the lock state of this moment, while the drawn
// lock is read anew.
CampaignCurrencyShortcutLocation::CampaignCurrencyShortcutLocation(
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization, Engine::Ref<CampaignMission> campaign,
    Difficulty missionDifficulty)
    : m_Localization(std::move(localization)), m_Campaign(std::move(campaign)), m_MissionDifficulty(missionDifficulty) {
    // The card and the currency places of a mission share their numbers.
    SetSortingNumber(CampaignShortcutLocation::SortingNumberOf(*m_Campaign, m_MissionDifficulty, isMissionLocked()));
}

bool CampaignCurrencyShortcutLocation::isMissionLocked() const {
    return CampaignShortcutLocation::IsLockedFor(*m_Campaign, m_MissionDifficulty);
}

Engine::Color CampaignCurrencyShortcutLocation::glowColor() const {
    return CampaignShortcutLocation::GlowColorOf(m_MissionDifficulty);
}

std::string CampaignCurrencyShortcutLocation::spriteName() const { return CampaignShortcutLocation::kSpriteName; }

std::string CampaignCurrencyShortcutLocation::iconText() const {
    return CampaignShortcutLocation::IconTextOf(*m_Campaign);
}

std::string CampaignCurrencyShortcutLocation::mainText() const {
    return CampaignShortcutLocation::TitleOf(*m_Campaign, m_MissionDifficulty, *m_Localization);
}

bool CampaignCurrencyShortcutLocation::hasAmountText() const {
    return CampaignShortcutLocation::HasAmountTextOf(*m_Campaign, m_MissionDifficulty);
}

std::string CampaignCurrencyShortcutLocation::amountText() const {
    return CampaignShortcutLocation::AmountTextOf(*m_Campaign);
}

}  // namespace Kelvo
