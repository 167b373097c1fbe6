/*
 * Reduces a hero's ascension slot to one state by testing conditions in a fixed order, where the
 * first that holds decides.
 */
#include "game/model/items/ascension/AscensionGui.h"

#include "game/model/data/core/WalletData.h"
#include "game/model/items/IItemHero.h"
#include "game/model/items/ascension/AscensionItem.h"
#include "game/model/wallet/CurrencyType.h"

namespace Kelvo {

AscensionGui::AscensionState AscensionGui::GetAscensionState(const IItemHero& hero,
                                                             const Engine::Ref<WalletData>& wallet) {
    const AscensionItem& ascension = *hero.ascension();
    // Comes first, so a finished slot reads Max whatever the tier, cards or currency. A hero short
    // of both cards and soft currency reads NotEnoughCards, since cards are tested earlier.
    if (ascension.isMaxLevel()) return AscensionState::Max;
    if (ascension.locked()) return AscensionState::LockedByMinimumTier;
    if (!ascension.canAscend()) return AscensionState::NotEnoughTier;
    if (ascension.currentCards() < ascension.cardPrice()) return AscensionState::NotEnoughCards;
    if (!wallet) return AscensionState::Ascend;
    return wallet->HasEnoughCurrency(CurrencyType::Soft, ascension.softPrice()) ? AscensionState::Ascend
                                                                                : AscensionState::NotEnoughSoft;
}

}  // namespace Kelvo
