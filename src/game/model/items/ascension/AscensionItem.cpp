/*
 * Computes a hero's ascension values from the stored index, the shared table and the manager's
 * rules. The index may lie outside the table, so row reads go through a clamp, while level()
 * reports it as stored. The projected totals rescale the hero's present power, damage and health
 * by the ratio of two coefficients.
 */
#include "game/model/items/ascension/AscensionItem.h"

#include <algorithm>

#include "engine/core/Rounding.h"
#include "game/model/cards/Card.h"
#include "game/model/items/ascension/AscensionManager.h"
#include "game/model/power/HeroPower.h"
#include "game/model/records/progression/HeroesDataRaw.h"

namespace Kelvo {

AscensionItem::AscensionItem(Engine::Ref<AscensionManager> ascensionManager, Engine::Ref<CardsData> cardInventory,
                             const Engine::Ref<Tarnwick::Core::ConfigurationBase>& config, IItemHero& hero,
                             std::string itemId)
    : ItemOf(hero, std::move(cardInventory), std::move(itemId)), m_AscensionManager(std::move(ascensionManager)) {
    SetConfigs(config);
}

std::string AscensionItem::slotId() const { return HeroDataRaw::ASCENSION_SLOT; }

int32_t AscensionItem::boughtIndex() const { return hero().SlotBoughtIndex(slotId()); }

// With 6 rows maxLevel is 5, so index 2 gives 3 and index 5 stays 5. The inner max keeps the upper
// bound at 0 when the table is empty, as std::clamp requires bounds in order.
int32_t AscensionItem::nextIndex() const { return std::clamp(boughtIndex() + 1, 0, std::max(maxLevel(), 0)); }

const AscensionConfigRow& AscensionItem::StoredRow(int32_t index) const {
    // With 6 rows a stored 8 reads row 5. The lower bound matters for maxPowerCoef, which asks for
    // index -1 when the table has a single row.
    return Row(std::clamp(index, 0, std::max(rowCount() - 1, 0)));
}

bool AscensionItem::locked() const { return hero().tier() < minimumTierForAscending(); }

// At tier 3 a hero may ascend from level 2 but not from level 3.
bool AscensionItem::canAscend() const { return level() < hero().tier(); }

int32_t AscensionItem::minimumTierForAscending() const { return m_AscensionManager->minimumTierForAscending(); }

int32_t AscensionItem::conversionRatio() const { return m_AscensionManager->conversionRatio(); }

Engine::Ref<CatalystCard> AscensionItem::convertedCatalyst() const {
    return m_AscensionManager->GetConvertedCard(hero());
}

int32_t AscensionItem::NextAscension(float total) const {
    // The total already contains the current coefficient, so it is divided out before the next one
    // is applied: 1000 at 1.25 is 800 bare, and 1200 at 1.5. At the last level both coefficients
    // come from the same row and the total stays as it is.
    return Engine::CheckedCast<int32_t>(total / actualPowerCoef() * nextPowerCoef());
}

int32_t AscensionItem::nextAscensionTotalPower() const {
    return NextAscension(static_cast<float>(hero().power().totalPower()));
}

int32_t AscensionItem::nextAscensionTotalDps() const {
    return NextAscension(static_cast<float>(hero().power().totalDps()));
}

int32_t AscensionItem::nextAscensionTotalHealth() const {
    return NextAscension(static_cast<float>(hero().power().totalHealth()));
}

float AscensionItem::GetPowerCoefficient(int32_t ascensionIndex) const {
    // A factor of 1 leaves the multiplied value unchanged.
    if (ascensionIndex < 0 || ascensionIndex >= rowCount()) return 1;
    return Row(ascensionIndex).ascensionPowerCoef();
}

}  // namespace Kelvo
