/*
 * Fills a pooled row of a member list with a player's figures and opens that player's profile on a
 * tap. Initialize stores the player and connects the button, OnClick reads the stored player at
 * tap time, and BeforeHide undoes both before the row is reused or destroyed. The localization and
 * the menu come through Construct and stay with the row across reuse.
 */
#include "game/social/alliances/gui/AllianceMemberRowGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/profile/other/OtherPlayerProfileRequestData.h"
#include "game/menu/profile/other/PlayerProfileDialog.h"
#include "game/menu/widgets/VipBadge.h"
#include "game/model/heroes/Hero.h"
#include "game/social/alliances/model/IAlliancePlayer.h"

namespace Kelvo {

KELVO_REGISTER(AllianceMemberRowGui);

using Tarnwick::Core::NumberFormatting;

// The localization, the menu and the player are not listed as fields: they arrive through
// Construct and Initialize.
void AllianceMemberRowGui::Describe(Engine::Type<AllianceMemberRowGui>& type) {
    using R = AllianceMemberRowGui;
    type.Name("Kelvo::AllianceMemberRowGui")
        .Base<Engine::Component>()
        .Field("m_Button", &R::m_Button)
        .Field("m_CurrentPlayer", &R::m_CurrentPlayer)
        .Field("m_PositionText", &R::m_PositionText)
        .Field("m_VipBackground", &R::m_VipBackground)
        .Field("m_VipLevelText", &R::m_VipLevelText)
        .Field("m_HeroImage", &R::m_HeroImage)
        .Field("m_PlayerLevelText", &R::m_PlayerLevelText)
        .Field("m_NameText", &R::m_NameText);
}

void AllianceMemberRowGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Localization = std::move(localization.value);
    m_Menu = std::move(menu.value);
}

// A null player ends the call before any text or the button is touched; a tap then does nothing,
// because OnClick checks the player.
void AllianceMemberRowGui::Initialize(int32_t position, Engine::Ref<Alliances::IAlliancePlayer> player) {
    m_Player = std::move(player);
    if (!m_Player) return;
    const bool own = m_Player->isCurrentPlayer();
    const Engine::Color white{1, 1, 1, 1};
    m_CurrentPlayer->SetActive(own);
    // Positions start at 1. With localization, position 0 reads as the text of ID_NA and position
    // 3 as the number; without localization, 0 is formatted as a number too.
    m_PositionText->SetText(position < 1 && m_Localization ? m_Localization->Localize("ID_NA")
                                                           : NumberFormatting::Format(position));
    // Both colours are set in either case, since a reused row may have been lit for the player
    // before.
    m_PositionText->SetColor(own ? KelvoColors::azure() : white);
    m_NameText->SetText(m_Player->name());
    m_NameText->SetColor(own ? KelvoColors::azure() : white);
    VipBadge::Show(m_VipBackground.get(), m_VipLevelText.get(), m_Player->vipLevel());
    if (const auto hero = m_Player->heroIcon()) m_HeroImage->SetSprite(hero->cardSpriteName());
    m_PlayerLevelText->SetText(NumberFormatting::Format(m_Player->playerLevel()));
    // The exchange lets a second Initialize without a BeforeHide between them pass without adding
    // the handler again, so one tap opens one profile.
    if (!std::exchange(m_Connected, true) && m_Button) m_Button->onClick.Add(this, &AllianceMemberRowGui::OnClick);
}

void AllianceMemberRowGui::OnClick() {
    if (m_Player && m_Menu)
        PlayerProfileDialog::Open(Engine::New<OtherPlayerProfileRequestData>(m_Player->id(), m_Player->name()),
                                  *m_Menu);
}

// Can run twice, for instance on return to the pool and again from OnDestroy: the flag is already
// false the second time.
void AllianceMemberRowGui::BeforeHide() {
    // A pooled row connects again when it is reused.
    if (std::exchange(m_Connected, false) && m_Button) m_Button->onClick.RemoveAll(this);
    m_Player = nullptr;
}

}  // namespace Kelvo
