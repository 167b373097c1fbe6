/*
 * Shows the player's own alliance: a head, its power and a pooled grid of members padded with free
 * places. The grid draws from m_Members, which LoadMembers fills from the players cache; while the
 * cache has no list, m_Members stays unset and the loading sign is on. GetItem binds a row as the
 * grid asks for it, and UpdateShownRecords binds the active rows again. A chosen member goes
 * through CheckPlayer into the dialog cache and then to the member dialog. Disabling the screen
 * drops the list, so the next Initialize loads it again.
 */
#include "game/social/alliances/detail/AllianceDetailScreen.h"

#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/hub/ModeButtons.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/social/alliances/detail/AllianceSettingsGuiRecord.h"
#include "game/social/alliances/dialogs/AllianceMemberManageDialog.h"
#include "game/social/alliances/dialogs/AllianceNoticeDialogs.h"
#include "game/social/alliances/gui/AllianceMemberGuiRecord.h"
#include "game/social/alliances/gui/AllianceScreen.h"
#include "game/social/alliances/gui/AllianceSearchScreen.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/members/AlliancePlayersCache.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/social/alliances/model/IAlliancePlayer.h"

namespace Kelvo {

using Alliances::IAlliancePlayer;

KELVO_REGISTER(AllianceDetailScreen);

void AllianceDetailScreen::Describe(Engine::Type<AllianceDetailScreen>& type) {
    type.Name("Kelvo::AllianceDetailScreen")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_AllianceRecord", &AllianceDetailScreen::m_AllianceRecord)
        .Field("m_AllianceHeroPower", &AllianceDetailScreen::m_AllianceHeroPower)
        .Field("m_InviteButton", &AllianceDetailScreen::m_InviteButton)
        .Field("m_LeaveButton", &AllianceDetailScreen::m_LeaveButton)
        .Field("m_Loading", &AllianceDetailScreen::m_Loading)
        .Field("m_PooledGrid", &AllianceDetailScreen::m_PooledGrid)
        .Field("m_MenuNotification", &AllianceDetailScreen::m_MenuNotification)
        .Field("m_CloseButton", &AllianceDetailScreen::m_CloseButton);
}

void AllianceDetailScreen::Construct(Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                     Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> members,
                                     Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    // Copied before the next line moves the argument away, as the references below still need the
    // menu.
    const auto guiMenu = menu.value;
    GUIScreen::Construct(std::move(menu));
    m_Alliances = std::move(alliances.value);
    m_Pool = std::move(pool.value);
    m_PlayersCache = std::move(members.value);
    m_DialogCache = std::move(dialogCache.value);
    // Without a menu the references below stay null, which is why their users test the reference
    // before asking for its value.
    if (!guiMenu) return;
    m_AllianceScreen = guiMenu->Reference<AllianceScreen>();
    m_SearchScreen = guiMenu->Reference<AllianceSearchScreen>();
    m_GameModesScreen = guiMenu->Reference<GameModesScreen>();
    m_MemberDialog = guiMenu->Reference<AllianceMemberManageDialog>();
    m_LeaveDialog = guiMenu->Reference<AllianceLeaveConfirmDialog>();
}

// Pads the list with null references: 3 members and a limit of 5 give 5 entries, the last two
// null. A list at or above the limit comes back unchanged and is never cut.
AllianceDetailScreen::Members AllianceDetailScreen::WithFreePlaces(Members members, int32_t maxMembers) {
    while (static_cast<int32_t>(members.size()) < maxMembers) members.emplace_back();
    return members;
}

void AllianceDetailScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    // The button handlers stay until OnDestroy, unlike the cache and manager events, which come
    // and go with ConnectEvents and DisconnectEvents.
    m_InviteButton->onClick.Add(this, &AllianceDetailScreen::OnInviteClicked);
    m_LeaveButton->onClick.Add(this, &AllianceDetailScreen::OnLeaveClicked);
    m_CloseButton->onClick.Add(this, &AllianceDetailScreen::OnCloseClicked);
    m_Loading->SetActive(false);
}

