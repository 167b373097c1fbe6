#include "game/social/chat/AllianceChatRecord.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/profile/other/OtherPlayerProfileRequestData.h"
#include "game/menu/profile/other/PlayerProfileDialog.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/social/alliances/manage/JoinRequestGuiRecord.h"
#include "game/social/alliances/members/AlliancePlayersCache.h"
#include "game/social/alliances/model/AllianceRankGui.h"
#include "game/social/chat/AllianceChatSystemMessageGui.h"
#include "game/social/chat/KelvoChatMessage.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

using Tarnwick::Core::NumberFormatting;

KELVO_REGISTER(AllianceChatRecord);

namespace {
/// How far a player's line stands in from the side of the other speakers.
constexpr float kIndent = 110;
/// Where the name starts in the line, and the room between the name and the online mark.
constexpr float kNameLeft = 140;
constexpr float kOnlineGap = 18;
}  // namespace

void AllianceChatRecord::Describe(Engine::Type<AllianceChatRecord>& type) {
    type.Name("Kelvo::AllianceChatRecord")
        .Base<Engine::Component>()
        .Field("m_Record", &AllianceChatRecord::m_Record)
        .Field("m_Background", &AllianceChatRecord::m_Background)
        .Field("m_SystemMessageBackground", &AllianceChatRecord::m_SystemMessageBackground)
        .Field("m_PlayerIconButton", &AllianceChatRecord::m_PlayerIconButton)
        .Field("m_VipBackground", &AllianceChatRecord::m_VipBackground)
        .Field("m_VipLevel", &AllianceChatRecord::m_VipLevel)
        .Field("m_HeroImage", &AllianceChatRecord::m_HeroImage)
        .Field("m_PlayerLevel", &AllianceChatRecord::m_PlayerLevel)
        .Field("m_LeftSystemImage", &AllianceChatRecord::m_LeftSystemImage)
        .Field("m_PlayerNameButton", &AllianceChatRecord::m_PlayerNameButton)
        .Field("m_PlayerName", &AllianceChatRecord::m_PlayerName)
        .Field("m_OnlineIcon", &AllianceChatRecord::m_OnlineIcon)
        .Field("m_SystemText", &AllianceChatRecord::m_SystemText)
        .Field("m_ChatText", &AllianceChatRecord::m_ChatText)
        .Field("m_TimeText", &AllianceChatRecord::m_TimeText);
}

void AllianceChatRecord::Construct(Engine::Optional<Engine::Ref<HeroManager>> heroes,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                   Engine::Optional<Engine::Ref<PlayerManager>> players,
                                   Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> members,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Heroes = std::move(heroes.value);
    m_Localization = std::move(localization.value);
    m_Players = std::move(players.value);
    m_Members = std::move(members.value);
    m_GuiModule = std::move(guiModule.value);
    m_Menu = std::move(menu.value);
}

int64_t AllianceChatRecord::ShownStep(int64_t seconds) {
    const int clamped = static_cast<int>(std::clamp<int64_t>(seconds, -INT32_MAX, INT32_MAX));
    return seconds / Tarnwick::Core::TimeTools::GetRelevantSeconds(clamped);
}

void AllianceChatRecord::Initialize(Engine::Ref<KelvoChatMessage> message, bool ownMessage) {
    m_Message = std::move(message);
    m_IsOwnMessage = ownMessage;
    m_IsSystemMessage = m_Message->isSystemMessage();
    Layout();
    if (m_IsSystemMessage)
        ShowSystemMessage();
    else
        ShowPlayerMessage();
    SetTime(std::max(age(), kNowSeconds), true);
    if (m_ConnectedEvents) return;
    // The handlers read the message at tap time: a pooled line is bound to other messages later.
    m_PlayerIconButton->onClick.Add(this, &AllianceChatRecord::OpenAuthor);
    m_PlayerNameButton->onClick.Add(this, &AllianceChatRecord::OpenAuthor);
    m_ConnectedEvents = true;
}

void AllianceChatRecord::Layout() {
    // Another player's bubble is the player's own turned about: its cut corner faces the speaker.
    if (!m_IsSystemMessage) m_Background->transform().SetLocalEulerAngles({0, m_IsOwnMessage ? 0.0f : 180.0f, 0});
    const float left = m_IsSystemMessage || !m_IsOwnMessage ? 0.0f : kIndent;
    const float right = m_IsSystemMessage || m_IsOwnMessage ? 0.0f : -kIndent;
    m_Record->SetOffsetMin({left, m_Record->offsetMin().y});
    m_Record->SetOffsetMax({right, m_Record->offsetMax().y});
    auto& time = m_TimeText->rectTransform();
    const float anchor = m_IsSystemMessage ? 0.5f : 1.0f;
    time.SetAnchorMin({time.anchorMin().x, anchor});
    time.SetAnchorMax({time.anchorMax().x, anchor});
    time.SetAnchoredPosition({time.anchoredPosition().x, m_IsSystemMessage ? 0.0f : -44.0f});
    time.SetSizeDelta({time.sizeDelta().x, m_IsSystemMessage ? 124.0f : 140.0f});
}

