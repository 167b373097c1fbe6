#include "game/modes/versus/gui/MultiplayerPlayerEndScreen.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/modes/versus/gui/HeroPortrait.h"
#include "game/modes/versus/gui/MultiplayerDogTagGui.h"
#include "game/modes/versus/gui/MultiplayerRestingDialog.h"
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
        .Field("m_Heroes", &S::m_Heroes)
        .Field("m_HeroImages", &S::m_HeroImages)
        .Field("m_HeroDogTags", &S::m_HeroDogTags)
        .Field("m_RestingButtons", &S::m_RestingButtons);
}

void MultiplayerPlayerEndScreen::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<HeroManager>> heroManager, Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Localization = std::move(localization.value);
    m_HeroManager = std::move(heroManager.value);
    m_DialogCache = std::move(dialogCache.value);
    m_GuiModule = std::move(guiModule.value);
    if (menu.value) m_RestingDialog = menu.value->Reference<MultiplayerRestingDialog>();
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
    if (m_Title) m_Title->SetText(Text(isWin ? "ID_Winner" : "ID_RunnerUp"));
    if (m_Title) m_Title->SetColor(isWin ? KelvoColors::azure() : KelvoColors::versusDefeatFont());
    if (m_Background) m_Background->SetColor(isWin ? KelvoColors::versusWinBg() : KelvoColors::versusDefeatBg());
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
    ShowHeroes(data);
    ShowDogTags(isYou);
}

void MultiplayerPlayerEndScreen::ShowHeroes(const Engine::Ref<PlayerLobbyData>& data) {
    std::string heroes;
    m_ShownHeroes.clear();
    const size_t count = data ? data->heroes.size() : 0;
    for (size_t i = 0; i < std::max(count, m_HeroImages.size()); ++i) {
        const auto entry = i < count ? data->heroes[i] : Engine::Ref<PlayerHeroLobbyData>();
        const auto found = entry && m_HeroManager ? m_HeroManager->GetHero(entry->heroId) : Engine::Ref<Hero>();
        if (i < m_HeroImages.size() && m_HeroImages[i]) HeroPortrait::Show(*m_HeroImages[i], found.get(), "3FFFFC");
        m_ShownHeroes.push_back(found);
        if (found) heroes += (heroes.empty() ? "" : "\n") + found->name() + "   " + std::to_string(entry->heroPower);
    }
    if (m_Heroes) m_Heroes->SetText(heroes);
}

void MultiplayerPlayerEndScreen::ShowDogTags(bool isYou) {
    ConnectRestingButtons();
    for (size_t i = 0; i < m_HeroDogTags.size(); ++i) {
        const Hero* hero = isYou && i < m_ShownHeroes.size() ? m_ShownHeroes[i].get() : nullptr;
        if (m_HeroDogTags[i]) m_HeroDogTags[i]->Initialize(hero);
    }
    for (size_t i = 0; i < m_RestingButtons.size(); ++i)
        if (m_RestingButtons[i]) m_RestingButtons[i]->gameObject().SetActive(isRestingButtonShown(i));
}

bool MultiplayerPlayerEndScreen::isRestingButtonShown(size_t i) const {
    // Only the local player's own tired heroes: the opponent's cards show no dog tags.
    return i < m_HeroDogTags.size() && m_HeroDogTags[i] && m_HeroDogTags[i]->isTired();
}

void MultiplayerPlayerEndScreen::ConnectRestingButtons() {
    if (std::exchange(m_Connected, true)) return;
    for (size_t i = 0; i < m_RestingButtons.size(); ++i)
        if (m_RestingButtons[i])
            m_RestingButtons[i]->onClick.Add(this, [this, i] {
                if (i < m_ShownHeroes.size())
                    MultiplayerRestingDialog::ShowFor(m_ShownHeroes[i], m_RestingDialog.get(), m_DialogCache.get(),
                                                      m_GuiModule.get());
            });
}

void MultiplayerPlayerEndScreen::OnDestroy() {
    if (!std::exchange(m_Connected, false)) return;
    for (const auto& button : m_RestingButtons)
        if (button) button->onClick.RemoveAll(this);
}

void MultiplayerPlayerEndScreen::BeforeHide() {
    for (const auto& tags : m_HeroDogTags)
        if (tags) tags->Release();
}

}  // namespace Kelvo::PVP
