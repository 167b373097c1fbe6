#include "game/modes/versus/gui/MultiplayerPlayerEndScreen.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/widgets/Sunburst.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/modes/versus/gui/HeroPortrait.h"
#include "game/modes/versus/gui/MultiplayerHeroEndScreen.h"
#include "game/modes/versus/lobby/PlayerLobbyData.h"
#include "game/modes/versus/players/INetworkedPlayer.h"

namespace Kelvo::PVP {

KELVO_REGISTER(MultiplayerPlayerEndScreen);

void MultiplayerPlayerEndScreen::Describe(Engine::Type<MultiplayerPlayerEndScreen>& type) {
    using S = MultiplayerPlayerEndScreen;
    type.Name("Kelvo::PVP::MultiplayerPlayerEndScreen")
        .Base<Engine::Component>()
        .Field("m_CanvasGroup", &S::m_CanvasGroup)
        .Field("m_Background", &S::m_Background)
        .Field("m_Title", &S::m_Title)
        .Field("m_PlayerName", &S::m_PlayerName)
        .Field("m_PlayerLevel", &S::m_PlayerLevel)
        .Field("m_VipBackground", &S::m_VipBackground)
        .Field("m_VipLevel", &S::m_VipLevel)
        .Field("m_ResultIcon", &S::m_ResultIcon)
        .Field("m_ResultLabel", &S::m_ResultLabel)
        .Field("m_ResultValue", &S::m_ResultValue)
        .Field("m_BigHeroIcon", &S::m_BigHeroIcon)
        .Field("m_BigHeroCanvasGroup", &S::m_BigHeroCanvasGroup)
        .Field("m_WinSunburst", &S::m_WinSunburst)
        .Field("m_LoseGlow", &S::m_LoseGlow)
        .Field("m_Heroes", &S::m_Heroes)
        .Field("m_RankedRewardParent", &S::m_RankedRewardParent)
        .Field("m_TrophyRewardText", &S::m_TrophyRewardText);
}

void MultiplayerPlayerEndScreen::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<HeroManager>> heroManager) {
    m_Localization = std::move(localization.value);
    m_HeroManager = std::move(heroManager.value);
}

std::string MultiplayerPlayerEndScreen::Text(const char* id) const {
    return m_Localization ? m_Localization->Localize(id) : std::string(id);
}

std::string MultiplayerPlayerEndScreen::Countdown(int32_t seconds) {
    const int32_t clamped = std::max(0, seconds);
    const auto twoDigits = [](int32_t value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    return twoDigits(clamped / 60) + ":" + twoDigits(clamped % 60);
}

void MultiplayerPlayerEndScreen::Initialize(bool isYou, bool isWin, const Engine::Ref<INetworkedPlayer>& player,
                                            int32_t seconds) {
    const auto data = player ? player->data() : Engine::Ref<PlayerLobbyData>();
    SetWinLose(isWin);
    std::string name = data ? data->name : std::string();
    if (isYou) name += "  (" + Text("ID_You") + ")";
    if (m_PlayerName) m_PlayerName->SetText(name);
    if (m_PlayerLevel && m_Localization)
        m_PlayerLevel->SetText(
            m_Localization->LocalizeFormat("ID_LevelX", {std::to_string(data ? data->playerLevel : 1)}));
    const int32_t vip = data ? data->vipLevel : 0;
    if (m_VipBackground)
        m_VipBackground->SetSprite(vip > 0 ? "kelvo-menu-player-profile-vip-level-ico"
                                           : "kelvo-menu-vip-level-inactive-background");
    if (m_VipLevel) m_VipLevel->SetText(std::to_string(vip));
    // The winner's line is its time; the loser's the zombies it still had to kill, at least one.
    if (m_ResultIcon) m_ResultIcon->SetSprite(isWin ? "kelvo-menu-versus-time" : "kelvo-menu-versus-zombie");
    if (m_ResultLabel) m_ResultLabel->SetText(Text(isWin ? "ID_FinishTime" : "ID_ZombiesLeft"));
    if (m_ResultValue)
        m_ResultValue->SetText(isWin ? Countdown(seconds)
                                     : std::to_string(std::max(1, player ? player->remainingKills() : 1)));
    ShowHeroes(data.get(), isYou);
}

void MultiplayerPlayerEndScreen::SetWinLose(bool isWin) {
    if (m_Title) m_Title->SetText(Text(isWin ? "ID_Winner" : "ID_RunnerUp"));
    if (m_Title) m_Title->SetColor(isWin ? KelvoColors::azure() : KelvoColors::versusDefeatFont());
    if (m_Background) m_Background->SetColor(isWin ? KelvoColors::versusWinBg() : KelvoColors::versusDefeatBg());
    if (m_BigHeroCanvasGroup) m_BigHeroCanvasGroup->SetAlpha(isWin ? 1 : 0.5f);
    if (m_WinSunburst) {
        m_WinSunburst->gameObject().SetActive(isWin);
        m_WinSunburst->SetColor(KelvoColors::azure());
    }
    if (m_LoseGlow) m_LoseGlow->SetActive(!isWin);
}

void MultiplayerPlayerEndScreen::ShowHeroes(const PlayerLobbyData* data, bool isYou) {
    const auto portrait = m_HeroManager && data ? m_HeroManager->GetPortraitHero(data->heroId) : nullptr;
    if (m_BigHeroIcon) HeroPortrait::Show(*m_BigHeroIcon, portrait.get(), "3FFFFC");
    const size_t count = data ? data->heroes.size() : 0;
    for (size_t i = 0; i < std::max(count, m_Heroes.size()); ++i) {
        const auto entry = i < count ? data->heroes[i] : Engine::Ref<PlayerHeroLobbyData>();
        const auto found = entry && m_HeroManager ? m_HeroManager->GetHero(entry->heroId) : Engine::Ref<Hero>();
        if (i < m_Heroes.size() && m_Heroes[i])
            m_Heroes[i]->InitializeHero(found, entry ? entry->heroTier : 0, entry ? entry->heroAscension : 0,
                                        entry ? entry->heroPower : 0, isYou, i == 0);
    }
}

void MultiplayerPlayerEndScreen::SetRankedTrophies(std::optional<int32_t> trophies) {
    if (m_RankedRewardParent) m_RankedRewardParent->SetActive(trophies.has_value());
    if (m_TrophyRewardText && trophies)
        m_TrophyRewardText->SetText((*trophies >= 0 ? "+" : "") + std::to_string(*trophies));
}

void MultiplayerPlayerEndScreen::BeforeHide() {
    for (const auto& card : m_Heroes)
        if (card) card->BeforeHide();
}

}  // namespace Kelvo::PVP
