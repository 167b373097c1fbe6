/*
 * Runs the card on which an alliance member is viewed, promoted, demoted or kicked. Initialize
 * takes the member from the dialog cache, fills the card with pooled hero records and lets
 * ShowButtons offer what the ranks of the player and the member permit. Each action writes the
 * rank it needs to the dialog cache before it goes ahead, so the rights dialog that OnServerError
 * opens after a refusal can name it. The records return to the pool in OnDisable.
 */
#include "game/social/alliances/dialogs/AllianceMemberManageDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/server/errors/ServerError.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/cards/HeroCardSimplified.h"
#include "game/menu/heroes/records/HeroSelectRecord.h"
#include "game/menu/heroes/records/HeroStarRecord.h"
#include "game/menu/widgets/HighlightingAnimationGui.h"
#include "game/menu/widgets/VipBadge.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/heroes/Hero.h"
#include "game/social/alliances/dialogs/AllianceIconDialog.h"
#include "game/social/alliances/dialogs/AllianceInsufficientRightsDialog.h"
#include "game/social/alliances/dialogs/AllianceOKConfirmDialog.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/members/AlliancePlayersCache.h"
#include "game/social/alliances/model/AllianceMemberRights.h"
#include "game/social/alliances/model/AllianceRankGui.h"
#include "game/social/alliances/model/IAlliancePlayer.h"
#include "game/start/server/errors/InfoServerError.h"

namespace Kelvo {

using Alliances::AllianceMemberRights;
using Alliances::AllianceRank;
using Tarnwick::Core::NumberFormatting;

KELVO_REGISTER(AllianceMemberManageDialog);

void AllianceMemberManageDialog::Describe(Engine::Type<AllianceMemberManageDialog>& type) {
    type.Name("Kelvo::AllianceMemberManageDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_VipBackground", &AllianceMemberManageDialog::m_VipBackground)
        .Field("m_VipLevel", &AllianceMemberManageDialog::m_VipLevel)
        .Field("m_PlayerAvatar", &AllianceMemberManageDialog::m_PlayerAvatar)
        .Field("m_PlayerLevel", &AllianceMemberManageDialog::m_PlayerLevel)
        .Field("m_PlayerName", &AllianceMemberManageDialog::m_PlayerName)
        .Field("m_HeroesParent", &AllianceMemberManageDialog::m_HeroesParent)
        .Field("m_TotalPower", &AllianceMemberManageDialog::m_TotalPower)
        .Field("m_ButtonsPart", &AllianceMemberManageDialog::m_ButtonsPart)
        .Field("m_PromotePart", &AllianceMemberManageDialog::m_PromotePart)
        .Field("m_PromoteButton", &AllianceMemberManageDialog::m_PromoteButton)
        .Field("m_PromoteToText", &AllianceMemberManageDialog::m_PromoteToText)
        .Field("m_DemotePart", &AllianceMemberManageDialog::m_DemotePart)
        .Field("m_DemoteButton", &AllianceMemberManageDialog::m_DemoteButton)
        .Field("m_DemoteToText", &AllianceMemberManageDialog::m_DemoteToText)
        .Field("m_KickPart", &AllianceMemberManageDialog::m_KickPart)
        .Field("m_KickButton", &AllianceMemberManageDialog::m_KickButton)
        .Field("m_CloseButton", &AllianceMemberManageDialog::m_CloseButton);
}

void AllianceMemberManageDialog::Construct(Engine::Ref<DialogCache> dialogCache,
                                           Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                           Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances,
                                           Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> members,
                                           Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    // The cache is the one required service and is used without a test; the others may be null.
    m_DialogCache = std::move(dialogCache);
    m_Pool = std::move(pool.value);
    m_Alliances = std::move(alliances.value);
    m_Members = std::move(members.value);
    // Only the references are kept. Without a menu they stay null, so handing over leadership does
    // nothing and refusals open no dialog.
    if (const auto& guiMenu = menu.value) {
        m_ConfirmDialog = guiMenu->Reference<AllianceOKConfirmDialog>();
        m_RightsDialog = guiMenu->Reference<AllianceInsufficientRightsDialog>();
        m_OfficersDialog = guiMenu->Reference<AllianceTooManyOfficersDialog>();
        m_DeputiesDialog = guiMenu->Reference<AllianceTooManyDeputiesDialog>();
    }
}

AllianceMemberManageDialog::Actions AllianceMemberManageDialog::ActionsFor(AllianceRank own, AllianceRank target,
                                                                           bool isSelf) {
    // The values are matched by position, so their order has to follow the fields of Actions:
    // promote, demote, kick.
    return {AllianceMemberRights::CanPromote(own, target, isSelf), AllianceMemberRights::CanDemote(own, target, isSelf),
            AllianceMemberRights::CanKick(own, target, isSelf)};
}

void AllianceMemberManageDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // Added once for the dialog's lifetime and removed in OnDestroy, so showing the card again
    // does not add them a second time.
    m_PromoteButton->onClick.Add(this, &AllianceMemberManageDialog::OnPromote);
    m_DemoteButton->onClick.Add(this, &AllianceMemberManageDialog::OnDemote);
    m_KickButton->onClick.Add(this, &AllianceMemberManageDialog::OnKick);
    m_CloseButton->onClick.Add(this, &AllianceMemberManageDialog::OnClose);
}

