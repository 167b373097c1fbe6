/*
 * Shows either an alliance member or an empty place in one record, and reports clicks to the
 * callback given with the member. Bind stores both, switches between the two parts and fills the
 * chosen one; it can be called repeatedly to reuse the record. The click handler is added once and
 * reads the stored member and callback, so rebinding needs no new subscription. BeforeHide
 * releases member, callback and handler.
 */
#include "game/social/alliances/gui/AllianceMemberGuiRecord.h"

#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/widgets/VipBadge.h"
#include "game/model/heroes/Hero.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/social/alliances/model/AllianceRankGui.h"
#include "game/social/alliances/model/IAlliancePlayer.h"

namespace Kelvo {

using Alliances::IAlliancePlayer;

KELVO_REGISTER(AllianceMemberGuiRecord);

void AllianceMemberGuiRecord::Describe(Engine::Type<AllianceMemberGuiRecord>& type) {
    type.Name("Kelvo::AllianceMemberGuiRecord")
        .Base<Engine::Component>()
        .Field("m_Name", &AllianceMemberGuiRecord::m_Name)
        .Field("m_Level", &AllianceMemberGuiRecord::m_Level)
        .Field("m_Rank", &AllianceMemberGuiRecord::m_Rank)
        .Field("m_Power", &AllianceMemberGuiRecord::m_Power)
        .Field("m_PowerIcon", &AllianceMemberGuiRecord::m_PowerIcon)
        .Field("m_Button", &AllianceMemberGuiRecord::m_Button)
        .Field("m_Border", &AllianceMemberGuiRecord::m_Border)
        .Field("m_EmptyPart", &AllianceMemberGuiRecord::m_EmptyPart)
        .Field("m_MemberPart", &AllianceMemberGuiRecord::m_MemberPart)
        .Field("m_CurrentPlayer", &AllianceMemberGuiRecord::m_CurrentPlayer)
        .Field("m_Online", &AllianceMemberGuiRecord::m_Online)
        .Field("m_LastOnline", &AllianceMemberGuiRecord::m_LastOnline)
        .Field("m_VipBackground", &AllianceMemberGuiRecord::m_VipBackground)
        .Field("m_VipLevel", &AllianceMemberGuiRecord::m_VipLevel)
        .Field("m_Portrait", &AllianceMemberGuiRecord::m_Portrait);
}

// A null member means an empty place, whose button can't be pressed. An empty ownAllianceId means
// no member counts as being in the player's own alliance.
void AllianceMemberGuiRecord::Bind(Engine::Ref<IAlliancePlayer> member,
                                   const Tarnwick::Core::LocalizationModule& localization, Click click,
                                   const std::string& ownAllianceId) {
    m_Member = std::move(member);
    m_Click = std::move(click);
    if (m_EmptyPart) m_EmptyPart->SetActive(!m_Member);
    if (m_MemberPart) m_MemberPart->SetActive(static_cast<bool>(m_Member));
    if (m_Button) m_Button->SetInteractable(static_cast<bool>(m_Member));
    if (m_Member)
        ShowMember(localization, ownAllianceId);
    else
        ShowEmptyPlace();
    // The flag is set only when there is a button, so the code that removes the handler can use
    // m_Button unchecked.
    if (m_Connected || !m_Button) return;
    m_Button->onClick.Add(this, &AllianceMemberGuiRecord::OnClick);
    m_Connected = true;
}

// Needs a bound member. Name, level, rank, power and the power icon are used unchecked and must be
// assigned; the other widgets are optional.
void AllianceMemberGuiRecord::ShowMember(const Tarnwick::Core::LocalizationModule& localization,
                                         const std::string& ownAllianceId) {
    m_Name->SetText(m_Member->isCurrentPlayer() ? localization.Localize("ID_AllianceChatYou") : m_Member->name());
    m_Level->SetText(std::to_string(m_Member->playerLevel()));
    // A power of 0 or less hides both the number and its icon.
    const bool hasPower = m_Member->power() > 0;
    m_Power->gameObject().SetActive(hasPower);
    m_PowerIcon->SetActive(hasPower);
    m_Power->SetText(Tarnwick::Core::NumberFormatting::Format(m_Member->power()));
    const auto look = AllianceRankGui::GetDefinition(m_Member->rank());
    // The color goes into the text as a rich text tag around the localized rank; a rank without a
    // definition gives an empty text.
    m_Rank->SetText(look
                        ? "<color=" + look->colorString + ">" + localization.Localize(look->localizationId) + "</color>"
                        : std::string());
    if (m_Border && look) m_Border->SetColor(look->color);
    // The name takes the rank's color only in records that have a border.
    if (m_Border && look) m_Name->SetColor(look->color);
    if (m_CurrentPlayer) m_CurrentPlayer->SetActive(m_Member->isCurrentPlayer());
    ShowPortrait();
    const auto& alliance = m_Member->alliance();
    // Online state and absence are shown only for members of the player's own alliance; the id is
    // compared because the member may belong to another one or to none.
    ShowAbsence(localization, !ownAllianceId.empty() && alliance && alliance->id() == ownAllianceId);
}

void AllianceMemberGuiRecord::ShowPortrait() {
    VipBadge::Show(m_VipBackground.get(), m_VipLevel.get(), m_Member->vipLevel());
    if (!m_Portrait) return;
    const auto hero = m_Member->heroIcon();
    // Hidden when there is no hero, so a reused record doesn't keep the previous member's
    // portrait.
    m_Portrait->gameObject().SetActive(static_cast<bool>(hero));
    if (hero) m_Portrait->SetSprite(hero->cardSpriteName());
}

void AllianceMemberGuiRecord::ShowAbsence(const Tarnwick::Core::LocalizationModule& localization, bool sameAlliance) {
    const bool online = sameAlliance && m_Member->isOnline();
    if (m_Online) m_Online->SetActive(online);
    if (!m_LastOnline) return;
    const int32_t away = m_Member->lastOnlineSeconds();
    // The limit itself already counts as long: an absence of exactly kLongAbsenceSeconds is red,
    // one second less is gray.
    m_LastOnline->SetColor(away < kLongAbsenceSeconds ? KelvoColors::grayOffline() : KelvoColors::redOffline());
    // Three cases: own alliance and offline gives the time away, own alliance and online an empty
    // text beside the online mark, another alliance an empty text and no mark.
    m_LastOnline->SetText(sameAlliance && !online
                              ? localization.LocalizeFormat(
                                    "ID_XAgo", {Tarnwick::Core::NumberFormatting::FormatTimeShort(away, localization)})
                              : std::string());
}

// Clears the optional marks a previous member may have left and gives the border the plain member
// rank's color.
void AllianceMemberGuiRecord::ShowEmptyPlace() {
    if (m_CurrentPlayer) m_CurrentPlayer->SetActive(false);
    if (m_Online) m_Online->SetActive(false);
    if (m_LastOnline) m_LastOnline->SetText({});
    const auto look = AllianceRankGui::GetDefinition(Alliances::AllianceRank::Member);
    if (m_Border && look) m_Border->SetColor(look->color);
}

void AllianceMemberGuiRecord::BeforeHide() {
    // Letting go of the member and the callback keeps a hidden record from holding on to them; the
    // next Bind sets both again.
    m_Member = nullptr;
    m_Click = nullptr;
    if (std::exchange(m_Connected, false)) m_Button->onClick.RemoveAll(this);
}

void AllianceMemberGuiRecord::OnClick() {
    // Calls a copy, because the callback may rebind or hide this record and so replace m_Click
    // while it is still running.
    if (auto click = m_Click) click(m_Member);
}

void AllianceMemberGuiRecord::OnDestroy() {
    if (m_Connected) m_Button->onClick.RemoveAll(this);
    Engine::Component::OnDestroy();
}

}  // namespace Kelvo
