/*
 * Binds a pooled chat line to one message and keeps its age current. Initialize stores the
 * message, lets the virtual Show lay out and fill the line, then writes the age; Update refreshes
 * the age afterwards. The same object serves many messages in turn, for either side of the chat,
 * so each binding sets again what the last one may have changed. Taps on the portrait or the name
 * lead to the author's profile through the message bound at that moment.
 */
#include "game/social/chat/ChatRecord.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/heroes/cards/HeroPortraitView.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/profile/other/OtherPlayerProfileRequestData.h"
#include "game/menu/profile/other/PlayerProfileDialog.h"
#include "game/menu/widgets/VipBadge.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/social/alliances/model/AllianceRankGui.h"
#include "game/social/chat/KelvoChatMessage.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

using Tarnwick::Core::NumberFormatting;

KELVO_REGISTER(ChatRecord);

namespace {
/// How far a player's line stands in from the side of the other speakers.
constexpr float kIndent = 110;
/// How far the bubble reaches out on the side of its tail.
constexpr float kTail = 24;
}  // namespace

void ChatRecord::Describe(Engine::Type<ChatRecord>& type) {
    type.Name("Kelvo::ChatRecord")
        .Base<Engine::Component>()
        .Field("m_Record", &ChatRecord::m_Record)
        .Field("m_Background", &ChatRecord::m_Background)
        .Field("m_PlayerIconButton", &ChatRecord::m_PlayerIconButton)
        .Field("m_VipBackground", &ChatRecord::m_VipBackground)
        .Field("m_VipLevel", &ChatRecord::m_VipLevel)
        .Field("m_HeroPortrait", &ChatRecord::m_HeroPortrait)
        .Field("m_PlayerLevel", &ChatRecord::m_PlayerLevel)
        .Field("m_PlayerNameButton", &ChatRecord::m_PlayerNameButton)
        .Field("m_PlayerName", &ChatRecord::m_PlayerName)
        .Field("m_OnlineIcon", &ChatRecord::m_OnlineIcon)
        .Field("m_ChatText", &ChatRecord::m_ChatText)
        .Field("m_TimeText", &ChatRecord::m_TimeText);
}

void ChatRecord::Construct(Engine::Optional<Engine::Ref<HeroManager>> heroes,
                           Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                           Engine::Optional<Engine::Ref<PlayerManager>> players,
                           Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Heroes = std::move(heroes.value);
    m_Localization = std::move(localization.value);
    m_Players = std::move(players.value);
    m_Menu = std::move(menu.value);
}

int64_t ChatRecord::ShownStep(int64_t seconds) {
    // The unit is looked up with an int, so the age is clamped for that call alone; the division
    // uses the full value. With minutes as the unit, 7230 seconds give step 120, which holds until
    // 7260.
    const int clamped = static_cast<int>(std::clamp<int64_t>(seconds, -INT32_MAX, INT32_MAX));
    return seconds / Tarnwick::Core::TimeTools::GetRelevantSeconds(clamped);
}

void ChatRecord::Initialize(Engine::Ref<KelvoChatMessage> message, bool isCurrentPlayer) {
    // Show takes no arguments and reads both of these members, so they are set before it runs.
    m_Message = std::move(message);
    m_IsOwnMessage = isCurrentPlayer;
    Show();
    // Forced, because a reused line may hold the same step from its former message while its text
    // has to be written anew.
    SetTime(std::max(age(), kNowSeconds), true);
    // A line can be bound again without being disabled in between; a second connection would open
    // the profile twice for one tap.
    if (m_ConnectedEvents) return;
    // The handlers read the message at tap time: a pooled line is bound to other messages later.
    m_PlayerIconButton->onClick.Add(this, &ChatRecord::OnPlayerButtonClicked);
    m_PlayerNameButton->onClick.Add(this, &ChatRecord::OnPlayerButtonClicked);
    m_ConnectedEvents = true;
}

void ChatRecord::Show() {
    SetOffsets(m_IsOwnMessage);
    InitializeChatMessage(*m_Message, m_IsOwnMessage);
}

