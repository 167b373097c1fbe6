/*
 * Fills one player's panel on the versus end screen and plays its timed entrance. Initialize
 * stores which side and which result the panel stands for, and SetReward and the Start methods
 * read those two flags later, so it has to run first. HideEverything records where the sliding
 * parts rest and makes the panel transparent; StartAnimations then queues tweens that bring each
 * part to the look ShowParts(true) sets directly. The tweens and the delayed particle burst are
 * kept in m_IntroTweens, so StopAnimations can cut the entrance short at any frame. BeforeHide
 * ends the entrance and gives up the pictures and the reward card.
 */
#include "game/modes/versus/gui/MultiplayerPlayerEndScreen.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/menu/heroes/textures/HeroBigTextureManager.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/widgets/Sunburst.h"
#include "game/menu/widgets/VipBadge.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/rewards/GameReward.h"
#include "game/modes/campaign/records/RewardCardGui.h"
#include "game/modes/versus/gui/MultiplayerHeroEndScreen.h"
#include "game/modes/versus/lobby/PlayerLobbyData.h"
#include "game/modes/versus/players/INetworkedPlayer.h"

namespace Kelvo::PVP {

KELVO_REGISTER(MultiplayerPlayerEndScreen);

namespace {
/// The sequence counts in frames of a sixtieth of a second.
constexpr float kFrame = 1.0f / 60;
/// The runner-up's hero stands dimmed over its glow.
constexpr float kRunnerUpHeroAlpha = 0.5f, kLoseGlowAlpha = 0.5f;
/// The winner's hexagons end half seen, three times their size.
constexpr float kHexAlpha = 0.5f, kHexScale = 3;
}  // namespace

void MultiplayerPlayerEndScreen::Describe(Engine::Type<MultiplayerPlayerEndScreen>& type) {
    using S = MultiplayerPlayerEndScreen;
    type.Name("Kelvo::PVP::MultiplayerPlayerEndScreen")
        .Base<Engine::Component>()
        .Field("m_CanvasGroup", &S::m_CanvasGroup)
        .Field("m_Background", &S::m_Background)
        .Field("m_Title", &S::m_Title)
        .Field("m_PlayerName", &S::m_PlayerName)
        .Field("m_IconPart", &S::m_IconPart)
        .Field("m_PlayerIcon", &S::m_PlayerIcon)
        .Field("m_PlayerIconLoading", &S::m_PlayerIconLoading)
        .Field("m_PlayerLevel", &S::m_PlayerLevel)
        .Field("m_VipBackground", &S::m_VipBackground)
        .Field("m_VipLevel", &S::m_VipLevel)
        .Field("m_ResultIcon", &S::m_ResultIcon)
        .Field("m_ResultLabel", &S::m_ResultLabel)
        .Field("m_ResultValue", &S::m_ResultValue)
        .Field("m_PlayerNamePart", &S::m_PlayerNamePart)
        .Field("m_BigHeroIcon", &S::m_BigHeroIcon)
        .Field("m_BigHeroCanvasGroup", &S::m_BigHeroCanvasGroup)
        .Field("m_BigHeroLoading", &S::m_BigHeroLoading)
        .Field("m_WinSunburst", &S::m_WinSunburst)
        .Field("m_WinSunburstCanvasGroup", &S::m_WinSunburstCanvasGroup)
        .Field("m_LoseGlow", &S::m_LoseGlow)
        .Field("m_WinParticleSystem", &S::m_WinParticleSystem)
        .Field("m_WinExplosionParticleSystem", &S::m_WinExplosionParticleSystem)
        .Field("m_OuterHex", &S::m_OuterHex)
        .Field("m_FilledHex", &S::m_FilledHex)
        .Field("m_InnerHex", &S::m_InnerHex)
        .Field("m_RewardCanvasGroup", &S::m_RewardCanvasGroup)
        .Field("m_Heroes", &S::m_Heroes)
        .Field("m_RewardTitle", &S::m_RewardTitle)
        .Field("m_RewardParent", &S::m_RewardParent)
        .Field("m_RankedRewardParent", &S::m_RankedRewardParent)
        .Field("m_TokenRewardText", &S::m_TokenRewardText)
        .Field("m_TrophyRewardText", &S::m_TrophyRewardText);
}

// Each service may be absent: texts then fall back to their ids, and heroes are looked up as null.
void MultiplayerPlayerEndScreen::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<HeroManager>> heroManager,
    Engine::Optional<Engine::Ref<HeroBigTextureManager>> bigTextures,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool) {
    m_Localization = std::move(localization.value);
    m_HeroManager = std::move(heroManager.value);
    // Both pictures use the same texture manager, so the value is passed twice and not moved as
    // the other services are.
    m_LoadedTexture.Use(bigTextures.value);
    m_BigLoadedTexture.Use(bigTextures.value);
    m_Pool = std::move(pool.value);
}

