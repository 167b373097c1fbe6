/*
 * Shows a titan's reward share, hearts cap and member ranking for the rarity held in the dialog
 * cache. Initialize resolves m_Titan first, since the helpers and the row callback dereference it.
 * Member updates try to refresh the existing rows and fall back to a full Initialize. OnDisable
 * empties the lists, while the event subscription is ended by DisconnectEvents.
 */
#include "game/modes/titans/gui/TitanLeaderboardDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/presets/PresetGui.h"
#include "game/modes/titans/TitanData.h"
#include "game/modes/titans/TitansData.h"
#include "game/modes/titans/TitansManager.h"
#include "game/modes/titans/gui/TitanRarityName.h"
#include "game/modes/titans/gui/TitanShareGui.h"
#include "game/social/alliances/members/AlliancePlayersCache.h"

namespace Kelvo {

KELVO_REGISTER(TitanLeaderboardDialog);

namespace {
constexpr float kHeartsBarAlpha = 0.8f;
constexpr float kIconGap = 15;
}  // namespace

void TitanLeaderboardDialog::Describe(Engine::Type<TitanLeaderboardDialog>& type) {
    using D = TitanLeaderboardDialog;
    type.Name("Kelvo::TitanLeaderboardDialog")
        .Base<AllianceActivityDialog>()
        .Field("m_Subtitle", &D::m_Subtitle)
        .Field("m_Hint", &D::m_Hint)
        .Field("m_Loading", &D::m_Loading)
        .Field("m_Grid", &D::m_Grid)
        .Field("m_PlayerRecord", &D::m_PlayerRecord)
        .Field("m_RewardsTitle", &D::m_RewardsTitle)
        .Field("m_RewardGrid", &D::m_RewardGrid)
        .Field("m_RewardsError", &D::m_RewardsError)
        .Field("m_HeartsBar", &D::m_HeartsBar)
        .Field("m_HeartsCount", &D::m_HeartsCount)
        .Field("m_HeartsHint", &D::m_HeartsHint)
        .Field("m_IntelIcon", &D::m_IntelIcon)
        .Field("m_IntelHint", &D::m_IntelHint);
}

void TitanLeaderboardDialog::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                       Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> members,
                                       Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                       Engine::Optional<Engine::Ref<Alliances::TitansManager>> titans) {
    m_Pool = std::move(pool.value);
    m_Members = std::move(members.value);
    m_DialogCache = std::move(dialogCache.value);
    m_Titans = std::move(titans.value);
}

// The callback captures its own reference to the titan, so rows keep drawing for that titan even
// if m_Titan is reassigned. It dereferences the titan unchecked; callers make sure m_Titan is set
// first.
AllianceMembersBoardOf<TitanLeaderBoardPlayerRecordGui>::Init TitanLeaderboardDialog::Draw() const {
    return [titan = m_Titan](TitanLeaderBoardPlayerRecordGui& row, int32_t position, const auto& member) {
        row.Initialize(position, member, *titan);
    };
}

