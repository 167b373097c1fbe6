/*
 * Words and closes the small alliance dialogs: three notices, the removal notice and the question
 * before leaving. The notices share one Initialize, which asks the subclass for its text at each
 * show, so they differ in where that text comes from: the alliance data, the dialog cache or the
 * caller. The error and leave dialogs open through ShowDialog, which stores its arguments before
 * Open because Initialize or the answer reads them later. The removal and leave dialogs replace
 * the base's close handler, since closing there also opens a screen or gives an answer.
 */
#include "game/social/alliances/dialogs/AllianceNoticeDialogs.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/hub/ModeButtons.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/members/AlliancePlayersCache.h"
#include "game/social/alliances/model/Alliance.h"

namespace Kelvo {

using Alliances::AllianceRank;

KELVO_REGISTER(AllianceNoticeDialog);
KELVO_REGISTER(AllianceJoinedDialog);
KELVO_REGISTER(AllianceRequestSendDialog);
KELVO_REGISTER(AllianceErrorDialog);
KELVO_REGISTER(KickedOutOfAllianceDialog);
KELVO_REGISTER(AllianceLeaveConfirmDialog);

void AllianceNoticeDialog::Describe(Engine::Type<AllianceNoticeDialog>& type) {
    type.Name("Kelvo::AllianceNoticeDialog")
        .Base<AllianceIconDialog>()
        .Field("m_Description", &AllianceNoticeDialog::m_Description);
}

// The base runs first, then the virtual Description supplies the text. An empty result leaves the
// label untouched, so a subclass that lacks its data returns {} instead of blanking it.
void AllianceNoticeDialog::Initialize() {
    AllianceIconDialog::Initialize();
    std::string text = Description();
    if (m_Description && !text.empty()) m_Description->SetText(std::move(text));
}

void AllianceJoinedDialog::Describe(Engine::Type<AllianceJoinedDialog>& type) {
    type.Name("Kelvo::AllianceJoinedDialog").Base<AllianceNoticeDialog>();
}

std::string AllianceJoinedDialog::Description() const {
    // The alliance data is read only once isInAlliance holds; a player already out of the alliance
    // when the notice shows gets no new text.
    if (!localization || !m_Alliances->isInAlliance()) return {};
    return localization->LocalizeFormat("ID_YouArePartOfAllianceEnjoy", {m_Alliances->data()->alliance()->name()});
}

void AllianceRequestSendDialog::Describe(Engine::Type<AllianceRequestSendDialog>& type) {
    type.Name("Kelvo::AllianceRequestSendDialog").Base<AllianceNoticeDialog>();
}

std::string AllianceRequestSendDialog::Description() const {
    if (!localization) return {};
    // The cache must still hold the alliance applied to when the notice shows. The values go in by
    // position: the name first, then the days as formatted text.
    return localization->LocalizeFormat("ID_YouHaveSentYourApplicationToX",
                                        {m_DialogCache->allianceName(), Tarnwick::Core::NumberFormatting::Format(
                                                                            m_Alliances->joinRequestExpirationDays())});
}

void AllianceErrorDialog::Describe(Engine::Type<AllianceErrorDialog>& type) {
    type.Name("Kelvo::AllianceErrorDialog")
        .Base<AllianceNoticeDialog>()
        .Field("m_Title", &AllianceErrorDialog::m_Title);
}

void AllianceErrorDialog::ShowDialog(std::string title, std::string text) {
    m_TitleText = std::move(title);
    m_Text = std::move(text);
    Open();
}

// The base call already sets the body, through the Description that returns m_Text, so only the
// title is left. Unlike the body, an empty title is written too.
void AllianceErrorDialog::Initialize() {
    AllianceNoticeDialog::Initialize();
    if (m_Title) m_Title->SetText(m_TitleText);
}

void KickedOutOfAllianceDialog::Describe(Engine::Type<KickedOutOfAllianceDialog>& type) {
    type.Name("Kelvo::KickedOutOfAllianceDialog").Base<AllianceIconDialog>();
}

// Keeps a reference whose Value is asked for only at the close. Without a menu it stays null, and
// OnClose then just closes the dialog.
void KickedOutOfAllianceDialog::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    if (menu.value) m_GameModesScreen = menu.value->Reference<GameModesScreen>();
}

