#include "game/social/alliances/gui/AllianceScreen.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/input/IScreenKeyboard.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/hub/ModeButtons.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/records/alliances/KelvoAlliancePlayerDetailDataRaw.h"
#include "game/modes/titans/gui/TitansScreen.h"
#include "game/social/alliances/gui/AllianceMemberGuiRecord.h"
#include "game/social/alliances/gui/AllianceSearchScreen.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/social/alliances/model/AllianceLevel.h"
#include "game/social/chat/AllianceChatSystemMessageGui.h"
#include "game/social/chat/Chat.h"

namespace Kelvo {

using Tarnwick::Core::KeyboardStatus;

using Alliances::Alliance;
using Alliances::AllianceManager;
using Alliances::KelvoAlliancePlayerDetailDataRaw;

KELVO_REGISTER(AllianceScreen);

void AllianceScreen::Describe(Engine::Type<AllianceScreen>& type) {
    type.Name("Kelvo::AllianceScreen")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_CloseButton", &AllianceScreen::m_CloseButton)
        .Field("m_LeaveButton", &AllianceScreen::m_LeaveButton)
        .Field("m_Name", &AllianceScreen::m_Name)
        .Field("m_Level", &AllianceScreen::m_Level)
        .Field("m_Members", &AllianceScreen::m_Members)
        .Field("m_Power", &AllianceScreen::m_Power)
        .Field("m_ChatButton", &AllianceScreen::m_ChatButton)
        .Field("m_ChatLines", &AllianceScreen::m_ChatLines)
        .Field("m_LineTemplate", &AllianceScreen::m_LineTemplate)
        .Field("m_ChatEmpty", &AllianceScreen::m_ChatEmpty)
        .Field("m_MembersButton", &AllianceScreen::m_MembersButton)
        .Field("m_MembersButtonLabel", &AllianceScreen::m_MembersButtonLabel)
        .Field("m_ChatPanel", &AllianceScreen::m_ChatPanel)
        .Field("m_MembersPanel", &AllianceScreen::m_MembersPanel)
        .Field("m_MemberList", &AllianceScreen::m_MemberList)
        .Field("m_MemberTemplate", &AllianceScreen::m_MemberTemplate)
        .Field("m_MembersStatus", &AllianceScreen::m_MembersStatus)
        .Field("m_TitansButton", &AllianceScreen::m_TitansButton);
}

void AllianceScreen::Construct(Engine::Optional<Engine::Ref<AllianceManager>> alliances,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                               Engine::Optional<Engine::Ref<Chat>> chat,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::IScreenKeyboard>> keyboard) {
    const auto guiMenu = menu.value;
    GUIScreen::Construct(std::move(menu));
    m_Alliances = std::move(alliances.value);
    m_Chat = std::move(chat.value);
    m_Keyboard = std::move(keyboard.value);
    if (guiMenu) {
        m_SearchScreen = guiMenu->Reference<AllianceSearchScreen>();
        m_GameModesScreen = guiMenu->Reference<GameModesScreen>();
        m_TitansScreen = guiMenu->Reference<TitansScreen>();
    }
}

void AllianceScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    if (m_Connected) return;
    m_CloseButton->onClick.Add(this, &AllianceScreen::OnClose);
    m_LeaveButton->onClick.Add(this, &AllianceScreen::OnLeave);
    m_ChatButton->onClick.Add(this, &AllianceScreen::OnChatButton);
    m_MembersButton->onClick.Add(this, &AllianceScreen::OnMembersButton);
    if (m_TitansButton) m_TitansButton->onClick.Add(this, &AllianceScreen::OnTitansButton);
    if (m_Alliances) m_Alliances->AllianceUpdated.Add(this, &AllianceScreen::Refresh);
    if (m_Chat) m_Chat->MessagesChanged.Add(this, [this](const std::string&) { ShowChat(); });
    m_Connected = true;
}

