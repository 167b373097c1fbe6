/*
 * Supplies the ascension side of the celebration: the catalyst and how many were spent, the look
 * of each star, the before and after stat rows, and whether the detail dialog closes too. Nothing
 * is stored about the step itself. The overrides read the hero's ascension at the moment they are
 * called, so the stars and rows expect the level before the ascension, while the gained star is
 * worked out from the level after it.
 */
#include "game/menu/heroes/ascend/HeroAscendDialog.h"

#include "game/menu/heroes/ascend/HeroAscendStarGuiRecord.h"
#include "game/menu/heroes/cards/BigCards.h"
#include "game/model/cards/Card.h"
#include "game/model/cards/CardDefinition.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/HeroItemsFactory.h"
#include "game/model/items/ascension/AscensionGui.h"
#include "game/model/items/ascension/AscensionItem.h"
#include "game/model/power/HeroPower.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(HeroAscendDialog);

void HeroAscendDialog::Describe(Engine::Type<HeroAscendDialog>& type) {
    using D = HeroAscendDialog;
    type.Name("Kelvo::HeroAscendDialog")
        .Base<HeroTierCelebrationDialog>()
        .Field("m_CatalystCardSimplified", &D::m_CatalystCardSimplified)
        .Field("m_AscendStars", &D::m_Stars)
        .Field("m_AscendText", &D::m_ChangeText)
        .Field("m_AscendArrow", &D::m_ChangeArrow)
        .Field("m_AscendTextCurve", &D::m_ChangeTextCurve)
        .Field("m_AscendTextAlphaCurve", &D::m_ChangeTextAlphaCurve)
        .Field("m_AscendStartSound", &D::m_StartSound)
        .Field("m_AscendDropSound", &D::m_DropSound)
        .Field("m_AscendEndSound", &D::m_EndSound);
}

int HeroAscendDialog::CardsSpent() const { return m_Hero->ascension().cardPrice(); }

void HeroAscendDialog::InitializeCard() {
    const auto catalyst = m_Hero->ascension().cardForUpgrade().As<CatalystCard>();
    if (m_CatalystCardSimplified) m_CatalystCardSimplified->Initialize(catalyst.get(), localization.get());
}

void HeroAscendDialog::InitializeStar(HeroEvolveStarGUIRecord& star, int index) {
    // The difference is negative for ascended stars, zero for the one being gained and positive
    // beyond it: at level 2, indices 0 to 3 give -2, -1, 0 and 1.
    if (auto* ascend = dynamic_cast<HeroAscendStarGuiRecord*>(&star))
        ascend->Initialize(index - m_Hero->ascension().level(), index < m_Hero->tier(), m_Dur);
}

void HeroAscendDialog::InitializeRows() {
    const AscensionItem& ascension = m_Hero->ascension();
    // Both columns come from the hero's present level, so they must be read before it rises.
    SetRow(0, "ID_Power", m_Hero->totalPower(), ascension.nextAscensionTotalPower());
    SetRow(1, "ID_Damage", HeroItemsFactory::PowerOf(*m_Hero).totalDps(), ascension.nextAscensionTotalDps());
    SetRow(2, "ID_Health", HeroItemsFactory::PowerOf(*m_Hero).totalHealth(), ascension.nextAscensionTotalHealth());
}

// Counts on the level having risen already: going from 2 to 3 gives index 2, the star that had
// state 0 before.
int HeroAscendDialog::GainedStarIndex() const { return m_Hero ? m_Hero->ascension().level() - 1 : 0; }

void HeroAscendDialog::DrawGainedStar(HeroEvolveStarGUIRecord& star) {
    if (auto* ascend = dynamic_cast<HeroAscendStarGuiRecord*>(&star)) {
        // Any negative state gives the ascended look, so -1 serves whatever the star's index.
        ascend->Initialize(-1, true, m_Dur);
        ascend->SetAnimationEndValues();
    }
}

bool HeroAscendDialog::ClosesDetails() const {
    // A missing wallet is passed on as an empty reference.
    const auto wallet = m_Wallet ? m_Wallet->data() : Engine::Ref<WalletData>();
    return AscensionGui::GetAscensionState(m_Hero->ascension().owner(), wallet) ==
           AscensionGui::AscensionState::NotEnoughCards;
}

}  // namespace Kelvo