// Without a localization module the id itself becomes the text, so a label reads "ID_Winner"
// instead of staying empty.
std::string MultiplayerPlayerEndScreen::Text(const char* id) const {
    return m_Localization ? m_Localization->Localize(id) : std::string(id);
}

// Negative times count as zero, so -3 gives "00:00". 125 seconds split into 2 minutes and 5
// seconds and give "02:05". Minutes are not wrapped into hours: 6000 seconds give "100:00".
std::string MultiplayerPlayerEndScreen::Countdown(int32_t seconds) {
    const int32_t clamped = std::max(0, seconds);
    const auto twoDigits = [](int32_t value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    return twoDigits(clamped / 60) + ":" + twoDigits(clamped % 60);
}

void MultiplayerPlayerEndScreen::Initialize(bool isYou, bool isWin, const Engine::Ref<INetworkedPlayer>& player,
                                            int32_t seconds) {
    // A null player and a player without lobby data are treated alike: empty name, level 1, VIP
    // level 0 and no heroes.
    const auto data = player ? player->data() : Engine::Ref<PlayerLobbyData>();
    m_IsYou = isYou;
    // Stores m_IsWin as well as colouring the panel; ShowParts and the entrance choose their final
    // alphas by it.
    SetWinLose(isWin);
    std::string name = data ? data->name : std::string();
    if (isYou) name += "  (" + Text("ID_You") + ")";
    // With an icon part present, the helper sets the name and places the two together; otherwise
    // only the text is set.
    if (m_PlayerName && m_IconPart)
        Tarnwick::Core::GuiTools::CenterRectTransformAndAmount(*m_IconPart, *m_PlayerName, std::move(name));
    else if (m_PlayerName)
        m_PlayerName->SetText(name);
    if (m_PlayerLevel && m_Localization)
        m_PlayerLevel->SetText(
            m_Localization->LocalizeFormat("ID_LevelX", {std::to_string(data ? data->playerLevel : 1)}));
    VipBadge::Show(m_VipBackground.get(), m_VipLevel.get(), data ? data->vipLevel : 0);
    // The winner's line is its time; the loser's the zombies it still had to kill.
    if (isWin)
        SetTime(seconds);
    else
        SetZombies(player ? player->remainingKills() : 1);
    ShowHeroes(data.get(), isYou);
}

void MultiplayerPlayerEndScreen::SetTime(int32_t seconds) {
    SetResultLine("kelvo-menu-versus-time", "ID_FinishTime", Countdown(seconds));
}

// The floor of one also covers a null player, for whom Initialize passes 1.
void MultiplayerPlayerEndScreen::SetZombies(int32_t remainingKills) {
    // A loser with no zombie left to kill still had the last one to go.
    SetResultLine("kelvo-menu-versus-zombie", "ID_ZombiesLeft", std::to_string(std::max(1, remainingKills)));
}

void MultiplayerPlayerEndScreen::SetResultLine(const char* icon, const char* label, const std::string& value) {
    if (m_ResultIcon) m_ResultIcon->SetSprite(icon);
    if (m_ResultLabel) m_ResultLabel->SetText(Text(label));
    if (m_ResultValue) m_ResultValue->SetText(value);
}

// Both outcomes are written in full, switching the sunburst and the glow to opposite states, so a
// panel used again for the other result keeps nothing of the earlier one.
void MultiplayerPlayerEndScreen::SetWinLose(bool isWin) {
    m_IsWin = isWin;
    if (m_Title) m_Title->SetText(Text(isWin ? "ID_Winner" : "ID_RunnerUp"));
    if (m_Title) m_Title->SetColor(isWin ? KelvoColors::azure() : KelvoColors::versusDefeatFont());
    if (m_Background) m_Background->SetColor(isWin ? KelvoColors::versusWinBg() : KelvoColors::versusDefeatBg());
    if (m_WinSunburst) {
        m_WinSunburst->gameObject().SetActive(isWin);
        m_WinSunburst->SetColor(KelvoColors::azure());
    }
    if (m_LoseGlow) m_LoseGlow->gameObject().SetActive(!isWin);
}

void MultiplayerPlayerEndScreen::ShowHeroes(const PlayerLobbyData* data, bool isYou) {
    const auto portrait = m_HeroManager && data ? m_HeroManager->GetPortraitHero(data->heroId) : nullptr;
    // Called with a null portrait too, so that pictures from an earlier player are cleared even
    // when the hero can't be found.
    ShowPortrait(portrait);
    const size_t count = data ? data->heroes.size() : 0;
    // Runs over the longer of the two lists. With two published heroes and three cards, the third
    // card is still initialized, with a null hero and zeros, instead of keeping what it had.
    // Published heroes beyond the last card are looked up but have no card to go to.
    for (size_t i = 0; i < std::max(count, m_Heroes.size()); ++i) {
        const auto entry = i < count ? data->heroes[i] : Engine::Ref<PlayerHeroLobbyData>();
        const auto found = entry && m_HeroManager ? m_HeroManager->GetHero(entry->heroId) : Engine::Ref<Hero>();
        // The last argument marks the first card, and isYou is passed on to every card.
        if (i < m_Heroes.size() && m_Heroes[i])
            m_Heroes[i]->InitializeHero(found, entry ? entry->heroTier : 0, entry ? entry->heroAscension : 0,
                                        entry ? entry->heroPower : 0, isYou, i == 0);
    }
}

void MultiplayerPlayerEndScreen::ShowPortrait(const Engine::Ref<Hero>& portrait) {
    // Both pictures are cleared before either is shown again, the small one in the name frame and
    // the large one.
    UnloadPortrait();
    if (m_PlayerIcon && portrait)
        m_PlayerIcon->rectTransform().SetAnchoredPosition(portrait->faceOffsetForMissionProgress());
    m_LoadedTexture.Show(portrait, m_PlayerIcon, m_PlayerIconLoading);
    m_BigLoadedTexture.Show(portrait, m_BigHeroIcon, m_BigHeroLoading);
}

void MultiplayerPlayerEndScreen::UnloadPortrait() {
    m_LoadedTexture.Clear();
    m_BigLoadedTexture.Clear();
}

void MultiplayerPlayerEndScreen::SetReward(const Engine::Ref<GameReward>& reward, std::optional<int32_t> trophies) {
    // Trophies given for the opponent's side don't count as ranked: its title is emptied, the
    // ranked part is switched off and no card is rented.
    const bool ranked = m_IsYou && trophies.has_value();
    if (m_RewardTitle) m_RewardTitle->SetText(m_IsYou ? Text(ranked ? "ID_Rewards" : "ID_Reward") : std::string());
    if (m_RankedRewardParent) m_RankedRewardParent->SetActive(ranked);
    if (ranked) {
        if (m_TokenRewardText)
            m_TokenRewardText->SetText(Tarnwick::Core::NumberFormatting::Format(reward ? reward->amount() : 0));
        // Only the plus sign has to be added, since to_string writes the minus itself: 12 gives
        // "+12", 0 gives "+0" and -8 gives "-8".
        if (m_TrophyRewardText) m_TrophyRewardText->SetText((*trophies >= 0 ? "+" : "") + std::to_string(*trophies));
    }
    // Rent stands last in the condition, so a card is asked for only once the side, the match
    // kind, the reward and the parent all fit. In every other case, a failed Rent included, a card
    // left from an earlier call goes back to the pool.
    if (m_IsYou && !ranked && reward && m_RewardParent && m_Reward.Rent(m_Pool.get(), &m_RewardParent->transform()))
        m_Reward.Show(reward);
    else
        ReleaseRewardCard();
}

void MultiplayerPlayerEndScreen::ReleaseRewardCard() { m_Reward.Return(m_Pool.get()); }

// The entrance is stopped first, so no tween or delayed burst is left to act on the panel while
// its pictures and cards are given up.
void MultiplayerPlayerEndScreen::BeforeHide() {
    StopAnimations();
    UnloadPortrait();
    ReleaseRewardCard();
    for (const auto& card : m_Heroes)
        if (card) card->BeforeHide();
}

void MultiplayerPlayerEndScreen::HideEverything() {
    // Brings parts back to their recorded rest before anything is hidden. On the first call
    // nothing is recorded yet, and the positions are taken as they stand.
    StopAnimations();
    // Recorded once and then kept. Taking them again later could store a place in the middle of a
    // slide, and each following entrance would end there.
    if (m_RestPositions.empty())
        for (Engine::Graphic* part : MovingParts())
            if (part) m_RestPositions.emplace_back(&part->rectTransform(), part->rectTransform().anchoredPosition());
    ShowParts(false);
}

// Killing the tweens may leave parts half faded or shifted, so the final look is set outright by
// ShowParts instead of being left to them. A particle burst still waiting is dropped and not
// played early.
void MultiplayerPlayerEndScreen::StopAnimations() {
    for (auto& tween : m_IntroTweens) tween.Kill();
    m_IntroTweens.clear();
    ShowParts(true);
}

// Sets both ends of the entrance: shown gives the look the tweens finish with, not shown the
// transparent start. The final alphas here have to match the targets in the Start methods, or a
// stopped entrance would look different from one played through.
void MultiplayerPlayerEndScreen::ShowParts(bool shown) {
    // Scales a part's own final alpha to the state: the runner-up's hero gets 0.5 when shown and 0
    // when hidden.
    const auto alpha = [shown](float final) { return shown ? final : 0.0f; };
    for (const auto& group : {m_CanvasGroup, m_PlayerNamePart, m_WinSunburstCanvasGroup, m_RewardCanvasGroup})
        if (group) group->SetAlpha(alpha(1));
    if (m_BigHeroCanvasGroup) m_BigHeroCanvasGroup->SetAlpha(alpha(m_IsWin ? 1 : kRunnerUpHeroAlpha));
    if (m_LoseGlow) m_LoseGlow->SetAlpha(alpha(kLoseGlowAlpha));
    for (const auto& graphic : std::initializer_list<Engine::Graphic*>{m_Title.get(), m_ResultIcon.get(),
                                                                       m_ResultLabel.get(), m_ResultValue.get()})
        if (graphic) graphic->SetAlpha(alpha(1));
    for (const auto& card : m_Heroes)
        if (card && card->canvasGroup()) card->canvasGroup()->SetAlpha(alpha(1));
    // Positions and scales go back to rest in both states, because MoveFrom reads its destination
    // from the part. Before the first HideEverything the list is empty and nothing is moved.
    for (const auto& [rect, rest] : m_RestPositions)
        if (rect) rect->SetAnchoredPosition(rest);
    for (Engine::Transform* part : ScalingParts()) part->SetLocalScale({1, 1, 1});
    ShowHexagons(shown);
    // Particles are stopped on hiding, but not started on showing; only the delayed call in
    // StartBigHeroImageAnimations plays them.
    if (!shown)
        for (const auto& particles : {m_WinParticleSystem, m_WinExplosionParticleSystem})
            if (particles) particles->Stop(true);
}

// The entered look uses the same alpha and scale that StartHexAnimations tweens to. Any other
// state returns the hexagons to scale 1, where that swelling begins.
void MultiplayerPlayerEndScreen::ShowHexagons(bool entered) {
    const bool swollen = entered && m_IsWin;
    for (const auto& hex : {m_OuterHex, m_FilledHex, m_InnerHex}) {
        if (!hex) continue;
        hex->SetAlpha(swollen ? kHexAlpha : 0);
        const float scale = swollen ? kHexScale : 1;
        hex->transform().SetLocalScale({scale, scale, 1});
    }
}

// Lists the parts that the entrance slides with MoveFrom; a part newly animated that way belongs
// here too, or its rest is never restored. Entries may be null, and HideEverything skips those.
std::vector<Engine::Graphic*> MultiplayerPlayerEndScreen::MovingParts() const {
    return {m_BigHeroIcon.get(), m_ResultLabel.get(), m_ResultIcon.get(), m_ResultValue.get()};
}

// Lists the parts that ScaleFrom animates and that end at scale 1. Nulls are left out, since
// ShowParts uses the pointers unchecked. The hexagons are absent because the winner's end at scale
// 3.
std::vector<Engine::Transform*> MultiplayerPlayerEndScreen::ScalingParts() const {
    std::vector<Engine::Transform*> parts;
    if (m_Title) parts.push_back(&m_Title->transform());
    for (const auto& group : {m_PlayerNamePart, m_RewardCanvasGroup})
        if (group) parts.push_back(&group->transform());
    for (const auto& card : m_Heroes)
        if (card) parts.push_back(&card->transform());
    return parts;
}

void MultiplayerPlayerEndScreen::StartAnimations(float delay) {
    // The order matters: stopping puts the parts back at rest, hiding makes them transparent, and
    // only then do the Start methods read the rest positions and queue their tweens. Restarting in
    // the middle of a slide would otherwise take the shifted place as the destination.
    StopAnimations();
    ShowParts(false);
    StartTopAnimations(delay);
    StartBigHeroImageAnimations(delay);
    if (m_IsWin) StartHexAnimations(delay);
    StartResultAnimations(delay);
    StartCardAnimations(delay);
}

// Times are in frames after the call. With d = 0 the panel fades in over frames 0 to 12, the name
// shrinks from three times its size over 10.5 to 31.5, and the title grows from nothing over 13 to
// 35.
void MultiplayerPlayerEndScreen::StartTopAnimations(float d) {
    Fade(m_CanvasGroup, 1, 12, d);
    if (m_Title) {
        ScaleFrom(m_Title->transform(), 0, 22, d + 13);
        Fade(m_Title.As<Engine::Graphic>(), 1, 12, d + 13);
    }
    if (m_PlayerNamePart) {
        ScaleFrom(m_PlayerNamePart->transform(), 3, 21, d + 10.5f);
        Fade(m_PlayerNamePart, 1, 2.1f, d + 10.5f);
    }
}

// The hero slides up and fades in from frame d + 26, together with the sunburst or the glow. With
// d = 0 that is 26/60, about 0.43 seconds.
void MultiplayerPlayerEndScreen::StartBigHeroImageAnimations(float d) {
    if (m_BigHeroIcon) MoveFrom(*m_BigHeroIcon, {0, -50}, 14, d + 26);
    Fade(m_BigHeroCanvasGroup, m_IsWin ? 1 : kRunnerUpHeroAlpha, 12, d + 26);
    if (m_IsWin)
        Fade(m_WinSunburstCanvasGroup, 1, 12, d + 26);
    else
        Fade(m_LoseGlow, kLoseGlowAlpha, 12, d + 26);
    // The winner's portrait bursts out as it rises.
    if (m_IsWin)
        m_IntroTweens.push_back(Engine::Tween::DelayedCall((d + 26) * kFrame,
                                                           [this] {
                                                               for (const auto& particles :
                                                                    {m_WinExplosionParticleSystem, m_WinParticleSystem})
                                                                   if (particles) particles->Play();
                                                           },
                                                           this));
}

// The starts lie four frames apart, but the lengths differ: with d = 0 the outer one runs from 29
// to 49, the filled one from 33 to 64 and the inner one from 37 to 55, so the filled one settles
// last.
void MultiplayerPlayerEndScreen::StartHexAnimations(float d) {
    const std::tuple<Engine::Image*, float, float> hexagons[] = {
        {m_OuterHex.get(), 20, 29}, {m_FilledHex.get(), 31, 33}, {m_InnerHex.get(), 18, 37}};
    for (const auto& [hex, frames, at] : hexagons) {
        if (!hex) continue;
        Fade(Engine::Ref<Engine::Graphic>(hex), kHexAlpha, frames, d + at);
        // ScaleFrom can't be used here, as it ends at scale 1. The start scale of 1 comes from
        // ShowHexagons(false), called through ShowParts.
        m_IntroTweens.push_back(Engine::UiTweens::ScaleTo(hex->transform(), {kHexScale, kHexScale, 1}, frames * kFrame)
                                    .SetEase(Engine::Ease::OutCubic)
                                    .SetDelay((d + at) * kFrame)
                                    .SetUpdate(true));
    }
}

void MultiplayerPlayerEndScreen::StartResultAnimations(float d) {
    if (m_IsWin)
        m_IsYou ? StartYouWinAnimations(d) : StartEnemyWinAnimations(d);
    else
        m_IsYou ? StartYouLooseAnimations(d) : StartEnemyLooseAnimations(d);
    StartRewardAnimations(d);
}

// With d = 0 the label slides in from the left over frames 31 to 53, the icon drops over 34 to 61
// and the value over 39 to 66. Each fade takes 12 frames, so a part is opaque well before it comes
// to rest.
void MultiplayerPlayerEndScreen::StartResultLineAnimations(float d, Engine::Ease labelEase) {
    if (m_ResultLabel) MoveFrom(*m_ResultLabel, {-50, 0}, 22, d + 31, labelEase);
    Fade(m_ResultLabel.As<Engine::Graphic>(), 1, 12, d + 31);
    if (m_ResultIcon) MoveFrom(*m_ResultIcon, {0, 25}, 27, d + 34);
    Fade(m_ResultIcon.As<Engine::Graphic>(), 1, 12, d + 34);
    if (m_ResultValue) MoveFrom(*m_ResultValue, {0, 25}, 27, d + 39);
    Fade(m_ResultValue.As<Engine::Graphic>(), 1, 12, d + 39);
}

void MultiplayerPlayerEndScreen::StartRewardAnimations(float d) {
    // On the opponent's side the reward group gets no tween and stays at the zero alpha set by
    // ShowParts(false).
    if (!m_IsYou || !m_RewardCanvasGroup) return;
    ScaleFrom(m_RewardCanvasGroup->transform(), 3, 10, d + 55);
    Fade(m_RewardCanvasGroup, 1, 12, d + 55);
}

void MultiplayerPlayerEndScreen::StartCardAnimations(float d) {
    for (size_t i = 0; i < m_Heroes.size(); ++i) {
        const auto& card = m_Heroes[i];
        if (!card || !card->canvasGroup()) continue;
        // Cards follow each other by eight frames: with d = 0 they start at 45, 53 and 61, and the
        // third stands at 95. A missing card still uses up its turn, since the index counts it.
        const float at = d + 45 + 8 * static_cast<float>(i);
        Fade(card->canvasGroup(), 1, 17, at);
        ScaleFrom(card->transform(), 0.9f, 34, at);
        // Each match spends one tag of each hero: it empties once the card stands.
        if (m_IsYou) card->AnimateSpentDogTag((at + 34) * kFrame);
    }
}

// Sets only the target alpha. The fade starts from whatever the part has, which is zero because
// ShowParts(false) ran before it. Both lengths and delays are given in frames and turned into
// seconds here.
void MultiplayerPlayerEndScreen::Fade(const Engine::Ref<Engine::CanvasGroup>& group, float alpha, float frames,
                                      float at) {
    if (group)
        m_IntroTweens.push_back(
            Engine::UiTweens::Fade(*group, alpha, frames * kFrame).SetDelay(at * kFrame).SetUpdate(true));
}

void MultiplayerPlayerEndScreen::Fade(const Engine::Ref<Engine::Graphic>& graphic, float alpha, float frames,
                                      float at) {
    if (graphic)
        m_IntroTweens.push_back(
            Engine::UiTweens::Fade(*graphic, alpha, frames * kFrame).SetDelay(at * kFrame).SetUpdate(true));
}

// The part has to be at rest when this is called, as its current position becomes the destination.
// A label resting at x = 10 with offset -50 jumps to -40 at once, while still transparent, and
// slides back to 10 after the delay.
void MultiplayerPlayerEndScreen::MoveFrom(Engine::Graphic& part, Engine::Vector2 offset, float frames, float at,
                                          Engine::Ease ease) {
    Engine::RectTransform& rect = part.rectTransform();
    const Engine::Vector2 rest = rect.anchoredPosition();
    rect.SetAnchoredPosition(rest + offset);
    // The callbacks run after this method has returned, so they capture their own Ref by value
    // instead of the local reference.
    Engine::Ref<Engine::RectTransform> moved(&rect);
    m_IntroTweens.push_back(Engine::Tween::To(
                                this, [moved] { return moved->anchoredPosition(); },
                                [moved](Engine::Vector2 value) { moved->SetAnchoredPosition(value); }, rest,
                                frames * kFrame)
                                .SetEase(ease)
                                .SetDelay(at * kFrame)
                                .SetUpdate(true));
}

// The start scale is applied at once, not when the delay ends. OutBack overshoots the full size a
// little before settling on it.
void MultiplayerPlayerEndScreen::ScaleFrom(Engine::Transform& part, float scale, float frames, float at) {
    part.SetLocalScale({scale, scale, 1});
    m_IntroTweens.push_back(Engine::UiTweens::ScaleTo(part, {1, 1, 1}, frames * kFrame)
                                .SetEase(Engine::Ease::OutBack)
                                .SetDelay(at * kFrame)
                                .SetUpdate(true));
}

}  // namespace Kelvo::PVP
