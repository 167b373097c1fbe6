/*
 * Supplies the evolve-specific content for the tier celebration in its base class, which asks for
 * it through these overrides. The cards spent and the stat rows compare the hero's current tier
 * with the next one, so they have to be read before the evolve raises the tier. The gained star,
 * by contrast, is taken from the tier the hero has reached.
 */
#include "game/menu/heroes/evolve/HeroEvolveDialog.h"

#include "game/menu/heroes/cards/HeroCardSimplified.h"
#include "game/menu/heroes/evolve/HeroEvolveStarGUIRecord.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/HeroItemsFactory.h"
#include "game/model/items/ascension/AscensionItem.h"
#include "game/model/power/HeroPower.h"
#include "game/model/presets/HeroGui.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(HeroEvolveDialog);

void HeroEvolveDialog::Describe(Engine::Type<HeroEvolveDialog>& type) {
    using D = HeroEvolveDialog;
    // The star, text, curve and sound members come from the base and are bound here under names of
    // their own, so a field's string and its member differ on purpose.
    type.Name("Kelvo::HeroEvolveDialog")
        .Base<HeroTierCelebrationDialog>()
        .Field("m_HeroCardSimplified", &D::m_HeroCardSimplified)
        .Field("m_TierStars", &D::m_Stars)
        .Field("m_EvolvedText", &D::m_ChangeText)
        .Field("m_EvolvedArrow", &D::m_ChangeArrow)
        .Field("m_EvolvedTextCurve", &D::m_ChangeTextCurve)
        .Field("m_EvolvedTextAlphaCurve", &D::m_ChangeTextAlphaCurve)
        .Field("m_EvolveStartSound", &D::m_StartSound)
        .Field("m_EvolveDropSound", &D::m_DropSound)
        .Field("m_EvolveEndSound", &D::m_EndSound);
}

int HeroEvolveDialog::CardsSpent() const { return m_Hero->cardsForNextTier(); }

void HeroEvolveDialog::InitializeCard() {
    if (m_HeroCardSimplified) m_HeroCardSimplified->Initialize(m_Hero.get());
}

// The second argument is the star's distance from the next one to gain: at tier 3, star 2 gets -1,
// star 3 gets 0 and star 4 gets 1.
void HeroEvolveDialog::InitializeStar(HeroEvolveStarGUIRecord& star, int index) {
    star.Initialize(index < m_Hero->ascension().level(), index - m_Hero->tier(), m_Dur);
}

void HeroEvolveDialog::InitializeRows() {
    HeroPower& power = HeroItemsFactory::PowerOf(*m_Hero);
    SetRow(0, "ID_Power", m_Hero->totalPower(), power.nextTierTotalPower());
    SetRow(1, "ID_Damage", power.totalDps(), power.nextTierTotalDps());
    // While armor is locked, the third row carries a label without numbers. At tier 2 with armor
    // opening at tier 3, it announces the unlock; with a later tier it says that armor is still
    // locked.
    if (power.isArmorLocked())
        SetRow(2, m_Hero->armorUnlockTier() == m_Hero->tier() + 1 ? "ID_ArmorUnlocked" : "ID_ArmorLocked");
    else
        SetRow(2, "ID_Health", power.totalHealth(), power.nextTierTotalHealth());
}

// Stars count from zero, so a hero now at tier 4 has just gained star 3. Without a hero the first
// star is used.
int HeroEvolveDialog::GainedStarIndex() const { return m_Hero ? m_Hero->tier() - 1 : 0; }

void HeroEvolveDialog::DrawGainedStar(HeroEvolveStarGUIRecord& star) {
    // An offset of -1 is what InitializeStar gives the last star already owned, so the star is set
    // up as gained and then put straight into its final look.
    star.Initialize(false, -1, m_Dur);
    star.SetAnimationEndValues();
}

bool HeroEvolveDialog::ClosesDetails() const {
    const auto wallet = m_Wallet ? m_Wallet->data() : Engine::Ref<WalletData>();
    return HeroGui::GetHeroState(*m_Hero, wallet.get()) == HeroGui::HeroState::NotEnoughCards;
}

}  // namespace Kelvo
