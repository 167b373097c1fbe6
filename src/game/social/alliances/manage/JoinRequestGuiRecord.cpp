/*
 * Binds one join request to the widgets of a list row and keeps its countdown current. Initialize
 * stores the request and the two answers, writes the texts and connects the buttons. From then on
 * Update feeds the remaining time to SetTime, which uses TimeStep to skip needless rewrites. A tap
 * hands the request to the owner's callback, or opens the profile dialog. BeforeHide undoes the
 * binding, and OnDestroy goes through it too, so a hidden record can be initialized again.
 */
#include "game/social/alliances/manage/JoinRequestGuiRecord.h"

#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/profile/other/OtherPlayerProfileRequestData.h"
#include "game/menu/profile/other/PlayerProfileDialog.h"
#include "game/menu/widgets/VipBadge.h"
#include "game/model/heroes/Hero.h"
#include "game/social/alliances/requests/JoinRequest.h"

namespace Kelvo {

using Tarnwick::Core::NumberFormatting;

KELVO_REGISTER(JoinRequestGuiRecord);

void JoinRequestGuiRecord::Describe(Engine::Type<JoinRequestGuiRecord>& type) {
    type.Name("Kelvo::JoinRequestGuiRecord")
        .Base<Engine::Component>()
        .Field("m_VipBackground", &JoinRequestGuiRecord::m_VipBackground)
        .Field("m_VipLevel", &JoinRequestGuiRecord::m_VipLevel)
        .Field("m_Portrait", &JoinRequestGuiRecord::m_Portrait)
        .Field("m_PlayerLevel", &JoinRequestGuiRecord::m_PlayerLevel)
        .Field("m_Name", &JoinRequestGuiRecord::m_Name)
        .Field("m_Expiry", &JoinRequestGuiRecord::m_Expiry)
        .Field("m_Power", &JoinRequestGuiRecord::m_Power)
        .Field("m_DeclineButton", &JoinRequestGuiRecord::m_DeclineButton)
        .Field("m_AcceptButton", &JoinRequestGuiRecord::m_AcceptButton)
        .Field("m_PlayerButton", &JoinRequestGuiRecord::m_PlayerButton);
}

// Both services may be absent: without localization SetTime leaves the expiry text alone, and
// without a menu OnPlayer does nothing.
void JoinRequestGuiRecord::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Localization = std::move(localization.value);
    m_Menu = std::move(menu.value);
}

void JoinRequestGuiRecord::Initialize(Engine::Ref<Alliances::JoinRequest> request, bool canAccept, Answer declineClick,
                                      Answer acceptClick) {
    m_Request = std::move(request);
    m_DeclineClick = std::move(declineClick);
    m_AcceptClick = std::move(acceptClick);
    VipBadge::Show(m_VipBackground.get(), m_VipLevel.get(), m_Request->vipLevel());
    if (const auto hero = m_Request->heroIcon()) m_Portrait->SetSprite(hero->cardSpriteName());
    m_PlayerLevel->SetText(NumberFormatting::Format(m_Request->playerLevel()));
    m_Name->SetText(m_Request->name());
    m_Power->SetText(NumberFormatting::Format(m_Request->power()));
    // Forced, because m_ShownStep may still hold the step of the request shown before, and an
    // equal step would leave the old text standing.
    SetTime(m_Request->secondsTillExpiration(), true);
    m_AcceptButton->SetInteractable(canAccept);
    // A second Initialize without a BeforeHide between them swaps the request and answers but must
    // not add the handlers again, or one tap would answer twice.
    if (m_Connected) return;
    m_DeclineButton->onClick.Add(this, &JoinRequestGuiRecord::OnDecline);
    m_AcceptButton->onClick.Add(this, &JoinRequestGuiRecord::OnAccept);
    if (m_PlayerButton) m_PlayerButton->onClick.Add(this, &JoinRequestGuiRecord::OnPlayer);
    m_Connected = true;
}

// The unit grows with the time left, and each limit belongs to the finer unit: 3600 stays 3600
// seconds, 3601 gives 60 minutes, 86400 gives 1440 minutes and 86401 gives 24 hours.
int64_t JoinRequestGuiRecord::TimeStep(int64_t seconds) {
    constexpr int64_t kHour = 3600;
    constexpr int64_t kDay = 86400;
    if (seconds <= kHour) return seconds;
    if (seconds <= kDay) return seconds / 60;
    return seconds / kHour;
}

void JoinRequestGuiRecord::SetTime(int64_t seconds, bool forced) {
    const int64_t step = TimeStep(seconds);
    // Update calls this over and over; 7259 and 7200 seconds both give step 120, so the text is
    // formatted once for that whole minute.
    if (!forced && step == m_ShownStep) return;
    m_ShownStep = step;
    if (!m_Localization) return;
    // A request past its expiry has a negative time left, which is shown as zero.
    const auto left = static_cast<int>(std::max<int64_t>(seconds, 0));
    m_Expiry->SetText(
        m_Localization->LocalizeFormat("ID_RequestExpiresInX", {NumberFormatting::FormatTime(left, *m_Localization)}));
}

void JoinRequestGuiRecord::Update() {
    if (m_Request) SetTime(m_Request->secondsTillExpiration(), false);
}

// May run twice, as when a hidden record is destroyed: m_Connected guards the handlers, and
// clearing the rest again changes nothing. Without a request Update stops counting.
void JoinRequestGuiRecord::BeforeHide() {
    if (m_Connected) {
        m_DeclineButton->onClick.RemoveAll(this);
        m_AcceptButton->onClick.RemoveAll(this);
        if (m_PlayerButton) m_PlayerButton->onClick.RemoveAll(this);
        m_Connected = false;
    }
    m_Request = nullptr;
    m_DeclineClick = nullptr;
    m_AcceptClick = nullptr;
}

void JoinRequestGuiRecord::OnDestroy() { BeforeHide(); }

// The answer frees this record: the request is handed on by value and nothing of the record is touched after.
void JoinRequestGuiRecord::OnDecline() {
    // The local copy keeps the function alive while it runs, since the answer can lead to
    // BeforeHide, which clears the member.
    if (auto click = m_DeclineClick) click(m_Request);
}

void JoinRequestGuiRecord::OnPlayer() {
    if (m_Request && m_Menu)
        PlayerProfileDialog::Open(Engine::New<OtherPlayerProfileRequestData>(m_Request->playerId(), m_Request->name()),
                                  *m_Menu);
}

void JoinRequestGuiRecord::OnAccept() {
    if (auto click = m_AcceptClick) click(m_Request);
}

}  // namespace Kelvo