void AllianceMemberManageDialog::Initialize() {
    GUIDialog::Initialize();
    // The caller has to leave the member in the cache before showing the card; with none there the
    // widgets are not touched, and the button handlers return early.
    m_Member = m_DialogCache->allianceMember();
    if (!m_Member) return;
    // Has to come before ShowHeroes, which fills the records already held and rents none itself.
    SetHeroCards(kHeroCards);
    VipBadge::Show(m_VipBackground.get(), m_VipLevel.get(), m_Member->vipLevel());
    if (const auto hero = m_Member->heroIcon()) m_PlayerAvatar->SetSprite(hero->cardSpriteName());
    m_PlayerLevel->SetText(NumberFormatting::Format(m_Member->playerLevel()));
    m_PlayerName->SetText(m_Member->name());
    ShowHeroes();
    m_TotalPower->SetText(NumberFormatting::Format(m_Member->power()));
    ShowButtons();
}

// Brings the number of held records to count from either side. With five held, a count of zero
// returns all five, last one first, and a count of five does nothing, so repeated calls rent no
// extra cards. Without a pool nothing is ever rented.
void AllianceMemberManageDialog::SetHeroCards(size_t count) {
    while (m_HeroRecords.size() > count) {
        if (m_Pool) m_Pool->ReturnItem(m_HeroRecords.back());
        m_HeroRecords.pop_back();
    }
    while (m_Pool && m_HeroRecords.size() < count) {
        auto record = m_Pool->Rent<HeroSelectRecord>(&m_HeroesParent->transform());
        // A pool that gives nothing ends the loop with fewer cards; going on would store a null
        // record that ShowHeroes then dereferences.
        if (!record) return;
        // A pooled record may land anywhere among its siblings. Moving it to the end keeps the
        // order on screen equal to the order in the vector.
        record->gameObject().transform().SetAsLastSibling();
        m_HeroRecords.push_back(std::move(record));
    }
}

void AllianceMemberManageDialog::ShowHeroes() {
    const auto heroes = m_Member->GetTopHeroes();
    // The loop runs over the records, not the heroes: with five records and three heroes, records
    // 0 to 2 are filled and 3 and 4 are hidden, while heroes beyond the last record are left out.
    for (size_t i = 0; i < m_HeroRecords.size(); ++i) {
        const bool shown = i < heroes.size();
        m_HeroRecords[i]->gameObject().SetActive(shown);
        // Another player's hero: the card opens nothing.
        if (shown) m_HeroRecords[i]->Initialize(heroes[i], nullptr, true, false);
    }
}

void AllianceMemberManageDialog::ShowRankLabel(Engine::Text& label, int rank) const {
    const auto look = AllianceRankGui::GetDefinition(static_cast<AllianceRank>(rank));
    // The label is emptied, not skipped, so it cannot keep the rank worded for an earlier member.
    if (!look || !localization) return label.SetText({});
    label.SetText("<color=" + look->colorString + ">" + localization->Localize(look->toRankLocalizationId) +
                  "</color>");
}

void AllianceMemberManageDialog::ShowButtons() {
    // Until the player's own data is there the ranks cannot be compared, and the buttons stay as
    // they were.
    if (!m_Member || !m_Alliances || !m_Alliances->data()) return;
    const AllianceRank target = m_Member->rank();
    const Actions actions = ActionsFor(m_Alliances->data()->rank(), target, m_Member->isCurrentPlayer());
    // The card is as tall as what it offers.
    m_ButtonsPart->SetActive(actions.promote || actions.demote);
    m_PromotePart->SetActive(actions.promote);
    m_DemotePart->SetActive(actions.demote);
    // Kicking has its own part and does not count towards m_ButtonsPart, which follows promotion
    // and demotion alone.
    m_KickPart->SetActive(actions.kick);
    // The neighbouring rank is found by arithmetic, so ranks must be numbered upwards without
    // gaps: a member at 2 is offered 3 here and 1 in the line below. A new rank has to keep that
    // order.
    if (actions.promote) ShowRankLabel(*m_PromoteToText, static_cast<int>(target) + 1);
    if (actions.demote) ShowRankLabel(*m_DemoteToText, static_cast<int>(target) - 1);
}

