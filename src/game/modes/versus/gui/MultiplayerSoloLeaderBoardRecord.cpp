#include "game/modes/versus/gui/MultiplayerSoloLeaderBoardRecord.h"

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
#include "game/model/heroes/Hero.h"
#include "game/modes/arena/gui/ArenaLeaderBoardPlayerRecordGui.h"
#include "game/modes/leaderboards/PointsLeaderBoardPlayer.h"

namespace Kelvo {

KELVO_REGISTER(MultiplayerSoloLeaderBoardRecord);

void MultiplayerSoloLeaderBoardRecord::Describe(Engine::Type<MultiplayerSoloLeaderBoardRecord>& type) {
    using R = MultiplayerSoloLeaderBoardRecord;
    type.Name("Kelvo::MultiplayerSoloLeaderBoardRecord")
        .Base<Engine::Component>()
        .Field("m_Button", &R::m_Button)
        .Field("m_CurrentPlayerHighlight", &R::m_CurrentPlayerHighlight)
        .Field("m_PositionText", &R::m_PositionText)
        .Field("m_VipBackground", &R::m_VipBackground)
        .Field("m_VipLevel", &R::m_VipLevel)
        .Field("m_HeroImage", &R::m_HeroImage)
        .Field("m_PlayerLevel", &R::m_PlayerLevel)
        .Field("m_PlayerNameText", &R::m_PlayerNameText)
        .Field("m_TrophiesText", &R::m_TrophiesText);
}

void MultiplayerSoloLeaderBoardRecord::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Localization = std::move(localization.value);
    m_Menu = std::move(menu.value);
}

void MultiplayerSoloLeaderBoardRecord::Initialize(const MultiplayerLeaderBoardPlayer& player, int32_t position) {
    using Tarnwick::Core::NumberFormatting;
    gameObject().SetActive(true);
    m_PlayerId = player.playerId();
    m_PlayerName = player.name();
    if (m_CurrentPlayerHighlight) m_CurrentPlayerHighlight->SetActive(player.isCurrentItem);
    // The places read as the arena's boards write them: "N/A" off the board, "N+" past the list.
    if (m_PositionText)
        m_PositionText->SetText(ArenaLeaderBoardPlayerRecordGui::PositionText(position, m_Localization.get()));
    if (m_VipBackground)
        m_VipBackground->SetSprite(player.vipLevel() > 0 ? "kelvo-menu-player-profile-vip-level-ico"
                                                         : "kelvo-menu-vip-level-inactive-background");
    if (m_VipLevel) m_VipLevel->SetText(std::to_string(player.vipLevel()));
    if (m_HeroImage) {
        m_HeroImage->gameObject().SetActive(static_cast<bool>(player.hero()));
        if (player.hero()) m_HeroImage->SetSprite(player.hero()->cardSpriteName());
    }
    if (m_PlayerLevel)
        m_PlayerLevel->SetText(m_Localization
                                   ? m_Localization->LocalizeFormat("ID_LevelX", {std::to_string(player.playerLevel())})
                                   : std::to_string(player.playerLevel()));
    if (m_PlayerNameText) m_PlayerNameText->SetText(player.name());
    if (m_TrophiesText) m_TrophiesText->SetText(NumberFormatting::Format(player.points()));
    if (m_Button && !std::exchange(m_ConnectedEvents, true))
        m_Button->onClick.Add(this, &MultiplayerSoloLeaderBoardRecord::OnClicked);
}

void MultiplayerSoloLeaderBoardRecord::BeforeHide() {
    if (m_Button && std::exchange(m_ConnectedEvents, false)) m_Button->onClick.RemoveAll(this);
}

void MultiplayerSoloLeaderBoardRecord::OnClicked() {
    if (!m_Menu || m_PlayerId.empty()) return;
    PlayerProfileDialog::Open(Engine::New<OtherPlayerProfileRequestData>(m_PlayerId, m_PlayerName), *m_Menu);
}

}  // namespace Kelvo
