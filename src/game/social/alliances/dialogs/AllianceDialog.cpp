/*
 * Runs the page of an alliance that the player can look at and join. ShowAlliance stores the
 * alliance and the join callback, and Initialize draws the information, the members and the bottom
 * row from them. A list that is not there yet arrives through the cache's event, which runs
 * ShowMembers again. Two flags steer the bottom row: m_Busy spans a running join, and m_HasError
 * lasts from a server error until OnDisable clears it.
 */
#include "game/social/alliances/dialogs/AllianceDialog.h"

#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/profile/other/OtherPlayerProfileRequestData.h"
#include "game/menu/profile/other/PlayerProfileDialog.h"
#include "game/social/alliances/gui/AllianceMemberGuiRecord.h"
#include "game/social/alliances/gui/AllianceRecordGui.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/members/AlliancePlayersCache.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/social/alliances/model/IAlliancePlayer.h"
#include "game/start/server/errors/InfoServerError.h"

namespace Kelvo {

using Alliances::Alliance;
using Alliances::AllianceManager;
using Alliances::AlliancePlayersCache;
using Alliances::IAlliancePlayer;

KELVO_REGISTER(AllianceDialog);

void AllianceDialog::Describe(Engine::Type<AllianceDialog>& type) {
    type.Name("Kelvo::AllianceDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_AllianceInfo", &AllianceDialog::m_AllianceInfo)
        .Field("m_Loading", &AllianceDialog::m_Loading)
        .Field("m_MemberList", &AllianceDialog::m_MemberList)
        .Field("m_MemberTemplate", &AllianceDialog::m_MemberTemplate)
        .Field("m_BottomMessage", &AllianceDialog::m_BottomMessage)
        .Field("m_Button", &AllianceDialog::m_Button)
        .Field("m_ButtonText", &AllianceDialog::m_ButtonText)
        .Field("m_ButtonLoading", &AllianceDialog::m_ButtonLoading)
        .Field("m_BottomArea", &AllianceDialog::m_BottomArea)
        .Field("m_CloseButton", &AllianceDialog::m_CloseButton);
}

void AllianceDialog::Construct(Engine::Optional<Engine::Ref<AllianceManager>> alliances,
                               Engine::Optional<Engine::Ref<AlliancePlayersCache>> members,
                               Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                               Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Alliances = std::move(alliances.value);
    m_PlayersCache = std::move(members.value);
    m_DialogCache = std::move(dialogCache.value);
    m_Unlocks = std::move(unlocks.value);
    m_Menu = std::move(menu.value);
    // The menu is kept besides the reference, since OpenProfile needs it to open a member's
    // profile.
    if (m_Menu) m_LockedDialog = m_Menu->Reference<GameModeLockedDialog>();
}

void AllianceDialog::ShowAlliance(Engine::Ref<Alliance> alliance, Join join) {
    if (!alliance || !m_GuiModule) return;
    // The id is read here because the next statement moves the alliance away.
    if (m_DialogCache) m_DialogCache->SetAllianceId(alliance->id());
    m_Alliance = std::move(alliance);
    m_Join = std::move(join);
    // Alliance and callback are set before the dialog is shown, since Initialize draws from
    // m_Alliance and OnButton refuses to act without m_Join.
    m_GuiModule->ShowDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void AllianceDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    m_Button->onClick.Add(this, &AllianceDialog::OnButton);
    m_CloseButton->onClick.Add(this, &AllianceDialog::OnClose);
}

void AllianceDialog::Initialize() {
    GUIDialog::Initialize();
    // A page opened again starts with its button and not with a spinner left from an earlier join.
    // The error flag is reset in OnDisable instead.
    m_Busy = false;
    if (m_Alliance) m_AllianceInfo->Bind(m_Alliance, {});
    ShowMembers();
    ShowBottom();
}

void AllianceDialog::ConnectEvents() {
    GUIDialog::ConnectEvents();
    if (m_EventAggregator)
        disposables().Add(
            m_EventAggregator->Subscribe<Tarnwick::Core::ServerError>(this, &AllianceDialog::OnServerError));
    // The two handlers below are added together or not at all. m_Connected therefore also tells
    // DisconnectEvents that both pointers are set, and it uses them without a test.
    if (!m_PlayersCache || !m_Alliances) return;
    m_PlayersCache->OtherAllianceReceived.Add(this, &AllianceDialog::ShowMembers);
    m_Alliances->JoinRequestTooManyError.Add(this, &AllianceDialog::OnTooManyRequests);
    m_Connected = true;
}

void AllianceDialog::DisconnectEvents() {
    // Clearing the flag while reading it makes the further call from OnDestroy skip the removal.
    if (std::exchange(m_Connected, false)) {
        m_PlayersCache->OtherAllianceReceived.RemoveAll(this);
        m_Alliances->JoinRequestTooManyError.RemoveAll(this);
    }
    GUIDialog::DisconnectEvents();
}

void AllianceDialog::ShowMembers() {
    // The rows are rebuilt from nothing on each call, so a list announced twice does not show its
    // members twice.
    ClearMembers();
    // No value means the list has not come, which is different from an empty list: the first keeps
    // the loading sign on, the second turns it off and shows no rows. A missing alliance or
    // localization counts as no value too.
    const auto members = m_PlayersCache && m_Alliance && localization
                             ? m_PlayersCache->GetSortedAllianceMembers(m_Alliance->id(), false)
                             : std::nullopt;
    // Until the list comes the page says it is on its way; the cache announces it.
    m_Loading->SetActive(!members);
    if (!members) return;
    TakeFetchedAlliance(*members);
    for (const auto& member : *members) {
        if (!member) continue;
        auto row = Engine::Instantiate(m_MemberTemplate->gameObject(), &m_MemberList->transform());
        // The copy is activated explicitly, so a template kept inactive in the layout still gives
        // visible rows.
        row->SetActive(true);
        // Another alliance's members have no card to manage: a tap opens the member's profile.
        row->GetComponent<AllianceMemberGuiRecord>()->Bind(
            member, *localization, [this](Engine::Ref<IAlliancePlayer> tapped) { OpenProfile(tapped); });
        m_MemberRows.push_back(row);
    }
}

void AllianceDialog::TakeFetchedAlliance(const std::vector<Engine::Ref<IAlliancePlayer>>& members) {
    // Only the first member is asked for the alliance; an empty list or a null first entry changes
    // nothing.
    const auto fetched = members.empty() || !members.front() ? nullptr : members.front()->alliance();
    // The pointer test stops a second binding once the fetched object has been taken, and the id
    // test keeps another alliance's data off this page. m_Alliance is not null here, because
    // ShowMembers gets no list without it.
    if (!fetched || fetched == m_Alliance || fetched->id() != m_Alliance->id()) return;
    m_Alliance = fetched;
    m_AllianceInfo->Bind(m_Alliance, {});
    // The button's wording depends on the alliance's data, so it is chosen again from the fetched
    // object.
    ShowBottom();
}

void AllianceDialog::ClearMembers() {
    for (const auto& row : m_MemberRows) Engine::Destroy(*row);
    // Emptied together with the destruction, so no reference to a destroyed row is left for the
    // next call.
    m_MemberRows.clear();
}

void AllianceDialog::ShowBottom() {
    const bool member = m_Alliances && m_Alliances->isInAlliance();
    // A member has nothing to do here: the page closes up over the row of the button and its messages.
    if (m_BottomArea) m_BottomArea->SetActive(!member);
    const bool canJoin = m_Alliance && !member && !m_HasError;
    // While a join runs the button gives way to the spinner, and after an error both are hidden.
    // For a player outside any alliance, busy without an error means spinner only, and idle
    // without an error means button only.
    m_Button->gameObject().SetActive(canJoin && !m_Busy);
    m_ButtonLoading->SetActive(m_Busy && !m_HasError);
    // Leaves before the message is cleared; otherwise the text that ShowError has just set would
    // vanish.
    if (m_HasError) return;
    m_BottomMessage->SetText("");
    if (!canJoin || !localization) return;
    m_ButtonText->SetText(
        localization->Localize(m_Alliances->JoinsAtOnce(*m_Alliance) ? "ID_AllianceJoin" : "ID_AllianceApplyChoice"));
}

void AllianceDialog::OnButton() {
    // ShowLocked comes last because it opens a dialog as a side effect, which must not happen for
    // a tap that is ignored anyway.
    if (m_Busy || !m_Alliance || !m_Join || ShowLocked()) return;
    // Nobody waits for the task; m_Busy, set at its start, is what turns away a second tap.
    JoinAlliance(m_Alliance).Forget();
}

bool AllianceDialog::ShowLocked() {
    if (!m_Unlocks || !m_Unlocks->isAllianceLocked()) return false;
    m_Unlocks->requestedGameMode = GameModesGui::GameMode::Alliance;
    m_Unlocks->overrideLocalizations = false;
    if (const auto dialog = m_LockedDialog ? m_LockedDialog->Value() : nullptr)
        m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
    // Returned even when no dialog could be shown, so locked alliances still cannot be joined from
    // here.
    return true;
}

// The first matching type decides. The input error counts only while a join from this page is
// running, so the same error is ignored when the page is idle.
void AllianceDialog::OnServerError(const Engine::Ref<Tarnwick::Core::ServerError>& error) {
    if (error.As<AlreadyInAllianceServerError>()) {
        // The error dialog says where the player is; this page offers nothing more.
        m_HasError = true;
        // Cleared by hand, since ShowBottom leaves the message alone once the error flag is set.
        m_BottomMessage->SetText("");
        ShowBottom();
    } else if (error.As<AllianceJoinRequestLockedServerError>()) {
        ShowError("ID_ApplicationSent");
    } else if (error.As<AllianceInputServerError>() && m_Busy) {
        // The server counts the team's power itself: a team it finds below the alliance's threshold is told so.
        ShowError("ID_AllianceJoinPowerTooLow");
    } else if (error.As<AllianceIsFullServerError>() && m_Alliance && m_PlayersCache) {
        ShowError("ID_AllianceIsFull");
        // The members are fetched again, so the page shows who took the room; the button stays away.
        ClearMembers();
        // Switched on here because ShowMembers does not run until the cache announces the new
        // list; the value returned by the request below is not used.
        m_Loading->SetActive(true);
        m_PlayersCache->GetSortedAllianceMembers(m_Alliance->id(), true);
    }
}

void AllianceDialog::ShowError(const char* textId) {
    // Set before ShowBottom, which reads it to hide the button and the spinner and to keep the
    // message.
    m_HasError = true;
    m_BottomMessage->SetText(localization ? localization->Localize(textId) : std::string());
    m_BottomMessage->SetColor(KelvoColors::redDefeat());
    ShowBottom();
}

void AllianceDialog::OnTooManyRequests() {
    // The day's applications are used up: the explanation is a dialog of its own, and the button comes back.
    m_Busy = false;
    // The error flag is left as it is, so without an earlier error the player can press the button
    // again.
    ShowBottom();
}

void AllianceDialog::OpenProfile(const Engine::Ref<IAlliancePlayer>& member) {
    if (member && m_Menu)
        PlayerProfileDialog::Open(Engine::New<OtherPlayerProfileRequestData>(member->id(), member->name()), *m_Menu,
                                  Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

Engine::Task<> AllianceDialog::JoinAlliance(Engine::Ref<Alliance> alliance) {
    m_Busy = true;
    ShowBottom();
    // The callback is copied into the coroutine, because ShowAlliance may replace m_Join during
    // the wait and the running function with its captures has to outlive that.
    const auto join = m_Join;
    const bool done = co_await join(std::move(alliance));
    m_Busy = false;
    // A join or an application closes the page; a refusal is explained by its own dialog, and the button stays.
    if (!done && gameObject().activeInHierarchy()) ShowBottom();
}

void AllianceDialog::OnClose() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void AllianceDialog::OnDisable() {
    // Rows and error belong to one showing of the page: the next opening builds its own list and
    // may offer the button again.
    ClearMembers();
    m_HasError = false;
    GUIDialog::OnDisable();
}

void AllianceDialog::OnDestroy() {
    // The events go first, while the cache and the manager are still held by this dialog.
    DisconnectEvents();
    if (m_Button) m_Button->onClick.RemoveAll(this);
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