void AllianceMemberManageDialog::OnPromote() {
    if (!m_Member || !m_Alliances) return;
    const AllianceRank target = m_Member->rank();
    // Promoting a deputy means handing over the leadership, which also demotes the player, so that
    // one case goes through a confirmation; other ranks are promoted at once.
    if (target != AllianceRank::Deputy) {
        // Written before the request, so the rank is in place by the time a refusal can arrive.
        m_DialogCache->SetRequiredRank(static_cast<int32_t>(AllianceMemberRights::RequiredRankForPromotion(target)));
        m_Alliances->PromotePlayer(m_Member);
        return ShowButtons();
    }
    const auto confirm = m_ConfirmDialog ? m_ConfirmDialog->Value() : nullptr;
    // Without the dialog or the texts the handover is dropped; it is never sent unconfirmed.
    if (!confirm || !localization) return;
    const std::string word = localization->Localize("ID_DissolveConfirmationWord");
    // Leader is set directly here, where the other actions ask AllianceMemberRights for the rank.
    m_DialogCache->SetRequiredRank(static_cast<int32_t>(AllianceRank::Leader));
    // The member is held by value: the card may show someone else by the time the answer comes.
    confirm->ShowDialog(
        kHandOverIcon, localization->Localize("ID_TransferLeadershipConfirmation"),
        localization->LocalizeFormat("ID_TransferLeadershipConfirmationDescription", {m_Member->name(), word}),
        [this, member = m_Member](bool confirmed) {
            // The answer comes later, so the manager is tested again. Declining changes nothing
            // apart from the rank already left in the cache.
            if (!confirmed || !m_Alliances) return;
            m_Alliances->PromotePlayerDemoteMyself(member);
            // Redraws for the member now on the card, who may differ from the captured one that
            // was promoted.
            ShowButtons();
        });
}

void AllianceMemberManageDialog::OnDemote() {
    if (!m_Member || !m_Alliances) return;
    // Worked out from the rank the member holds before the request, as the demotion itself may
    // change it.
    m_DialogCache->SetRequiredRank(
        static_cast<int32_t>(AllianceMemberRights::RequiredRankForDemotion(m_Member->rank())));
    m_Alliances->DemotePlayer(m_Member);
    ShowButtons();
}

void AllianceMemberManageDialog::OnKick() {
    if (!m_Member || !m_Alliances) return;
    m_DialogCache->SetRequiredRank(static_cast<int32_t>(AllianceMemberRights::RequiredRankForKick(m_Member->rank())));
    m_Alliances->KickPlayer(m_Member);
    // The card closes instead of redrawing its buttons, since a kicked member leaves nothing to
    // manage.
    OnClose();
}

void AllianceMemberManageDialog::OnClose() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void AllianceMemberManageDialog::ConnectEvents() {
    GUIDialog::ConnectEvents();
    disposables().Add(
        m_EventAggregator->Subscribe<Tarnwick::Core::ServerError>(this, &AllianceMemberManageDialog::OnServerError));
}

// Shows whichever dialog the reference yields, or nothing if the reference is null or empty. The
// template keyword before As is needed because the type of dialog depends on T.
template <class T>
void AllianceMemberManageDialog::ShowOther(const Engine::Ref<Tarnwick::Core::GUIReference<T>>& reference) {
    if (const auto dialog = reference ? reference->Value() : nullptr)
        m_GuiModule->ShowDialog(dialog.template As<Tarnwick::Core::GUIDialog>());
}

// The alliance's error handling closes the card and has the members fetched again; the card says why.
void AllianceMemberManageDialog::OnServerError(const Engine::Ref<Tarnwick::Core::ServerError>& error) {
    if (error.As<AllianceRankNotHighEnoughServerError>()) return ShowOther(m_RightsDialog);
    if (error.As<AllianceTooManyOfficersServerError>()) return ShowOther(m_OfficersDialog);
    if (error.As<AllianceTooManyDeputiesServerError>()) return ShowOther(m_DeputiesDialog);
    // A member who has already left gets no dialog; instead the cache is told to fetch the list
    // again, so the outdated entry can go.
    if (error.As<OtherPlayerNotInAllianceServerError>() && m_Members) m_Members->ScheduleFetchingNewMembersData();
}

void AllianceMemberManageDialog::OnDisable() {
    // Gives all hero records back while the card is hidden, so other users of the pool can have
    // them; the next Initialize rents again.
    SetHeroCards(0);
    GUIDialog::OnDisable();
}

void AllianceMemberManageDialog::OnDestroy() {
    // Tested before use, as a button may be unset by the time the card is destroyed.
    if (m_PromoteButton) m_PromoteButton->onClick.RemoveAll(this);
    if (m_DemoteButton) m_DemoteButton->onClick.RemoveAll(this);
    if (m_KickButton) m_KickButton->onClick.RemoveAll(this);
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
