#include "game/menu/events/leaderboards/AllianceEventMemberLeaderBoardRecordGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/liveops/events/AllianceRegularEvent.h"
#include "game/liveops/events/rules/EventRulesFactory.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/profile/other/OtherPlayerProfileRequestData.h"
#include "game/menu/profile/other/PlayerProfileDialog.h"
#include "game/model/heroes/Hero.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/social/alliances/model/IAlliancePlayer.h"

namespace Kelvo {

KELVO_REGISTER(AllianceEventMemberLeaderBoardRecordGui);

using Tarnwick::Core::NumberFormatting;

void AllianceEventMemberLeaderBoardRecordGui::Describe(Engine::Type<AllianceEventMemberLeaderBoardRecordGui>& type) {
    using R = AllianceEventMemberLeaderBoardRecordGui;
    type.Name("Kelvo::AllianceEventMemberLeaderBoardRecordGui")
        .Base<Engine::Component>()
        .Field("m_Button", &R::m_Button)
        .Field("m_CurrentPlayer", &R::m_CurrentPlayer)
        .Field("m_PositionText", &R::m_PositionText)
        .Field("m_VipBackground", &R::m_VipBackground)
        .Field("m_VipLevelText", &R::m_VipLevelText)
        .Field("m_HeroImage", &R::m_HeroImage)
        .Field("m_PlayerLevelText", &R::m_PlayerLevelText)
        .Field("m_NameText", &R::m_NameText)
        .Field("m_PointsText", &R::m_PointsText);
}

void AllianceEventMemberLeaderBoardRecordGui::Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                                                        Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Localization = std::move(localization);
    m_Menu = std::move(menu.value);
}

void AllianceEventMemberLeaderBoardRecordGui::Initialize(int32_t position,
                                                         const Engine::Ref<Alliances::IAlliancePlayer>& member,
                                                         const RegularEvents::AllianceRegularEvent& event) {
    m_Data = member;
    if (!m_Data) return;
    const bool own = m_Data->isCurrentPlayer();
    if (m_CurrentPlayer) m_CurrentPlayer->SetActive(own);
    if (m_PositionText) {
        m_PositionText->SetText(position >= 1 ? NumberFormatting::Format(position) : m_Localization->Localize("ID_NA"));
        m_PositionText->SetColor(own ? KelvoColors::azure() : Engine::Color{1, 1, 1, 1});
    }
    const int32_t vip = m_Data->vipLevel();
    if (m_VipBackground)
        m_VipBackground->SetSprite(vip > 0 ? "kelvo-menu-player-profile-vip-level-ico"
                                           : "kelvo-menu-vip-level-inactive-background");
    if (m_VipLevelText) m_VipLevelText->SetText(NumberFormatting::Format(vip));
    if (m_HeroImage && m_Data->heroIcon()) m_HeroImage->SetSprite(m_Data->heroIcon()->cardSpriteName());
    if (m_PlayerLevelText) m_PlayerLevelText->SetText(NumberFormatting::Format(m_Data->playerLevel()));
    if (m_NameText) {
        m_NameText->SetText(m_Data->name());
        m_NameText->SetColor(own ? KelvoColors::azure() : KelvoColors::white());
    }
    if (m_PointsText) m_PointsText->SetText(NumberFormatting::Format(event.MemberPoints(m_Data->id(), own)));
    if (!std::exchange(m_ConnectedEvents, true) && m_Button)
        m_Button->onClick.Add(this, &AllianceEventMemberLeaderBoardRecordGui::OnButtonClicked);
}

void AllianceEventMemberLeaderBoardRecordGui::OnButtonClicked() {
    if (m_Data && m_Menu)
        PlayerProfileDialog::Open(Engine::New<OtherPlayerProfileRequestData>(m_Data->id(), m_Data->name()), *m_Menu);
}

void AllianceEventMemberLeaderBoardRecordGui::BeforeHide() {
    m_Data = {};
    if (std::exchange(m_ConnectedEvents, false) && m_Button)
        m_Button->onClick.Remove(this, &AllianceEventMemberLeaderBoardRecordGui::OnButtonClicked);
}

}  // namespace Kelvo