void AllianceDetailScreen::Initialize() {
    GUIScreen::Initialize();
    ShowAlliance();
    // Skipped while a list is held, so another Initialize without a disable in between does not
    // rebuild the grid.
    if (!m_Members) {
        m_PooledGrid->MakeEmpty();
        LoadMembers();
    }
    m_MenuNotification->SetActive(false);
}

std::string AllianceDetailScreen::ownAllianceId() const {
    // Empty without a manager or an alliance, which LoadMembers treats as having no list. The data
    // and the alliance are read untested, relying on isInAlliance to imply both.
    return m_Alliances && m_Alliances->isInAlliance() ? m_Alliances->data()->alliance()->id() : std::string();
}

void AllianceDetailScreen::ShowAlliance() {
    // This is also the AllianceUpdated handler, so it can run while the player is in no alliance;
    // the head then keeps what it last showed.
    if (!m_Alliances || !m_Alliances->isInAlliance()) return;
    const auto alliance = m_Alliances->data()->alliance();
    m_AllianceRecord->Initialize(alliance);
    m_AllianceHeroPower->SetText(Tarnwick::Core::NumberFormatting::Format(alliance->alliancePower()));
}

void AllianceDetailScreen::ConnectEvents() {
    GUIScreen::ConnectEvents();
    if (m_PlayersCache) m_PlayersCache->MembersUpdated.Add(this, &AllianceDetailScreen::LoadMembers);
    if (m_Alliances) {
        m_Alliances->ManagementChange.Add(this, &AllianceDetailScreen::UpdateShownRecords);
        m_Alliances->AllianceUpdated.Add(this, &AllianceDetailScreen::ShowAlliance);
    }
    m_Connected = true;
}

void AllianceDetailScreen::DisconnectEvents() {
    // The flag is cleared as it is read, so a second call, such as the one from OnDestroy after an
    // earlier disconnect, goes straight to the base.
    if (std::exchange(m_Connected, false)) {
        if (m_PlayersCache) m_PlayersCache->MembersUpdated.RemoveAll(this);
        if (m_Alliances) {
            m_Alliances->ManagementChange.RemoveAll(this);
            m_Alliances->AllianceUpdated.RemoveAll(this);
        }
    }
    GUIScreen::DisconnectEvents();
}

void AllianceDetailScreen::LoadMembers() {
    const std::string id = ownAllianceId();
    const auto members =
        m_PlayersCache && !id.empty() ? m_PlayersCache->GetSortedAllianceMembers(id, false) : std::nullopt;
    // With no list the old rows are dropped and the loading sign stays on until a MembersUpdated
    // event runs this method again and finds one.
    if (!members) {
        m_Members.reset();
        m_PooledGrid->MakeEmpty();
        m_Loading->SetActive(true);
        return;
    }
    m_Loading->SetActive(false);
    // A list is only asked for with a non-empty id, hence within an alliance, so this chain needs
    // no tests of its own.
    Members shown = WithFreePlaces(*members, m_Alliances->data()->alliance()->maxMembers());
    // Lengths are compared after padding and before m_Members is replaced. With a limit of 30,
    // going from 12 to 13 members keeps 30 entries, so the rows are only bound again; a limit
    // raised to 35 rebuilds the grid.
    const bool sameLength = m_Members && m_Members->size() == shown.size();
    m_Members = std::move(shown);
    if (sameLength) return UpdateShownRecords();
    m_PooledGrid->MakeEmpty();
    // The callbacks read m_Members when they are called, so a list of the same length can be
    // swapped in without setting up the grid again.
    m_PooledGrid->Initialize(
        static_cast<int>(m_Members->size()), [this](int index) { return GetItem(index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); });
}

