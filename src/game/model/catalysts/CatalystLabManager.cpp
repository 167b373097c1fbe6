/*
 * Runs catalyst fusion on top of the card inventory, with amounts and ratios read from the
 * AscensionConstants table. ConvertCatalysts spends the source cards locally, builds the reward
 * for the crafted ones and buffers the command for the server. The one piece of state kept between
 * calls is the lesson's catalyst kind, which AddLessonCatalysts sets and the next ConvertCatalysts
 * sends and clears.
 */
#include "game/model/catalysts/CatalystLabManager.h"

#include "engine/core/Rounding.h"
#include "game/model/rewards/RewardSetRolls.h"
#include "game/model/tables/heroes/AscensionConstants.h"
#include "game/start/server/commands/roster/RosterCommands.h"

namespace Kelvo {

KELVO_REGISTER(CatalystLabManager);

void CatalystLabManager::Construct(Engine::Ref<CardInventory> cardInventory,
                                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                                   Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                                   Engine::Ref<GameRewardParsing> gameRewardParsing) {
    m_CardInventory = std::move(cardInventory);
    m_ConfigurationsModule = std::move(configurationsModule);
    m_ServerModule = std::move(serverModule);
    m_GameRewardParsing = std::move(gameRewardParsing);
}

const std::array<std::vector<Engine::Ref<CatalystCard>>, 5>& CatalystLabManager::catalystGroups() const {
    return m_CardInventory->data()->catalystGroups();
}

// A missing table or row reads as 0, so callers must be ready for a zero amount or ratio.
int32_t CatalystLabManager::Truncated(int index) const {
    // The table is asked each time, so that a sheet from the server applies at once.
    auto table = m_ConfigurationsModule->GetConfig<AscensionConstants>("AscensionConstants");
    auto row = table ? table->GetRow(static_cast<AscensionConstants::Ids>(index)) : nullptr;
    if (!row) return 0;
    const float value = row->floatValue();
    // NaN and infinity have no integer value, so they become 0 before the cast is tried.
    return std::isfinite(value) ? Engine::CheckedCast<int32_t>(value) : 0;
}

int32_t CatalystLabManager::leftAmount() const {
    return Truncated(static_cast<int>(AscensionConstants::Ids::leftAmount));
}

int32_t CatalystLabManager::rightAmount() const {
    return Truncated(static_cast<int>(AscensionConstants::Ids::rightAmount));
}

int32_t CatalystLabManager::GetConversionRatio(int32_t convertToTier) const {
    if (convertToTier < 2 || convertToTier > 7) return -1;
    // The ratio rows must have consecutive ids in tier order: tier 2 reads fuseAmountT1 itself,
    // and tier 7 the row five ids later.
    return Truncated(static_cast<int>(AscensionConstants::Ids::fuseAmountT1) + convertToTier - 2);
}

Engine::Ref<CatalystCard> CatalystLabManager::GetCatalystForFusion(const CatalystCard& catalyst) const {
    return m_CardInventory->data()->GetCatalystForFusion(catalyst);
}

Engine::Ref<CatalystCard> CatalystLabManager::GetCatalyst(const std::string& id) const {
    return m_CardInventory->data()->GetCard(id).As<CatalystCard>();
}

Engine::Ref<GameReward> CatalystLabManager::ConvertCatalysts(const CatalystCard& fromCatalyst, int32_t fromAmount,
                                                             const CatalystCard& toCatalyst, int32_t toAmount) {
    // Neither the balance nor the ratio is checked here; the caller passes amounts that fit both.
    m_CardInventory->data()->SpendCard(fromCatalyst.id(), fromAmount);
    Engine::Ref<GameReward> reward =
        m_GameRewardParsing->ConvertToGameReward(RewardSetRolls::Record(RewardType::Card, toAmount, toCatalyst.id()));
    // The exchange sends the lesson's kind with this fusion and empties it in the same step, so
    // later fusions carry an empty kind until a lesson hands out catalysts again.
    m_ServerModule->BufferAction(Engine::New<FuseCatalystCommand>(fromCatalyst.id(), fromAmount, toCatalyst.id(),
                                                                  toAmount, std::exchange(m_LessonCatalyst, {})));
    return reward;
}

void CatalystLabManager::AddLessonCatalysts(const std::string& catalystId, int32_t amount) {
    // A kind still waiting to be sent blocks another handout, even of a different catalyst, since
    // only one can be remembered.
    if (amount < 1 || catalystId.empty() || !m_LessonCatalyst.empty()) return;
    m_CardInventory->data()->AddCard(catalystId, amount);
    m_LessonCatalyst = catalystId;
}

}  // namespace Kelvo
