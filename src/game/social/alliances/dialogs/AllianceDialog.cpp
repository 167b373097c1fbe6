#include "game/social/alliances/dialogs/AllianceDialog.h"

#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/social/alliances/gui/AllianceMemberGuiRecord.h"
#include "game/social/alliances/gui/AllianceRecordGui.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/members/AlliancePlayersCache.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/social/alliances/model/IAlliancePlayer.h"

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
        .Field("m_CloseButton", &AllianceDialog::m_CloseButton);
}

void AllianceDialog::Construct(Engine::Optional<Engine::Ref<AllianceManager>> alliances,
                               Engine::Optional<Engine::Ref<AlliancePlayersCache>> members,
                               Engine::Optional<Engine::Ref<DialogCache>> dialogCache) {
    m_Alliances = std::move(alliances.value);
    m_PlayersCache = std::move(members.value);
    m_DialogCache = std::move(dialogCache.value);
}

void AllianceDialog::ShowAlliance(Engine::Ref<Alliance> alliance, Join join) {
    if (!alliance || !m_GuiModule) return;
    if (m_DialogCache) m_DialogCache->SetAllianceId(alliance->id());
    m_Alliance = std::move(alliance);
    m_Join = std::move(join);
    m_GuiModule->ShowDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void AllianceDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    m_Button->onClick.Add(this, &AllianceDialog::OnButton);
    m_CloseButton->onClick.Add(this, &AllianceDialog::OnClose);
}

void AllianceDialog::Initialize() {
    GUIDialog::Initialize();
    m_Busy = false;
    if (m_Alliance) m_AllianceInfo->Bind(m_Alliance, {});
    ShowMembers();
    ShowBottom();
}

void AllianceDialog::ConnectEvents() {
    GUIDialog::ConnectEvents();
    if (!m_PlayersCache) return;
    m_PlayersCache->OtherAllianceReceived.Add(this, &AllianceDialog::ShowMembers);
    m_Connected = true;
}

void AllianceDialog::DisconnectEvents() {
    if (std::exchange(m_Connected, false) && m_PlayersCache) m_PlayersCache->OtherAllianceReceived.RemoveAll(this);
    GUIDialog::DisconnectEvents();
}

void AllianceDialog::ShowMembers() {
    ClearMembers();
    const auto members = m_PlayersCache && m_Alliance && localization
                             ? m_PlayersCache->GetSortedAllianceMembers(m_Alliance->id(), false)
                             : std::nullopt;
    // Until the list comes the page says it is on its way; the cache announces it.
    m_Loading->SetActive(!members);
    if (!members) return;
    for (const auto& member : *members) {
        if (!member) continue;
        auto row = Engine::Instantiate(m_MemberTemplate->gameObject(), &m_MemberList->transform());
        row->SetActive(true);
        // Another alliance's members have no card to open from here.
        row->GetComponent<AllianceMemberGuiRecord>()->Bind(member, *localization, {});
        m_MemberRows.push_back(row);
    }
}

void AllianceDialog::ClearMembers() {
    for (const auto& row : m_MemberRows) Engine::Destroy(*row);
    m_MemberRows.clear();
}

void AllianceDialog::ShowBottom() {
    const bool canJoin = m_Alliance && m_Alliances && !m_Alliances->isInAlliance();
    m_Button->gameObject().SetActive(canJoin && !m_Busy);
    m_ButtonLoading->SetActive(m_Busy);
    m_BottomMessage->SetText("");
    if (!canJoin || !localization) return;
    m_ButtonText->SetText(
        localization->Localize(m_Alliances->JoinsAtOnce(*m_Alliance) ? "ID_AllianceJoin" : "ID_AllianceApplyChoice"));
}

void AllianceDialog::OnButton() {
    if (m_Busy || !m_Alliance || !m_Join) return;
    JoinAlliance(m_Alliance).Forget();
}

Engine::Task<> AllianceDialog::JoinAlliance(Engine::Ref<Alliance> alliance) {
    m_Busy = true;
    ShowBottom();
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
    ClearMembers();
    GUIDialog::OnDisable();
}

void AllianceDialog::OnDestroy() {
    DisconnectEvents();
    if (m_Button) m_Button->onClick.RemoveAll(this);
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