void AllianceDetailScreen::UpdateShownRecords() {
    if (!m_Members || !localization) return;
    // Only active rows are bound here; the others pick up the current entries when GetItem makes
    // them. The index test skips a row beyond the end of the list.
    for (const auto& [index, record] : m_PooledGrid->GetActiveRecords<AllianceMemberGuiRecord>())
        if (index < static_cast<int>(m_Members->size()))
            record->Bind((*m_Members)[static_cast<size_t>(index)], *localization,
                         [this](Engine::Ref<IAlliancePlayer> player) { CheckPlayer(std::move(player)); },
                         ownAllianceId());
}

Engine::Ref<Engine::GameObject> AllianceDetailScreen::GetItem(int index) {
    // An empty reference is the answer for an index outside the list or a missing pool or
    // localization. A null entry within the list is no failure: it is bound below as a free place.
    if (!m_Members || index < 0 || index >= static_cast<int>(m_Members->size()) || !m_Pool || !localization) return {};
    auto record = m_Pool->Rent<AllianceMemberGuiRecord>(&m_PooledGrid->transform());
    if (!record) return {};
    record->Bind((*m_Members)[static_cast<size_t>(index)], *localization,
                 [this](Engine::Ref<IAlliancePlayer> player) { CheckPlayer(std::move(player)); }, ownAllianceId());
    return Engine::Ref<Engine::GameObject>(&record->gameObject());
}

void AllianceDetailScreen::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    // Counterpart of the Rent in GetItem, so both have to name the same record type.
    if (m_Pool) m_Pool->ReturnItem<AllianceMemberGuiRecord>(item);
}

void AllianceDetailScreen::CheckPlayer(Engine::Ref<IAlliancePlayer> player) {
    const auto dialog = m_MemberDialog ? m_MemberDialog->Value() : nullptr;
    // Free places are bound to a null player, so a call for one of them ends here.
    if (!dialog || !m_DialogCache || !player) return;
    // ShowDialog is given no player, so the member has to be in the cache before the dialog opens.
    m_DialogCache->SetAllianceMember(std::move(player));
    m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void AllianceDetailScreen::OnLeaveClicked() {
    // If the dialog is not available the click does nothing, so leaving never happens unconfirmed.
    if (const auto confirm = m_LeaveDialog ? m_LeaveDialog->Value() : nullptr)
        confirm->ShowDialog([this](bool confirmed) { OnConfirmLeaveClicked(confirmed); });
}

void AllianceDetailScreen::OnConfirmLeaveClicked(bool confirmed) {
    if (!confirmed || !m_Alliances) return;
    m_Alliances->LeaveAlliance();
    // Follows the call to leave, and either screen may be passed as null. Forget means the task is
    // not awaited here.
    AllianceSearchScreen::ShowAfterLeaving(m_SearchScreen ? m_SearchScreen->Value() : nullptr,
                                           m_GameModesScreen ? m_GameModesScreen->Value() : nullptr, m_GuiModule)
        .Forget();
}

void AllianceDetailScreen::OnCloseClicked() {
    // Serves both the close button and OnBack; without an alliance screen the player stays where
    // they are.
    if (const auto screen = m_AllianceScreen ? m_AllianceScreen->Value() : nullptr) m_GuiModule->ShowScreen(screen);
}

void AllianceDetailScreen::OnDisable() {
    if (m_AllianceRecord) m_AllianceRecord->BeforeHide();
    // The grid is emptied while its list still exists. Clearing the list afterwards is what makes
    // the next Initialize load the members anew.
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    m_Members.reset();
    GUIScreen::OnDisable();
}

void AllianceDetailScreen::OnDestroy() {
    DisconnectEvents();
    // The handlers point at this screen, so they are taken off before it goes; the tests allow for
    // buttons that are not there.
    if (m_InviteButton) m_InviteButton->onClick.RemoveAll(this);
    if (m_LeaveButton) m_LeaveButton->onClick.RemoveAll(this);
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIScreen::OnDestroy();
}

}  // namespace Kelvo
