#include "game/menu/events/leaderboards/EventLeaderboardsPlayerRecordGUI.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/liveops/events/RegularEventRank.h"
#include "game/menu/events/RegularEventRankVisualDefinition.h"
#include "game/menu/profile/other/OtherPlayerProfileRequestData.h"
#include "game/menu/profile/other/PlayerProfileDialog.h"
#include "game/model/heroes/Hero.h"
#include "game/modes/leaderboards/PointsLeaderBoardPlayer.h"

namespace Kelvo {

KELVO_REGISTER(EventLeaderboardsPlayerRecordGUI);

using Tarnwick::Core::NumberFormatting;

void EventLeaderboardsPlayerRecordGUI::Describe(Engine::Type<EventLeaderboardsPlayerRecordGUI>& type) {
    using R = EventLeaderboardsPlayerRecordGUI;
    type.Name("Kelvo::EventLeaderboardsPlayerRecordGUI")
        .Base<Engine::Component>()
        .Field("m_Button", &R::m_Button)
        .Field("m_PlayerBorder", &R::m_PlayerBorder)
        .Field("m_CurrentPlayer", &R::m_CurrentPlayer)
        .Field("m_PlayerGradient", &R::m_PlayerGradient)
        .Field("m_PositionBackground", &R::m_PositionBackground)
        .Field("m_PositionText", &R::m_PositionText)
        .Field("m_VipBackground", &R::m_VipBackground)
        .Field("m_VipLevelText", &R::m_VipLevelText)
        .Field("m_HeroImage", &R::m_HeroImage)
        .Field("m_PlayerLevelText", &R::m_PlayerLevelText)
        .Field("m_NameText", &R::m_NameText)
        .Field("m_PointsText", &R::m_PointsText);
}

void EventLeaderboardsPlayerRecordGUI::Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                                                 Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Localization = std::move(localization);
    m_Menu = std::move(menu.value);
}

void EventLeaderboardsPlayerRecordGUI::Initialize(int32_t position, int64_t count,
                                                  Engine::Ref<EventLeaderBoardPlayer> row,
                                                  const RegularEvents::RegularEvent& event) {
    m_Data = std::move(row);
    if (!m_Data) return;
    const auto rank = event.GetRank(count, position);
    const auto look = RegularEventRankVisualDefinition::GetDefinition(rank ? rank->rankIndex : INT32_MAX);
    const bool border = look && !look->borderSpriteName.empty();
    if (m_PlayerBorder) {
        m_PlayerBorder->gameObject().SetActive(border);
        if (border) m_PlayerBorder->SetSprite(look->borderSpriteName);
    }
    if (m_PlayerGradient) m_PlayerGradient->SetActive(look && look->hasGradient);
    if (m_CurrentPlayer) m_CurrentPlayer->SetActive(m_Data->isCurrentItem);
    if (m_PositionBackground && look) m_PositionBackground->SetSprite(look->positionBackgroundSpriteName);
    if (m_PositionText)
        m_PositionText->SetText(position > 0 && event.currentState() != RegularEvents::State::Coming
                                    ? NumberFormatting::Format(position)
                                    : m_Localization->Localize("ID_NA"));
    const int32_t vip = m_Data->vipLevel();
    if (m_VipBackground)
        m_VipBackground->SetSprite(vip > 0 ? "kelvo-menu-player-profile-vip-level-ico"
                                           : "kelvo-menu-vip-level-inactive-background");
    if (m_VipLevelText) m_VipLevelText->SetText(NumberFormatting::Format(vip));
    if (m_HeroImage && m_Data->hero()) m_HeroImage->SetSprite(m_Data->hero()->cardSpriteName());
    if (m_PlayerLevelText) m_PlayerLevelText->SetText(NumberFormatting::Format(m_Data->playerLevel()));
    if (m_NameText) m_NameText->SetText(m_Data->name());
    if (m_PointsText) m_PointsText->SetText(NumberFormatting::Format(m_Data->points()));
    if (!std::exchange(m_ConnectedEvents, true) && m_Button)
        m_Button->onClick.Add(this, &EventLeaderboardsPlayerRecordGUI::OnButtonClicked);
}

void EventLeaderboardsPlayerRecordGUI::OnButtonClicked() {
    if (m_Data && m_Menu)
        PlayerProfileDialog::Open(Engine::New<OtherPlayerProfileRequestData>(m_Data->playerId(), m_Data->name()),
                                  *m_Menu);
}

void EventLeaderboardsPlayerRecordGUI::BeforeHide() {
    m_Data = {};
    if (std::exchange(m_ConnectedEvents, false) && m_Button)
        m_Button->onClick.Remove(this, &EventLeaderboardsPlayerRecordGUI::OnButtonClicked);
}

}  // namespace Kelvo