void AllianceScreen::Initialize() {
    GUIScreen::Initialize();
    m_UnsentMessage.clear();
    ShowMembersPanel(false);
    Refresh();
}

void AllianceScreen::Update() {
    CheckKeyboard();
    m_ChatButton->gameObject().SetActive(m_Chat && m_Chat->isJoined(channel()));
    // A player without an alliance (never in one, left, or removed) goes on to the search once the show is over.
    if (m_Alliances && m_Alliances->isInAlliance()) return;
    if (m_GuiModule && m_GuiModule->isScreenStateMachineInIdleState()) ShowSearch();
}

void AllianceScreen::Refresh() {
    if (!gameObject().activeInHierarchy() || !m_Alliances || !m_Alliances->isInAlliance()) return;
    const Alliance& alliance = *m_Alliances->data()->alliance();
    m_Name->SetText(alliance.nameWithTag());
    const auto level = alliance.currentLevel();
    m_Level->SetText(std::to_string(level ? level->number : 1));
    m_Members->SetText(std::to_string(alliance.memberCount()) + "/" + std::to_string(alliance.maxMembers()));
    m_Power->SetText(std::to_string(alliance.alliancePower()));
    ShowChat();
}

std::string AllianceScreen::channel() const {
    return m_Alliances && m_Alliances->isInAlliance() ? m_Alliances->data()->alliance()->id() : std::string();
}

void AllianceScreen::ShowChat() {
    if (!gameObject().activeInHierarchy() || !m_Chat) return;
    for (const auto& line : m_Lines) Engine::Destroy(*line);
    m_Lines.clear();
    // The newest lines, newest at the bottom.
    constexpr size_t kShown = 8;
    const auto& heard = m_Chat->messages(channel());
    m_ChatEmpty->gameObject().SetActive(heard.empty());
    for (size_t i = heard.size() > kShown ? heard.size() - kShown : 0; i < heard.size(); ++i) {
        auto line = Engine::Instantiate(m_LineTemplate->gameObject(), &m_ChatLines->transform());
        line->SetActive(true);
        ShowLine(*line->GetComponent<Engine::Text>(), *heard[i]);
        m_Lines.push_back(line);
    }
}

void AllianceScreen::ShowLine(Engine::Text& line, const Chat::Message& message) const {
    // The server's news is the system's own rich text; what a player typed is shown as typed.
    line.SetRichText(message.isSystemMessage());
    if (message.isSystemMessage()) {
        line.SetColor(AllianceChatSystemMessageGui::GetDefinition(message.type())->textColor);
        return line.SetText(localization ? message.CreateSystemMessage(*localization) : "");
    }
    line.SetColor(m_LineTemplate->color());
    const std::string name = m_Chat->IsOwnMessage(message) && localization
                                 ? localization->Localize("ID_AllianceChatYou")
                                 : message.authorName();
    line.SetText((name.empty() ? std::string() : name + ": ") + message.text());
}

void AllianceScreen::OnChatButton() {
    if (!m_Keyboard || !m_Alliances) return;
    m_Keyboard->Open(m_UnsentMessage, m_Alliances->Constant(AllianceManager::Ids::allianceChatMessageMaxChar));
    m_Typing = true;
}

void AllianceScreen::CheckKeyboard() {
    if (!m_Typing || m_Keyboard->status() == KeyboardStatus::Visible) return;
    m_Typing = false;
    const KeyboardStatus status = m_Keyboard->status();
    std::string text = m_Keyboard->text();
    m_Keyboard->Close();
    if (status == KeyboardStatus::LostFocus) {
        m_UnsentMessage = std::move(text);
        return;
    }
    m_UnsentMessage.clear();
    if (status != KeyboardStatus::Done) return;
    if (text.empty()) return Engine::Log::Info("Empty message will not be send. Enter message into keyboard first.");
    m_Chat->SendChatMessage(channel(), text);
}

void AllianceScreen::OnMembersButton() { ShowMembersPanel(!m_MembersShown); }