void AllianceChatRecord::ShowSystemMessage() {
    const auto preset = AllianceChatSystemMessageGui::GetDefinition(m_Message->type());
    m_Background->gameObject().SetActive(false);
    m_SystemMessageBackground->gameObject().SetActive(true);
    if (preset) m_SystemMessageBackground->SetColor(preset->backgroundColor);
    m_PlayerIconButton->gameObject().SetActive(false);
    m_LeftSystemImage->gameObject().SetActive(true);
    if (preset) m_LeftSystemImage->SetSprite(preset->iconSpriteName);
    m_PlayerName->SetText({});
    m_OnlineIcon->SetActive(false);
    if (preset) m_SystemText->SetColor(preset->textColor);
    m_SystemText->SetText(m_Localization ? m_Message->CreateSystemMessage(*m_Localization) : std::string());
    // The news banners are dark: their age is written in the news' own colour, dimmed.
    m_TimeText->SetColor(preset ? preset->textColor.WithAlpha(0.6f) : KelvoColors::grayChatTime());
    m_ChatText->SetText({});
}

void AllianceChatRecord::ShowPlayerMessage() {
    m_Background->gameObject().SetActive(true);
    m_Background->SetColor(Engine::Color{});
    m_SystemMessageBackground->gameObject().SetActive(false);
    m_PlayerIconButton->gameObject().SetActive(true);
    m_LeftSystemImage->gameObject().SetActive(false);
    const int32_t vip = m_Message->vipLevel();
    m_VipBackground->SetSprite(vip > 0 ? JoinRequestGuiRecord::kVipActive : JoinRequestGuiRecord::kVipInactive);
    m_VipLevel->SetText(NumberFormatting::Format(vip));
    if (const auto hero = m_Heroes ? m_Heroes->GetPortraitHero(m_Message->heroIcon()) : nullptr)
        m_HeroImage->SetSprite(hero->cardSpriteName());
    m_PlayerLevel->SetText(NumberFormatting::Format(m_Message->level()));
    const std::string name =
        m_IsOwnMessage && m_Localization ? m_Localization->Localize("ID_AllianceChatYou") : m_Message->authorName();
    m_PlayerName->SetText(name);
    if (const auto rank = AllianceRankGui::GetDefinition(m_Message->rank())) m_PlayerName->SetColor(rank->chatColor);
    const bool online = m_Members && m_Message->author && m_Members->IsPlayerOnline(*m_Message->author);
    m_OnlineIcon->SetActive(online);
    if (online) {
        const auto mark = m_OnlineIcon->GetComponent<Engine::RectTransform>();
        mark->SetAnchoredPosition(
            {kNameLeft + m_PlayerName->preferredWidth() + kOnlineGap, mark->anchoredPosition().y});
    }
    m_SystemText->SetText({});
    m_TimeText->SetColor(KelvoColors::grayChatTime());
    m_ChatText->SetText(m_Message->text());
}

int64_t AllianceChatRecord::age() const {
    const auto time = m_Players ? m_Players->serverTime() : nullptr;
    const int64_t now = time ? static_cast<int64_t>(time->currentTimeStamp()) : m_Message->timestamp;
    return now - m_Message->timestamp;
}

void AllianceChatRecord::SetTime(int64_t seconds, bool forced) {
    const int64_t step = ShownStep(seconds);
    if (!forced && step == m_RemainingSeconds) return;
    m_RemainingSeconds = step;
    if (!m_Localization) return;
    m_TimeText->SetText(
        seconds <= kNowSeconds
            ? m_Localization->Localize("ID_Now")
            : m_Localization->LocalizeFormat(
                  "ID_ChatXAgo", {NumberFormatting::FormatTime(static_cast<int>(std::min<int64_t>(seconds, INT32_MAX)),
                                                               *m_Localization)}));
}

void AllianceChatRecord::Update() {
    if (!m_Message) return;
    SetTime(std::max(age(), kNowSeconds), false);
    if (m_IsSystemMessage) CheckLinkTap();
}

void AllianceChatRecord::CheckLinkTap() {
    if (!m_GuiModule || !m_GuiModule->visibleDialogs.empty() || !m_GuiModule->isDialogInIdleState()) return;
    if (Engine::InputSystem::touchCount() == 0) return;
    const auto& touch = Engine::InputSystem::GetTouch(0);
    if (touch.phase != Engine::TouchPhase::Ended) return;
    const std::string link = m_SystemText->LinkAt(touch.position);
    if (link.empty()) return;
    Engine::Log::Info("Clicked on {}", link);
    if (link == "author") return OpenAuthor();
    if (link == "byPlayer") OpenProfile(m_Message->byPlayerId(), m_Message->byPlayerName());
}

void AllianceChatRecord::OpenAuthor() {
    if (m_Message && m_Message->author) OpenProfile(*m_Message->author, m_Message->authorName());
}

void AllianceChatRecord::OpenProfile(const std::string& playerId, const std::string& name) {
    if (m_Menu && !playerId.empty())
        PlayerProfileDialog::Open(Engine::New<OtherPlayerProfileRequestData>(playerId, name), *m_Menu);
}

void AllianceChatRecord::OnDisable() {
    if (std::exchange(m_ConnectedEvents, false)) {
        m_PlayerIconButton->onClick.RemoveAll(this);
        m_PlayerNameButton->onClick.RemoveAll(this);
    }
    Engine::Component::OnDisable();
}

}  // namespace Kelvo
