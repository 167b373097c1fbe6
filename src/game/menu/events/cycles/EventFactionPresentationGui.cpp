/*
 * Shows the primary cycle's faction and up to two of its heroes, and cross-fades between the
 * heroes when there are two. `Initialize` starts the texture loads, whose callbacks arm the
 * animation; `Update` then starts one round after another. `ReleaseTextures` undoes all of this
 * when the component is disabled, so `Initialize` has to be called again before the pictures
 * return.
 */
#include "game/menu/events/cycles/EventFactionPresentationGui.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiTweens.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/liveops/events/cycles/PrimaryEventCycle.h"
#include "game/menu/heroes/textures/HeroBigTextureManager.h"
#include "game/model/heroes/Hero.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/presets/TypePresets.h"

namespace Kelvo {

KELVO_REGISTER(EventFactionPresentationGui);

namespace {

// Half a round is 87 + 14 = 101 frames, so a full one takes 202, which `kRoundFrames` must match.
// The fade out covers frames 80 to 94 and the fade in 87 to 101, so they overlap for 7 frames.
constexpr int kFadeFrames = 14;
constexpr int kFadeOutDelayFrames = 80;
constexpr int kFadeInDelayFrames = 87;

void SetAlpha(const Engine::Ref<Engine::RawImage>& picture, float alpha) {
    if (picture) picture->SetAlpha(alpha);
}

}  // namespace

void EventFactionPresentationGui::Describe(Engine::Type<EventFactionPresentationGui>& type) {
    using P = EventFactionPresentationGui;
    type.Name("Kelvo::EventFactionPresentationGui")
        .Base<PrimaryCyclePictureGui>()
        .Field("m_HeroTexture1", &P::m_HeroTexture1)
        .Field("m_HeroTexture2", &P::m_HeroTexture2)
        .Field("m_FactionBackground", &P::m_FactionBackground)
        .Field("m_FactionIcon", &P::m_FactionIcon)
        .Field("m_LoadingHero", &P::m_LoadingHero);
}

void EventFactionPresentationGui::Initialize() {
    const auto& data = eventCycleManager() ? eventCycleManager()->data() : nullptr;
    const auto cycle = data ? data->primaryCycle() : nullptr;
    if (!cycle) return;
    ShowFaction(*cycle, m_FactionBackground, m_LoadedFactionBackground, m_FactionIcon);
    // Calls off the loads of an earlier call, so that two sets don't compete for the same
    // pictures.
    const Engine::CancellationToken token = RestartHeroLoads();
    const auto heroes = cycle->eventHeroes();
    // Missing heroes become null; without a second one the first picture simply stays.
    HeroBigTextureManager::Heroes shown{heroes.size() > 0 ? heroes[0] : nullptr,
                                        heroes.size() > 1 ? heroes[1] : nullptr};
    if (!heroBigTextureManager()) return;
    heroBigTextureManager()->SetUpHeroesTextures(
        shown, {m_HeroTexture1, m_HeroTexture2}, m_LoadingHero, {m_LoadedHero1, m_LoadedHero2}, token,
        [this, animate = static_cast<bool>(shown[1])] {
            // A play time of 0 lets the next `Update` start a round at once, as soon as the
            // loading object is inactive.
            m_ShouldAnimate = animate;
            m_PlayTime = 0;
            SetAlpha(m_HeroTexture1, 0);
            SetAlpha(m_HeroTexture2, 0);
        },
        [this] { SetAlpha(m_HeroTexture1, 1); });
}

void EventFactionPresentationGui::Update() {
    if (!m_ShouldAnimate || (m_LoadingHero && m_LoadingHero->activeSelf())) return;
    // Unscaled time keeps the rounds going whatever the game's time scale.
    const double now = Engine::Time::unscaledTime();
    if (now < m_PlayTime) return;
    m_PlayTime = now + kRoundFrames * FRAME;
    AnimateCycle();
}

// Dereferences `picture`, so it must be set; `AnimateCycle` checks both before the first call.
Engine::Tween EventFactionPresentationGui::FadeAfter(const Engine::Ref<Engine::RawImage>& picture, float alpha,
                                                     int delayFrames) {
    auto tween = Engine::UiTweens::Fade(*picture, alpha, kFadeFrames * FRAME);
    tween.SetDelay(delayFrames * FRAME).SetUpdate(true);
    return tween;
}

// Expects the first picture visible and the second clear, and leaves them so at the end of the
// round. Tweens left from the round before are killed first, so two rounds never fade the same
// picture.
void EventFactionPresentationGui::AnimateCycle() {
    StopAnimation();
    if (!m_HeroTexture1 || !m_HeroTexture2) return;
    m_TweenList.push_back(FadeAfter(m_HeroTexture1, 0, kFadeOutDelayFrames));
    auto second = FadeAfter(m_HeroTexture2, 1, kFadeInDelayFrames);
    // The way back starts only when the second picture is fully in, at frame 101, with the same
    // delays counted from there.
    second.OnComplete([this] {
        m_TweenList.push_back(FadeAfter(m_HeroTexture2, 0, kFadeOutDelayFrames));
        m_TweenList.push_back(FadeAfter(m_HeroTexture1, 1, kFadeInDelayFrames));
    });
    m_TweenList.push_back(std::move(second));
}

void EventFactionPresentationGui::StopAnimation() {
    // The list is emptied before the loop, which walks the old tweens on their own; a tween added
    // meanwhile can't disturb it.
    for (auto& tween : std::exchange(m_TweenList, {}))
        if (tween.IsActive()) tween.Kill();
}

void EventFactionPresentationGui::ReleaseTextures() {
    // Cleared first so that `Update` starts no new round. The loads are called off before the
    // textures are unloaded, so a running load isn't left to fill a released picture.
    m_ShouldAnimate = false;
    StopAnimation();
    ReleaseBackground(m_FactionBackground, m_LoadedFactionBackground);
    StopHeroLoads();
    if (heroBigTextureManager())
        heroBigTextureManager()->UnloadTextures({m_HeroTexture1, m_HeroTexture2}, m_LoadingHero,
                                                {m_LoadedHero1, m_LoadedHero2});
}

void EventFactionPresentationGui::OnDisable() { ReleaseTextures(); }

// The completion callback captures `this`, so its tween must not outlive the component.
void EventFactionPresentationGui::OnDestroy() { StopAnimation(); }

}  // namespace Kelvo