void TitanLeaderboardDialog::Initialize() {
    AllianceActivityDialog::Initialize();
    // Both the manager and the cache are needed for the lookup; if either is absent the titan
    // becomes null.
    m_Titan = m_Titans && m_DialogCache ? m_Titans->data()->GetTitan(static_cast<int32_t>(m_DialogCache->titanRarity()))
                                        : nullptr;
    // Clearing here keeps rows of a previously shown titan from staying under a dialog that has
    // none.
    if (!m_Titan) return m_Board.Clear(m_Pool.get());
    if (const auto rarity = TitanRarityGui::GetDefinition(m_Titan->rarity())) {
        if (m_RewardsTitle) m_RewardsTitle->SetColor(rarity->rarityColor);
        // The bar gets the fixed alpha of 0.8 rather than keeping the image's own.
        if (m_HeartsBar) m_HeartsBar->SetColor(rarity->rarityColor.WithAlpha(kHeartsBarAlpha));
    }
    if (localization) {
        const auto preset = TitanGui::GetDefinition(m_Titan->titanType());
        // A titan type without a preset yields an empty name, and both sentences below are still
        // formatted with it.
        const std::string name = preset ? localization->Localize(preset->localizationId) : std::string();
        // Argument order matters: the coloured rarity fills the first place and the titan's name
        // the second.
        m_Subtitle->SetText(localization->LocalizeFormat(
            "ID_DefeatXYAndLootIt", {TitanRarityName::Colored(m_Titan->rarity(), *localization), name}));
        m_Hint->SetText(localization->LocalizeFormat("ID_IfNotCompletelyDefeatedX", {name}));
    }
    ShowRewards();
    ShowHeartsCap();
    ShowIntelHint();
    // Passing false accepts a cached list. Without a members cache the list is nullopt, and Fill
    // receives that together with the loading object.
    const auto list = m_Members ? m_Members->GetTitanLeaderBoard(*m_Titan, false) : std::nullopt;
    m_Board.Fill(list, m_Pool.get(), *m_Grid, *m_PlayerRecord, *m_Loading, Draw());
}

void TitanLeaderboardDialog::ShowRewards() {
    // m_Titan is dereferenced here and in ShowHeartsCap, so both may run only after the null check
    // in Initialize.
    TitanShareGui::ShowRewards(*m_Titan, m_RewardGrid.get(), m_RewardsError.get(), m_Pool, m_Rewards);
}

void TitanLeaderboardDialog::ShowHeartsCap() {
    TitanShareGui::ShowCap(*m_Titan, m_HeartsBar.get(), m_HeartsCount.get(), m_HeartsHint.get(), localization.get());
}

void TitanLeaderboardDialog::ShowIntelHint() {
    // Icon and hint are positioned together, so if one is missing neither is touched.
    if (m_IntelIcon && m_IntelHint && localization)
        Tarnwick::Core::GuiTools::CenterIconAndAmount(
            *m_IntelIcon, *m_IntelHint, localization->Localize("ID_SumbittingIntelBeforeTitanIsFound"), kIconGap);
}

void TitanLeaderboardDialog::OnMembersUpdated() {
    // The null test short-circuits before the titan is dereferenced. If Refresh returns false,
    // Initialize resolves the titan again and refills the whole dialog. m_Members needs no test,
    // because the subscription exists only when it does.
    if (!m_Titan || !m_Board.Refresh(m_Members->GetTitanLeaderBoard(*m_Titan, false), *m_PlayerRecord, Draw()))
        Initialize();
}

void TitanLeaderboardDialog::ConnectEvents() {
    AllianceActivityDialog::ConnectEvents();
    if (m_Members) m_Members->MembersUpdated.Add(this, &TitanLeaderboardDialog::OnMembersUpdated);
    m_Connected = true;
}

void TitanLeaderboardDialog::DisconnectEvents() {
    // The exchange makes a repeated call harmless for the subscription: the first call finds true
    // and removes the handler, the next finds false. That matters because OnDestroy calls this
    // method again.
    if (std::exchange(m_Connected, false) && m_Members) m_Members->MembersUpdated.RemoveAll(this);
    AllianceActivityDialog::DisconnectEvents();
}

void TitanLeaderboardDialog::OnDisable() {
    m_Board.Clear(m_Pool.get());
    if (m_RewardGrid) m_RewardGrid->MakeEmpty();
    // The pinned player row is a field of the dialog, not one of the board's rows, so clearing the
    // board does not cover it.
    if (m_PlayerRecord) m_PlayerRecord->BeforeHide();
    AllianceActivityDialog::OnDisable();
}

void TitanLeaderboardDialog::OnDestroy() {
    // Disconnects before the base teardown, so a member update cannot reach a dialog being
    // destroyed.
    DisconnectEvents();
    AllianceActivityDialog::OnDestroy();
}

}  // namespace Kelvo
