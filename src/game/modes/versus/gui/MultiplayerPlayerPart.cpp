/*
 * Shows one player's side of a versus screen in one of two looks: the searching look while there
 * is no player with lobby data, or the player's name, level, badge, portrait and heroes.
 * Initialize picks the look on each call and switches the two parts accordingly. The searching
 * look runs on endless tweens held in m_SearchingTween, which stop only when a player is shown,
 * the search is started again or BeforeHide runs. BeforeHide also clears the portrait and the
 * silhouettes' pictures.
 */
#include "game/modes/versus/gui/MultiplayerPlayerPart.h"

#include <cmath>
#include <numbers>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/menu/widgets/VipBadge.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/modes/versus/gui/MultiplayerHeroInfoPart.h"
#include "game/modes/versus/gui/MultiplayerHeroPart.h"
#include "game/modes/versus/lobby/PlayerLobbyData.h"
#include "game/modes/versus/players/INetworkedPlayer.h"

namespace Kelvo::PVP {

KELVO_REGISTER(MultiplayerPlayerPart);

namespace {
// One beat of the searching look: the text and the silhouettes pulse over it, the mark circles in two.
constexpr float kSearchingCycle = 0.7f;
// Distance of the circling mark from the centre, in the units of its anchored position.
constexpr float kSearchingRadius = 7;
// The versus screens draw the VIP badge from the system atlas.
constexpr VipBadge::Sprites kVipBadge{"kelvo-menu-system-multiplayer-vip-bg-active",
                                      "kelvo-menu-system-multiplayer-vip-bg-inactive"};
}  // namespace

using Tarnwick::Core::NumberFormatting;

void MultiplayerPlayerPart::Describe(Engine::Type<MultiplayerPlayerPart>& type) {
    using S = MultiplayerPlayerPart;
    type.Name("Kelvo::MultiplayerPlayerPart")
        .Base<Engine::Component>()
        .Field("m_SearchingPart", &S::m_SearchingPart)
        .Field("m_PlayerPart", &S::m_PlayerPart)
        .Field("m_SearchingIconParent", &S::m_SearchingIconParent)
        .Field("m_SearchingIconRectTransform", &S::m_SearchingIconRectTransform)
        .Field("m_SearchingText", &S::m_SearchingText)
        .Field("m_HeroesIconLoading", &S::m_HeroesIconLoading)
        .Field("m_BlackHeroes", &S::m_BlackHeroes)
        .Field("m_IconPart", &S::m_IconPart)
        .Field("m_VipBackground", &S::m_VipBackground)
        .Field("m_VipLevel", &S::m_VipLevel)
        .Field("m_PlayerLevel", &S::m_PlayerLevel)
        .Field("m_PlayerName", &S::m_PlayerName)
        .Field("m_PlayerIcon", &S::m_PlayerIcon)
        .Field("m_PlayerIconLoading", &S::m_PlayerIconLoading)
        .Field("m_Heroes", &S::m_Heroes)
        .Field("m_HeroesInfo", &S::m_HeroesInfo)
        .Field("m_BlackHeroId", &S::m_BlackHeroId);
}

void MultiplayerPlayerPart::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                      Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                                      Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroBigTextureManager) {
    m_Localization = std::move(localization.value);
    m_HeroManager = std::move(heroManager.value);
    m_HeroBigTextureManager = std::move(heroBigTextureManager.value);
    // The portrait gets its manager here. The silhouettes' pictures don't exist yet, so the
    // manager is also kept for InitializeSearching.
    m_Portrait.Use(m_HeroBigTextureManager);
}

void MultiplayerPlayerPart::Initialize(const Engine::Ref<INetworkedPlayer>& player) {
    // A player whose lobby data has not arrived counts as unknown, which lets InitializePlayer use
    // the data without checking it.
    const bool known = player && player->data();
    if (m_SearchingPart) m_SearchingPart->SetActive(!known);
    if (m_PlayerPart) m_PlayerPart->SetActive(known);
    if (known) return InitializePlayer(*player);
    InitializeSearching();
}

void MultiplayerPlayerPart::InitializePlayer(const INetworkedPlayer& player) {
    // The searching tweens loop without end, so they have to be killed here; switching off their
    // part does not take them out of the list.
    StopSearchingAnimations();
    const auto& data = *player.data();
    VipBadge::Show(m_VipBackground.get(), m_VipLevel.get(), data.vipLevel, kVipBadge);
    if (m_PlayerLevel && m_Localization)
        m_PlayerLevel->SetText(
            m_Localization->LocalizeFormat("ID_LevelX", {NumberFormatting::Format(data.playerLevel)}));
    if (m_PlayerName && m_IconPart)
        Tarnwick::Core::GuiTools::CenterRectTransformAndAmount(*m_IconPart, *m_PlayerName, data.name, 15);
    else if (m_PlayerName)
        m_PlayerName->SetText(data.name);
    ShowPortrait(m_HeroManager ? m_HeroManager->GetPortraitHero(data.heroId) : nullptr);
    // Cards and info parts are separate lists that may differ in length, so the loop covers the
    // longer one and checks each index against both. Places beyond the published heroes get a null
    // hero and zeros, which replaces what an earlier player had there.
    for (size_t i = 0; i < std::max(m_Heroes.size(), m_HeroesInfo.size()); ++i) {
        const auto entry = i < data.heroes.size() ? data.heroes[i] : Engine::Ref<PlayerHeroLobbyData>();
        const auto hero = entry && m_HeroManager ? m_HeroManager->GetHero(entry->heroId) : Engine::Ref<Hero>();
        if (i < m_Heroes.size() && m_Heroes[i]) m_Heroes[i]->InitializeHero(hero);
        if (i < m_HeroesInfo.size() && m_HeroesInfo[i])
            m_HeroesInfo[i]->InitializeHero(hero, entry ? entry->heroTier : 0, entry ? entry->heroAscension : 0);
    }
}