void ChatRecord::SetOffsets(bool isCurrentPlayer) {
    // Another player's bubble is the player's own turned about: its cut corner faces the speaker.
    m_Background->transform().SetLocalEulerAngles({0, isCurrentPlayer ? 0.0f : 180.0f, 0});
    auto& bubble = m_Background->rectTransform();
    // Both sides are written in either case, so nothing stays from a line last used for the other
    // side. The player's own line starts 110 in from the left with its bubble 24 further out on
    // the right; another's line ends 110 before the right with its bubble 24 further out on the
    // left. The vertical offsets are kept.
    bubble.SetOffsetMin({isCurrentPlayer ? 0.0f : -kTail, bubble.offsetMin().y});
    bubble.SetOffsetMax({isCurrentPlayer ? kTail : 0.0f, bubble.offsetMax().y});
    m_Record->SetOffsetMin({isCurrentPlayer ? kIndent : 0.0f, m_Record->offsetMin().y});
    m_Record->SetOffsetMax({isCurrentPlayer ? 0.0f : -kIndent, m_Record->offsetMax().y});
    auto& time = m_TimeText->rectTransform();
    // With both vertical anchors at the top edge, the size delta below is the height itself, 140,
    // and the position counts down from that edge.
    time.SetAnchorMin({time.anchorMin().x, 1.0f});
    time.SetAnchorMax({time.anchorMax().x, 1.0f});
    time.SetAnchoredPosition({time.anchoredPosition().x, -44.0f});
    time.SetSizeDelta({time.sizeDelta().x, 140.0f});
}

void ChatRecord::InitializeChatMessage(const KelvoChatMessage& message, bool isCurrentPlayer) {
    m_Background->gameObject().SetActive(true);
    m_Background->SetColor(Engine::Color{});
    m_PlayerIconButton->gameObject().SetActive(true);
    InitializePlayerLook(message.vipLevel(), message.heroIcon(), message.level());
    // The player's own line shows a localized word in place of the name; without localization it
    // falls back to the author's name.
    m_PlayerName->SetText(isCurrentPlayer && m_Localization ? m_Localization->Localize(ownNameId())
                                                            : message.authorName());
    m_PlayerName->SetColor(AllianceRankGui::GetChatColor(message.rank()));
    m_OnlineIcon->SetActive(false);
    m_TimeText->SetColor(KelvoColors::grayChatTime());
    m_ChatText->SetText(message.text());
}

void ChatRecord::InitializePlayerLook(int32_t vipLevel, const std::string& heroIcon, int32_t playerLevel) {
    VipBadge::Show(m_VipBackground.get(), m_VipLevel.get(), vipLevel);
    if (m_Heroes) m_HeroPortrait->Show(m_Heroes->GetPortraitHero(heroIcon).get());
    m_PlayerLevel->SetText(NumberFormatting::Format(playerLevel));
}

int64_t ChatRecord::age() const {
    const auto time = m_Players ? m_Players->serverTime() : nullptr;
    // Without a server clock the message's own time stands in, so the age is 0 and the line reads
    // as now. A timestamp ahead of the clock gives a negative age, which the callers raise to
    // kNowSeconds.
    const int64_t now = time ? static_cast<int64_t>(time->currentTimeStamp()) : m_Message->timestamp;
    return now - m_Message->timestamp;
}

void ChatRecord::SetTime(int64_t seconds, bool forced) {
    // Update calls this each frame, so the text is formatted only when the step moves. Ages 0 to
    // 14 all arrive as 14 and share one step; at 15 the step changes and the "now" text gives way
    // to an age.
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

void ChatRecord::Update() {
    // A line that has not been bound yet has no message and no age to show.
    if (m_Message) SetTime(std::max(age(), kNowSeconds), false);
}

void ChatRecord::OnPlayerButtonClicked() {
    // The author is optional: a message without one opens nothing, and OpenPlayer also ignores an
    // empty id.
    if (m_Message && m_Message->author) OpenPlayer(*m_Message->author, m_Message->authorName());
}

void ChatRecord::OpenPlayer(const std::string& playerId, const std::string& playerName) {
    if (m_Menu && !playerId.empty())
        PlayerProfileDialog::Open(Engine::New<OtherPlayerProfileRequestData>(playerId, playerName), *m_Menu);
}

void ChatRecord::OnDisable() {
    // Reading and resetting the flag in one step removes the handlers once and lets the next
    // Initialize connect them again.
    if (std::exchange(m_ConnectedEvents, false)) {
        m_PlayerIconButton->onClick.RemoveAll(this);
        m_PlayerNameButton->onClick.RemoveAll(this);
    }
    Engine::Component::OnDisable();
}

}  // namespace Kelvo