void KickedOutOfAllianceDialog::FirstInitialize() {
    AllianceIconDialog::FirstInitialize();
    // The close leads on to the game modes as well.
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    // Has to follow RemoveAll(this), which clears by owner and would take this handler away as
    // well.
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &KickedOutOfAllianceDialog::OnClose);
}

// The close button and Back both end here, so either way out leads to the game modes when the
// screen can be had.
void KickedOutOfAllianceDialog::OnClose() {
    OnCloseClicked();
    if (const auto modes = m_GameModesScreen ? m_GameModesScreen->Value() : nullptr) m_GuiModule->ShowScreen(modes);
}

void AllianceLeaveConfirmDialog::Describe(Engine::Type<AllianceLeaveConfirmDialog>& type) {
    type.Name("Kelvo::AllianceLeaveConfirmDialog")
        .Base<AllianceIconDialog>()
        .Field("m_MemberPart", &AllianceLeaveConfirmDialog::m_MemberPart)
        .Field("m_MemberText", &AllianceLeaveConfirmDialog::m_MemberText)
        .Field("m_LeaderPart", &AllianceLeaveConfirmDialog::m_LeaderPart)
        .Field("m_LeaveButton", &AllianceLeaveConfirmDialog::m_LeaveButton);
}

void AllianceLeaveConfirmDialog::Construct(Engine::Ref<Alliances::AllianceManager> alliances,
                                           Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> members) {
    m_Alliances = std::move(alliances);
    // May be null: Initialize then cannot count the members and shows a leader the leader part.
    m_Members = std::move(members.value);
}

void AllianceLeaveConfirmDialog::ShowDialog(std::function<void(bool)> confirmAction) {
    m_ConfirmAction = std::move(confirmAction);
    Open();
}

void AllianceLeaveConfirmDialog::FirstInitialize() {
    AllianceIconDialog::FirstInitialize();
    // The close answers no; the base's close would only hide.
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, [this] { Answer(false); });
    m_LeaveButton->onClick.Add(this, [this] { Answer(true); });
}

void AllianceLeaveConfirmDialog::Initialize() {
    AllianceIconDialog::Initialize();
    // A player in no alliance counts as a plain member here, and the && keeps the rank from being
    // read in that case.
    const bool leader = m_Alliances->isInAlliance() && m_Alliances->data()->rank() == AllianceRank::Leader;
    bool memberPart = !leader;
    if (leader && m_Members) {
        // Read without a fetch: an unknown list counts as one with members.
        const auto members = m_Members->StoredMembers(m_Alliances->data()->alliance()->id());
        // A stored list of 1, the leader alone, gives the member part, whose text then warns that
        // the alliance dissolves. A list of 2 or more, or none stored, gives the leader part.
        memberPart = members && members->size() < 2;
    }
    m_MemberPart->SetActive(memberPart);
    m_LeaderPart->SetActive(!memberPart);
    if (localization)
        m_MemberText->SetText(
            localization->Localize(leader ? "ID_IfLeaderLeavesAllianceDissolves" : "ID_DoYouWantToLeaveAlliance"));
}

// The action is taken out before the close and before it runs. A second press therefore finds null
// and answers nothing, and an action that calls ShowDialog again keeps its new callback.
void AllianceLeaveConfirmDialog::Answer(bool leave) {
    auto action = std::exchange(m_ConfirmAction, nullptr);
    OnCloseClicked();
    if (action) action(leave);
}

// The button handlers are lambdas holding this, so they are dropped under the same owner before
// the base is torn down.
void AllianceLeaveConfirmDialog::OnDestroy() {
    if (m_LeaveButton) m_LeaveButton->onClick.RemoveAll(this);
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    AllianceIconDialog::OnDestroy();
}

}  // namespace Kelvo
