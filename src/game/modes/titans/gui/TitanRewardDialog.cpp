/*
 * Presents the outcome of a titan fight, lets the player claim the rewards and lists the
 * contributing members. Initialize resolves the titan from the dialog cache, stores its rewards in
 * m_Rewards and fills the board; Show then starts the boss picture from the same titan. Claiming
 * either hands the rewards to the reward dialog or claims them directly and closes. Hide empties
 * the lists and arms a fresh member request for the next opening.
 */
#include "game/modes/titans/gui/TitanRewardDialog.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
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
#include "game/menu/shop/preview/TitanCamera.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/modes/campaign/records/RewardCardGui.h"
#include "game/modes/campaign/records/RewardCells.h"
#include "game/modes/titans/TitanData.h"
#include "game/modes/titans/TitansData.h"
#include "game/modes/titans/TitansManager.h"
#include "game/social/alliances/members/AlliancePlayersCache.h"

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
        .Field("m_BossImage", &D::m_BossImage)
        .Field("m_Result", &D::m_Result)
        .Field("m_RewardGrid", &D::m_RewardGrid)
        .Field("m_NoRewards", &D::m_NoRewards)
        .Field("m_ClaimButton", &D::m_ClaimButton)
        .Field("m_CloseButton", &D::m_CloseButton)
        .Field("m_Loading", &D::m_Loading)
        .Field("m_Grid", &D::m_Grid)
        .Field("m_PlayerRecord", &D::m_PlayerRecord)
        .Field("m_Contributors", &D::m_Contributors);
}

void TitanRewardDialog::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                                  Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                  Engine::Optional<Engine::Ref<Alliances::TitansManager>> titansManager,
                                  Engine::Optional<Engine::Ref<RewardManagerGui>> rewardManager,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                  Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> members,
                                  Engine::Optional<Engine::Ref<TitanCamera>> camera) {
    m_Members = std::move(members.value);
    m_Camera = std::move(camera.value);
    m_GuiPool = std::move(guiPool.value);
    m_DialogCache = std::move(dialogCache.value);
    m_TitansManager = std::move(titansManager.value);
    m_RewardManager = std::move(rewardManager.value);
    // Without a menu there is no reward dialog reference, and OnClaimClicked takes its direct
    // path.
    if (menu.value) m_RewardDialog = menu.value->Reference<RewardDialog>();
}

void TitanRewardDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    m_Boss.Use(m_Camera, m_BossImage, m_TitanIcon);
    // The flag covers both buttons at once: the first call subscribes whichever exist, and later
    // calls return here so a tap is not handled twice.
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
    // A rarity without a preset falls back to a default-constructed colour and, below, an empty
    // rarity text.
    const Engine::Color colour = rarity ? rarity->rarityColor : Engine::Color{};
    // Without a localization module the raw id is shown instead of a text.
    const auto localize = [this](const std::string& id) { return localization ? localization->Localize(id) : id; };
    // Takes the rarity's hue but keeps the glow's own alpha.
    if (m_RarityGlow) m_RarityGlow->SetColor(colour.WithAlpha(m_RarityGlow->alpha()));
    if (m_RarityText) {
        m_RarityText->SetText(rarity ? localize(rarity->localizationId) : std::string());
        m_RarityText->SetColor(colour);
    }
    const auto preset = TitanGui::GetDefinition(m_Titan->titanType());
    if (m_TitanName) m_TitanName->SetText(preset ? localize(preset->localizationId) : std::string());
    if (m_Result) m_Result->SetText(localize(m_Titan->hasWinRewards() ? "ID_TitanDefeated" : "ID_TitanEscaped"));
    m_Rewards = m_Titan->playerRewards();
    // Exactly one way out is offered: with three rewards the claim button is active and the close
    // button and the no-rewards notice are off; with none it is the reverse.
    const bool any = !m_Rewards.empty();
    if (m_NoRewards) m_NoRewards->SetActive(!any);
    if (m_ClaimButton) m_ClaimButton->gameObject().SetActive(any);
    if (m_CloseButton) m_CloseButton->gameObject().SetActive(!any);
    // Runs before the reward grid check, so the member list is filled even when there is no grid.
    InitializeMembers();
    if (!m_RewardGrid) return;
    // Empties the grid before filling it, so that initializing again does not add the cards a
    // second time.
    m_RewardGrid->MakeEmpty();
    FillRewardCells<RewardCardGui>(
        *m_RewardGrid, m_GuiPool, nullptr, m_Rewards,
        [](RewardCardGui& card, const Engine::Ref<GameReward>& reward) { card.Initialize(reward); });
}

// The callback holds its own reference to the titan and dereferences it unchecked, so m_Titan must
// be set before Draw is called.
AllianceMembersBoardOf<TitanLeaderBoardPlayerRecordGui>::Init TitanRewardDialog::Draw() const {
    return [titan = m_Titan](TitanLeaderBoardPlayerRecordGui& row, int32_t position, const auto& member) {
        row.Initialize(position, member, *titan);
    };
}

