/*
 * Fills a leaderboard row's widgets from a points row and opens that player's profile on a tap.
 * Derived records supply the rank's look, the position text and the level text to ShowRow. ShowRow
 * also copies the player's id and name, because the tap comes later and OnClicked works from those
 * copies, not from the row. ShowRow and BeforeHide share the listener's flag: the first connects
 * the button and the second disconnects it.
 */
#include "game/modes/leaderboards/gui/LeaderBoardPlayerRecordGui.h"

#include <utility>

#include "engine/scene/GameObject.h"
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
#include "game/modes/leaderboards/PointsLeaderBoardPlayer.h"

namespace Kelvo {

KELVO_REGISTER(LeaderBoardPlayerRecordGui);

using Tarnwick::Core::NumberFormatting;

void LeaderBoardPlayerRecordGui::Describe(Engine::Type<LeaderBoardPlayerRecordGui>& type) {
    using R = LeaderBoardPlayerRecordGui;
    type.Name("Kelvo::LeaderBoardPlayerRecordGui")
        .Base<Engine::Component>()
        .Field("m_Button", &R::m_Button)
        .Field("m_PlayerBorder", &R::m_PlayerBorder)
        .Field("m_CurrentPlayerHighlight", &R::m_CurrentPlayerHighlight)
        .Field("m_PlayerGradient", &R::m_PlayerGradient)
        .Field("m_PositionBackground", &R::m_PositionBackground)
        .Field("m_PositionText", &R::m_PositionText)
        .Field("m_VipBackground", &R::m_VipBackground)
        .Field("m_VipLevel", &R::m_VipLevel)
        .Field("m_HeroImage", &R::m_HeroImage)
        .Field("m_PlayerLevel", &R::m_PlayerLevel)
        .Field("m_PlayerNameText", &R::m_PlayerNameText)
        .Field("m_PointsText", &R::m_PointsText);
}

// The localization is kept for derived records, as nothing here reads it. A null menu still lets
// the row be drawn, but its tap does nothing.
void LeaderBoardPlayerRecordGui::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Localization = std::move(localization.value);
    m_Menu = std::move(menu.value);
}

void LeaderBoardPlayerRecordGui::ShowRow(const PointsLeaderBoardPlayer& row, const RankLook& look,
                                         const std::string& position, const std::string& level) {
    m_PlayerId = row.playerId();
    m_PlayerName = row.name();
    if (m_PlayerBorder) {
        // Set in both directions, since a reused record may still have the border of the rank it
        // showed before.
        m_PlayerBorder->gameObject().SetActive(!look.border.empty());
        if (!look.border.empty()) m_PlayerBorder->SetSprite(look.border);
    }
    if (m_PlayerGradient) m_PlayerGradient->SetActive(look.gradient);
    if (m_PositionBackground && !look.positionBackground.empty())
        m_PositionBackground->SetSprite(look.positionBackground);
    if (m_CurrentPlayerHighlight) m_CurrentPlayerHighlight->SetActive(row.isCurrentItem);
    if (m_PositionText) m_PositionText->SetText(position);
    ShowVipAndPortrait(row, m_VipBackground.get(), m_VipLevel.get(), m_HeroImage.get());
    if (m_PlayerLevel) m_PlayerLevel->SetText(level);
    if (m_PlayerNameText) m_PlayerNameText->SetText(row.name());
    if (m_PointsText) m_PointsText->SetText(NumberFormatting::Format(row.points()));
    // The exchange returns the old flag, so repeated ShowRow calls add the listener once; adding
    // it again would open the profile more than once per tap. The button is tested first, so
    // without one the flag stays false.
    if (m_Button && !std::exchange(m_ConnectedEvents, true))
        m_Button->onClick.Add(this, &LeaderBoardPlayerRecordGui::OnClicked);
}

void LeaderBoardPlayerRecordGui::ShowVipAndPortrait(const LeaderBoardItemPlayer& row, Engine::Image* vipBackground,
                                                    Engine::Text* vipLevel, Engine::Image* heroImage) {
    VipBadge::Show(vipBackground, vipLevel, row.vipLevel());
    if (heroImage) {
        // Without a hero the image is hidden and its sprite left as it was; the next row with a
        // hero replaces the sprite and shows it again.
        heroImage->gameObject().SetActive(static_cast<bool>(row.hero()));
        if (row.hero()) heroImage->SetSprite(row.hero()->cardSpriteName());
    }
}

void LeaderBoardPlayerRecordGui::BeforeHide() {
    // Clearing the flag along with the listener lets the next ShowRow connect again, and makes a
    // second BeforeHide do nothing.
    if (m_Button && std::exchange(m_ConnectedEvents, false)) m_Button->onClick.RemoveAll(this);
}

void LeaderBoardPlayerRecordGui::OnClicked() {
    if (!m_Menu || m_PlayerId.empty()) return;
    PlayerProfileDialog::Open(Engine::New<OtherPlayerProfileRequestData>(m_PlayerId, m_PlayerName), *m_Menu);
}

}  // namespace Kelvo
