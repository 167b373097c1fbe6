#include "game/modes/titans/gui/TitanRewardDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/presets/PresetGui.h"
#include "game/menu/presets/ValuePresets.h"
#include "game/menu/rewards/RewardDialog.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/modes/campaign/records/RewardCardGui.h"
#include "game/modes/campaign/records/RewardCells.h"
#include "game/modes/titans/TitanData.h"
#include "game/modes/titans/TitansData.h"
#include "game/modes/titans/TitansManager.h"

namespace Kelvo {

KELVO_REGISTER(TitanRewardDialog);

void TitanRewardDialog::Describe(Engine::Type<TitanRewardDialog>& type) {
    using D = TitanRewardDialog;
    type.Name("Kelvo::TitanRewardDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_RarityGlow", &D::m_RarityGlow)
        .Field("m_RarityText", &D::m_RarityText)
        .Field("m_TitanName", &D::m_TitanName)
        .Field("m_TitanIcon", &D::m_TitanIcon)
        .Field("m_Result", &D::m_Result)
        .Field("m_RewardGrid", &D::m_RewardGrid)
        .Field("m_NoRewards", &D::m_NoRewards)
        .Field("m_ClaimButton", &D::m_ClaimButton)
        .Field("m_CloseButton", &D::m_CloseButton);
}

void TitanRewardDialog::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                                  Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                  Engine::Optional<Engine::Ref<Alliances::TitansManager>> titansManager,
                                  Engine::Optional<Engine::Ref<RewardManagerGui>> rewardManager,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_GuiPool = std::move(guiPool.value);
    m_DialogCache = std::move(dialogCache.value);
    m_TitansManager = std::move(titansManager.value);
    m_RewardManager = std::move(rewardManager.value);
    if (menu.value) m_RewardDialog = menu.value->Reference<RewardDialog>();
}

void TitanRewardDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (std::exchange(m_Connected, true)) return;
    if (m_ClaimButton) m_ClaimButton->onClick.Add(this, &TitanRewardDialog::OnClaimClicked);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &TitanRewardDialog::OnCloseClicked);
}

void TitanRewardDialog::Initialize() {
    GUIDialog::Initialize();
    if (!m_TitansManager || !m_DialogCache) return;
    m_Titan = m_TitansManager->data()->GetTitan(static_cast<int32_t>(m_DialogCache->titanRarity()));
    if (!m_Titan) return;
    const auto rarity = TitanRarityGui::GetDefinition(m_Titan->rarity());
    const Engine::Color colour = rarity ? rarity->rarityColor : Engine::Color{};
    const auto localize = [this](const std::string& id) { return localization ? localization->Localize(id) : id; };
    if (m_RarityGlow) m_RarityGlow->SetColor(colour.WithAlpha(m_RarityGlow->alpha()));
    if (m_RarityText) {
        m_RarityText->SetText(rarity ? localize(rarity->localizationId) : std::string());
        m_RarityText->SetColor(colour);
    }
    const auto preset = TitanGui::GetDefinition(m_Titan->titanType());
    if (m_TitanName) m_TitanName->SetText(preset ? localize(preset->localizationId) : std::string());
    if (m_TitanIcon && preset) m_TitanIcon->SetSprite(preset->smallSpriteName);
    if (m_Result) m_Result->SetText(localize(m_Titan->hasWinRewards() ? "ID_TitanDefeated" : "ID_TitanEscaped"));
    m_Rewards = m_Titan->playerRewards();
    const bool any = !m_Rewards.empty();
    if (m_NoRewards) m_NoRewards->SetActive(!any);
    if (m_ClaimButton) m_ClaimButton->gameObject().SetActive(any);
    if (m_CloseButton) m_CloseButton->gameObject().SetActive(!any);
    if (!m_RewardGrid) return;
    m_RewardGrid->MakeEmpty();
    FillRewardCells<RewardCardGui>(
        *m_RewardGrid, m_GuiPool, nullptr, m_Rewards,
        [](RewardCardGui& card, const Engine::Ref<GameReward>& reward) { card.Initialize(reward); });
}

void TitanRewardDialog::OnClaimClicked() {
    if (!m_Titan || m_Rewards.empty()) return;
    const auto rewards = m_RewardDialog ? m_RewardDialog->Value() : nullptr;
    if (m_RewardManager && rewards) {
        m_RewardManager->SetRewards(m_Rewards, localization ? localization->Localize("ID_TitanReward") : "");
        m_GuiModule->SwitchDialog(rewards.As<Tarnwick::Core::GUIDialog>(),
                                  Engine::Ref<Tarnwick::Core::GUIDialog>(this));
        // The reward dialog grants what it shows.
        m_Titan->ClaimReward(false);
    } else {
        m_Titan->ClaimReward(true);
        OnCloseClicked();
    }
}

void TitanRewardDialog::OnCloseClicked() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

void TitanRewardDialog::Hide() {
    if (m_RewardGrid) m_RewardGrid->MakeEmpty();
    GUIDialog::Hide();
}

void TitanRewardDialog::OnDestroy() {
    if (std::exchange(m_Connected, false)) {
        if (m_ClaimButton) m_ClaimButton->onClick.RemoveAll(this);
        if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    }
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