void AllianceScreen::ShowMembersPanel(bool shown) {
    m_MembersShown = shown;
    ++m_MembersGeneration;
    m_ChatPanel->SetActive(!shown);
    m_MembersPanel->SetActive(shown);
    if (localization)
        m_MembersButtonLabel->SetText(localization->Localize(shown ? "ID_AllianceShowChat" : "ID_AllianceShowMembers"));
    ClearMembers();
    if (!shown) return;
    m_MembersStatus->gameObject().SetActive(true);
    if (localization) m_MembersStatus->SetText(localization->Localize("ID_AllianceMembersLoading"));
    LoadMembers(m_MembersGeneration).Forget();
}

Engine::Task<> AllianceScreen::LoadMembers(int generation) {
    if (!m_Alliances) co_return;
    auto members = co_await m_Alliances->GetMembers();
    if (generation != m_MembersGeneration) co_return;
    if (!members) {
        if (localization) m_MembersStatus->SetText(localization->Localize("ID_AllianceMembersFailed"));
        co_return;
    }
    ShowMembers(*members);
}

void AllianceScreen::ShowMembers(const std::vector<Engine::Ref<KelvoAlliancePlayerDetailDataRaw>>& members) {
    ClearMembers();
    m_MembersStatus->gameObject().SetActive(false);
    const std::string playerId = m_Alliances->playerId();
    // The strongest first, as the alliance sees its ranks of power.
    auto sorted = members;
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        if (!a || !b) return a && !b;
        if (a->totalPower != b->totalPower) return a->totalPower > b->totalPower;
        const auto name = [](const auto& member) {
            return member->alliancePlayerData ? member->alliancePlayerData->playerName : std::string();
        };
        return name(a) < name(b);
    });
    for (const auto& member : sorted) {
        if (!member || !localization) continue;
        auto row = Engine::Instantiate(m_MemberTemplate->gameObject(), &m_MemberList->transform());
        row->SetActive(true);
        row->GetComponent<AllianceMemberGuiRecord>()->Bind(*member, member->playerId == playerId, *localization);
        m_MemberRows.push_back(row);
    }
}

void AllianceScreen::ClearMembers() {
    for (const auto& row : m_MemberRows) Engine::Destroy(*row);
    m_MemberRows.clear();
}

void AllianceScreen::Hide() {
    ++m_MembersGeneration;
    GUIScreen::Hide();
}

void AllianceScreen::OnLeave() {
    if (!m_Alliances || !m_Alliances->isInAlliance()) return;
    // TODO(alliances): the leave confirmation, and the hand-over or dissolve question of a leader.
    m_Alliances->LeaveAlliance();
}

void AllianceScreen::ShowSearch() {
    if (const auto search = m_SearchScreen ? m_SearchScreen->Value() : nullptr) m_GuiModule->ShowScreen(search);
}

void AllianceScreen::OnTitansButton() {
    if (const auto titans = m_TitansScreen ? m_TitansScreen->Value() : nullptr) m_GuiModule->ShowScreen(titans);
}

void AllianceScreen::OnClose() {
    if (const auto hub = m_GameModesScreen ? m_GameModesScreen->Value() : nullptr) m_GuiModule->ShowScreen(hub);
}

void AllianceScreen::OnDestroy() {
    if (m_Connected) {
        m_CloseButton->onClick.RemoveAll(this);
        m_LeaveButton->onClick.RemoveAll(this);
        m_ChatButton->onClick.RemoveAll(this);
        m_MembersButton->onClick.RemoveAll(this);
        if (m_TitansButton) m_TitansButton->onClick.RemoveAll(this);
        if (m_Chat) m_Chat->MessagesChanged.RemoveAll(this);
        if (m_Alliances) m_Alliances->AllianceUpdated.RemoveAll(this);
    }
    GUIScreen::OnDestroy();
}

}  // namespace Kelvo