// All silhouettes show the same hero, the one given by m_BlackHeroId, and share one loading
// placeholder.
void MultiplayerPlayerPart::InitializeSearching() {
    if (m_SearchingText && m_SearchingIconParent && m_Localization)
        Tarnwick::Core::GuiTools::CenterRectTransformAndAmount(*m_SearchingIconParent, *m_SearchingText,
                                                               m_Localization->Localize("ID_Searching"), 30);
    const auto hero = m_HeroManager ? m_HeroManager->GetPortraitHero(m_BlackHeroId) : nullptr;
    // One picture is kept for each silhouette at the same index. The list only grows, so repeated
    // searches use the existing pictures again, and each new one gets its texture manager before
    // its first Show.
    while (m_LoadedHeroTextures.size() < m_BlackHeroes.size())
        m_LoadedHeroTextures.emplace_back().Use(m_HeroBigTextureManager);
    for (size_t i = 0; i < m_BlackHeroes.size(); ++i)
        m_LoadedHeroTextures[i].Show(hero, m_BlackHeroes[i], m_HeroesIconLoading);
    StartSearchingAnimations();
}

void MultiplayerPlayerPart::ShowPortrait(const Engine::Ref<Hero>& hero) {
    // The offset moves the icon so that this hero's face sits in the frame. Without a hero the old
    // position stays, but Show is still called.
    if (m_PlayerIcon && hero) m_PlayerIcon->rectTransform().SetAnchoredPosition(hero->faceOffsetForMissionProgress());
    m_Portrait.Show(hero, m_PlayerIcon, m_PlayerIconLoading);
}

void MultiplayerPlayerPart::StartSearchingAnimations() {
    // Without this, a second call would add another set of endless tweens working on the same
    // parts.
    StopSearchingAnimations();
    if (m_SearchingIconRectTransform) {
        Engine::Ref<Engine::RectTransform> icon = m_SearchingIconRectTransform;
        // The getter and the setter outlive this method and have to see the same angle, so they
        // share it on the heap.
        auto angle = std::make_shared<float>(0.0f);
        auto get = [angle] { return *angle; };
        auto set = [angle, icon](float value) {
            *angle = value;
            // Sine drives x and cosine y, so the mark starts at the top and goes round clockwise:
            // angle 0 gives (0, 7), a quarter turn (7, 0) and a half turn (0, -7).
            icon->SetAnchoredPosition({kSearchingRadius * std::sin(value), kSearchingRadius * std::cos(value)});
        };
        // One turn takes 2 * 0.7 = 1.4 seconds. The end angle is the same point as the start, so
        // restarting the loop shows no jump, and linear easing keeps the speed even across it.
        m_SearchingTween.push_back(Engine::Tween::To(this, get, set, 2 * std::numbers::pi_v<float>, 2 * kSearchingCycle)
                                       .SetEase(Engine::Ease::Linear)
                                       .SetLoops(-1, Engine::LoopType::Restart));
    }
    if (m_SearchingText) {
        // An earlier pulse may have been killed half faded, so the alpha is set back before the
        // new one starts from it. Fading to 0.5 and back takes 1.4 seconds, as long as one turn of
        // the mark.
        m_SearchingText->SetAlpha(1);
        m_SearchingTween.push_back(
            Engine::UiTweens::Fade(*m_SearchingText, 0.5f, kSearchingCycle).SetLoops(-1, Engine::LoopType::Yoyo));
    }
    for (size_t i = 0; i < m_BlackHeroes.size(); ++i) {
        if (!m_BlackHeroes[i]) continue;
        m_BlackHeroes[i]->SetAlpha(0.125f);
        // Each silhouette starts a third of a beat after the one before, at 0, about 0.23 and
        // about 0.47 seconds for the first three, so the pulse runs along the row.
        m_SearchingTween.push_back(Engine::UiTweens::Fade(*m_BlackHeroes[i], 0.06f, kSearchingCycle)
                                       .SetDelay(kSearchingCycle * static_cast<float>(i) / 3)
                                       .SetUpdate(true)
                                       .SetLoops(-1, Engine::LoopType::Yoyo));
    }
}

// Leaves the mark and the alphas where they are; StartSearchingAnimations sets them again.
void MultiplayerPlayerPart::StopSearchingAnimations() {
    for (auto& tween : m_SearchingTween) tween.Kill();
    m_SearchingTween.clear();
}

void MultiplayerPlayerPart::BeforeHide() {
    StopSearchingAnimations();
    m_Portrait.Clear();
    // The picture objects stay in the list after clearing, ready for the next search.
    for (auto& silhouette : m_LoadedHeroTextures) silhouette.Clear();
    for (const auto& hero : m_Heroes)
        if (hero) hero->BeforeHide();
}

}  // namespace Kelvo::PVP