void TitanRewardDialog::InitializeMembers() {
    // The board needs all three widgets. Returning before the exchange below leaves the flag
    // unspent when one is missing.
    if (!m_Grid || !m_PlayerRecord || !m_Loading) return;
    // Reads the flag and resets it in one step: after Hide has set it, the next fill bypasses the
    // cache and the following ones accept cached data. Without the reset, each fallback from
    // OnMembersUpdated would ask past the cache again.
    const bool ignoreCache = std::exchange(m_InitializeFirstIgnoreCache, false);
    const auto list = m_Members ? m_Members->GetTitanLeaderBoard(*m_Titan, ignoreCache) : std::nullopt;
    // A null list is passed on to Fill, which also gets the loading object for that case.
    m_Board.Fill(list, m_GuiPool.get(), *m_Grid, *m_PlayerRecord, *m_Loading, Draw());
    ShowContributors();
}

void TitanRewardDialog::ShowContributors() {
    if (!m_Contributors) return;
    // Counts the members the board currently shows, so this has to run after Fill or a successful
    // Refresh.
    const auto& members = m_Board.shown();
    if (members.empty() || !localization || !m_Titan) {
        m_Contributors->SetText("");
        return;
    }
    // A member counts as having fought with more than zero hearts: for hearts of 5, 0 and 2 the
    // text receives 2 and 3. Intel alone does not count.
    const auto fought = std::count_if(members.begin(), members.end(),
                                      [this](const auto& member) { return member->GetTitanHearts(*m_Titan) > 0; });
    m_Contributors->SetText(
        localization->LocalizeFormat("ID_XYMembers", {NumberFormatting::Format(static_cast<int64_t>(fought)),
                                                      NumberFormatting::Format(static_cast<int64_t>(members.size()))}));
}

void TitanRewardDialog::OnMembersUpdated() {
    if (!m_Titan || !m_Members) return;
    // A successful Refresh updates the rows in place. Otherwise InitializeMembers refills the
    // board and updates the contributor text itself, hence the early return.
    if (!m_PlayerRecord || !m_Board.Refresh(m_Members->GetTitanLeaderBoard(*m_Titan, false), *m_PlayerRecord, Draw()))
        return InitializeMembers();
    ShowContributors();
}

void TitanRewardDialog::ConnectEvents() {
    GUIDialog::ConnectEvents();
    // The members cache is tested first, so the flag is set only when a handler is really added,
    // and a repeated call does not add a second one.
    if (m_Members && !std::exchange(m_MembersConnected, true))
        m_Members->MembersUpdated.Add(this, &TitanRewardDialog::OnMembersUpdated);
}

void TitanRewardDialog::DisconnectEvents() {
    // The flag is cleared on the first call, so the extra call from OnDestroy removes nothing
    // twice.
    if (std::exchange(m_MembersConnected, false) && m_Members) m_Members->MembersUpdated.RemoveAll(this);
    GUIDialog::DisconnectEvents();
}

void TitanRewardDialog::OnClaimClicked() {
    // A second tap while the dialog switches finds the reward claimed already.
    if (!m_Titan || m_Rewards.empty() || (!m_Titan->hasWinRewards() && !m_Titan->hasLoseRewards())) return;
    // Null when there is no menu reference, which leads to the direct claim below.
    const auto rewards = m_RewardDialog ? m_RewardDialog->Value() : nullptr;
    if (m_RewardManager && rewards) {
        // The rewards and title are handed over before the switch, so they are in place when the
        // reward dialog opens.
        m_RewardManager->SetRewards(m_Rewards, localization ? localization->Localize("ID_TitanReward") : "");
        m_GuiModule->SwitchDialog(rewards.As<Tarnwick::Core::GUIDialog>(),
                                  Engine::Ref<Tarnwick::Core::GUIDialog>(this));
        // The reward dialog grants what it shows.
        m_Titan->ClaimReward(false);
    } else {
        // With no reward dialog to do the granting, the claim is made with true, and the dialog
        // closes itself because nothing replaces it.
        m_Titan->ClaimReward(true);
        OnCloseClicked();
    }
}

void TitanRewardDialog::OnCloseClicked() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

void TitanRewardDialog::Show() {
    // Removes a boss left from an earlier showing before the window becomes visible; if no titan
    // was found, none replaces it.
    m_Boss.Hide();
    GUIDialog::Show();
    // A titan without an element shows its boss in the electric skin.
    if (m_Titan) m_Boss.Show(*m_Titan, ElementType::Electric);
}

void TitanRewardDialog::Hide() {
    m_Boss.Hide();
    if (m_RewardGrid) m_RewardGrid->MakeEmpty();
    // Clears the board's rows; the pinned player row is the dialog's own and gets BeforeHide
    // separately.
    m_Board.Clear(m_GuiPool.get());
    if (m_PlayerRecord) m_PlayerRecord->BeforeHide();
    // Arms the flag so that the next opening requests the ranking past the cache instead of
    // reusing an old list.
    m_InitializeFirstIgnoreCache = true;
    GUIDialog::Hide();
}

void TitanRewardDialog::OnDestroy() {
    // Member events are cut first, then the button handlers, so nothing still calls into this
    // dialog when the base tears it down.
    DisconnectEvents();
    if (std::exchange(m_Connected, false)) {
        if (m_ClaimButton) m_ClaimButton->onClick.RemoveAll(this);
        if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    }
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
