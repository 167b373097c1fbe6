/*
 * Shows a hero's big picture and moves it through its states: loading, growing into view, an
 * entrance sequence, breathing, and hiding. InitializeAsync tints the surroundings and hands the
 * texture manager two callbacks that shrink the picture and then grow it. The entrance is separate
 * and expects PrepareForAnimation before Animate, while ShowEnd puts its end state in place at
 * once. Tweens are kept in lists so they can be killed, and BeforeHide undoes everything,
 * including the memory of which hero is loaded. A cancellation source is renewed for every load,
 * so a load that has been overtaken can be told to stop.
 */
#include "game/menu/heroes/upgrade/HeroLookGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiParticles.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "framework/gui/scroll/GUIPooledTable.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/heroes/cards/BigCards.h"
#include "game/menu/heroes/textures/HeroBigTextureManager.h"
#include "game/menu/widgets/LoadingEnergyBallGui.h"
#include "game/menu/widgets/Sunburst.h"
#include "game/model/heroes/Hero.h"
#include "game/model/nanobots/NanobotManager.h"
#include "game/model/skillpoints/HeroSkillPointsManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(HeroLookGui);

void HeroLookGui::Describe(Engine::Type<HeroLookGui>& type) {
    type.Name("Kelvo::HeroLookGui")
        .Base<Engine::Component>()
        .Field("m_Glow", &HeroLookGui::m_Glow)
        .Field("m_Sunburst", &HeroLookGui::m_Sunburst)
        .Field("m_DotParticle", &HeroLookGui::m_DotParticle)
        .Field("m_HeroTextureParentRectTransform", &HeroLookGui::m_HeroTextureParentRectTransform)
        .Field("m_HeroTexture", &HeroLookGui::m_HeroTexture)
        .Field("m_LoadingEnergyBall", &HeroLookGui::m_LoadingEnergyBall)
        .Field("m_GlowCanvasGroup", &HeroLookGui::m_GlowCanvasGroup)
        .Field("m_SunburstCanvasGroup", &HeroLookGui::m_SunburstCanvasGroup)
        .Field("m_ParticleCanvasGroup", &HeroLookGui::m_ParticleCanvasGroup)
        .Field("m_FinalHeroScale", &HeroLookGui::m_FinalHeroScale)
        .Field("m_ShowUpCurve", &HeroLookGui::m_ShowUpCurve);
}

namespace {
// Empties the caller's list before the first Kill. A callback that adds a tween meanwhile then
// writes to the fresh list and does not disturb this loop.
void KillAll(std::vector<Engine::Tween>& tweens) {
    for (auto& tween : std::exchange(tweens, {}))
        if (tween.IsActive()) tween.Kill();
}
}  // namespace

void HeroLookGui::Construct(Engine::Ref<HeroBigTextureManager> heroBigTextureManager) {
    m_HeroBigTextureManager = std::move(heroBigTextureManager);
}

void HeroLookGui::SetPictureScale(float scale) {
    if (m_HeroTexture) m_HeroTexture->transform().SetLocalScale({scale, scale, 1});
}

// Killing a growth tween halfway would leave the picture at some size in between, so the final
// scale is set by hand afterwards.
void HeroLookGui::StopShowUpAnimations() {
    KillAll(m_ShowUpTweenList);
    SetPictureScale(m_FinalHeroScale);
}

Engine::Ref<Engine::GameObject> HeroLookGui::loadingObject() const {
    // Gives null when there is no loading ball; the load and the unload both pass this result on
    // as it is.
    return m_LoadingEnergyBall ? Engine::Ref<Engine::GameObject>(&m_LoadingEnergyBall->gameObject()) : nullptr;
}

void HeroLookGui::Tint(const Hero& hero) {
    const Engine::Color color = hero.damageTypeColor();
    // Only the hue changes: the glow keeps the alpha it has now, so a tint never makes it stronger
    // or weaker.
    if (m_Glow) m_Glow->SetColor(color.WithAlpha(m_Glow->alpha()));
    if (m_Sunburst) m_Sunburst->SetColor(color);
    if (m_LoadingEnergyBall) m_LoadingEnergyBall->SetColor(color);
    TintWithOwnMaterial(m_DotParticle, color);
}

Engine::Task<> HeroLookGui::InitializeAsync(Engine::Ref<Hero> hero) {
    if (!hero || !m_HeroTexture || !m_HeroBigTextureManager) co_return;
    // Heroes are compared by id, so another object for the same hero also counts as loaded. The
    // remembered hero stays set after the load has ended, and only BeforeHide clears it.
    if (m_LoadingHero && m_LoadingHero->heroId() == hero->heroId()) co_return;
    // Set before the first suspension, so a second call for this hero during the load already
    // stops at the check above.
    m_LoadingHero = hero;
    StopShowUpAnimations();
    Tint(*hero);
    // The old source has to be cancelled before emplace destroys it, otherwise the running load
    // would never be told. The new load gets a token from the new source and is not touched by
    // that cancel.
    if (m_Cancellation) m_Cancellation->Cancel();
    m_Cancellation.emplace();
    auto image = m_HeroTexture;
    // The two callbacks split the show-up: the first shrinks the picture to a hundredth of its
    // size, the second grows it to m_FinalHeroScale in 0.3 seconds along m_ShowUpCurve. The tween
    // goes into its own list, so stopping the show-up leaves the entrance tweens alone.
    co_await m_HeroBigTextureManager->SetUpHeroTextureAsync(
        hero, image, loadingObject(), m_LoadedTexture, m_Cancellation->Token(), [this] { SetPictureScale(0.01f); },
        [this, image] {
            m_ShowUpTweenList.push_back(Engine::Tween::To(
                                            this, [image] { return image->transform().localScale(); },
                                            [image](Engine::Vector3 scale) { image->transform().SetLocalScale(scale); },
                                            Engine::Vector3(m_FinalHeroScale, m_FinalHeroScale, 1), 0.3f)
                                            .SetEase(m_ShowUpCurve));
        });
}

void HeroLookGui::PrepareForAnimation() {
    for (const auto& group : {m_GlowCanvasGroup, m_SunburstCanvasGroup, m_ParticleCanvasGroup})
        if (group) group->SetAlpha(0);
    if (m_HeroTexture) {
        m_HeroTexture->SetAlpha(0);
        SetPictureScale(0.6f);
        if (auto rect = m_HeroTexture->GetComponent<Engine::RectTransform>())
            rect->SetAnchoredPosition({rect->anchoredPosition().x, -400});
    }
}

// Times are counted in frames, and the parameter is the length of one in seconds. At 1/30 the
// picture is opaque after 10 frames, or 0.33 s, and reaches 1.15 scale and height 100 after 16, or
// 0.53 s. It is back at scale 1 at frame 26 and at height 0 at frame 38.
void HeroLookGui::Animate(float frame) {
    if (m_HeroTexture) {
        auto image = m_HeroTexture;
        m_TweenList.push_back(Engine::Tween::To(
            this, [image] { return image->alpha(); }, [image](float a) { image->SetAlpha(a); }, 1.f, 10 * frame));
        auto scale = [this, image](float to, float duration, float delay) {
            return Engine::Tween::To(
                       this, [image] { return image->transform().localScale(); },
                       [image](Engine::Vector3 s) { image->transform().SetLocalScale(s); }, Engine::Vector3(to, to, 1),
                       duration)
                .SetDelay(delay);
        };
        m_TweenList.push_back(scale(1.15f, 16 * frame, 0));
        // The delay equals the duration of the tween above, so the two scale tweens follow each
        // other and do not fight over the same value. The two moves below are chained in the same
        // way.
        m_TweenList.push_back(scale(1.f, 10 * frame, 16 * frame));
        if (auto rect = m_HeroTexture->GetComponent<Engine::RectTransform>()) {
            auto move = [this, rect](float to, float duration, float delay) {
                return Engine::Tween::To(
                           this, [rect] { return rect->anchoredPosition().y; },
                           [rect](float y) { rect->SetAnchoredPosition({rect->anchoredPosition().x, y}); }, to,
                           duration)
                    .SetDelay(delay);
            };
            m_TweenList.push_back(move(100, 16 * frame, 0));
            m_TweenList.push_back(move(0, 22 * frame, 16 * frame));
        }
    }
    // The glow comes first, over frames 0 to 26. The rays take over from 26 to 54, and the
    // sparkles appear within that time, from 34 to 40.
    FadeGroup(m_SunburstCanvasGroup, 28 * frame, 26 * frame);
    FadeGroup(m_GlowCanvasGroup, 26 * frame, 0);
    FadeGroup(m_ParticleCanvasGroup, 6 * frame, 34 * frame);
}

void HeroLookGui::FadeGroup(const Engine::Ref<Engine::CanvasGroup>& group, float duration, float delay) {
    if (!group) return;
    m_TweenList.push_back(
        Engine::Tween::To(
            this, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, 1.f, duration)
            .SetDelay(delay));
}

// Sets the same values Animate ends on, for showing the picture without the entrance.
void HeroLookGui::ShowEnd() {
    if (m_HeroTexture) {
        m_HeroTexture->SetAlpha(1);
        SetPictureScale(1);
        if (auto rect = m_HeroTexture->GetComponent<Engine::RectTransform>())
            rect->SetAnchoredPosition({rect->anchoredPosition().x, 0});
    }
    for (const auto& group : {m_GlowCanvasGroup, m_SunburstCanvasGroup, m_ParticleCanvasGroup})
        if (group) group->SetAlpha(1);
}

void HeroLookGui::AnimateBreathe() {
    if (m_BreatheTween) m_BreatheTween.Kill();
    if (!m_HeroTextureParentRectTransform) return;
    auto parent = m_HeroTextureParentRectTransform;
    const float low = m_FinalHeroScale - 0.022f;
    const float high = m_FinalHeroScale + 0.022f;
    parent->transform().SetLocalScale({low, low, 1});
    m_BreatheTween =
        Engine::Tween::To(
            this, [parent] { return parent->transform().localScale(); },
            [parent](Engine::Vector3 s) { parent->transform().SetLocalScale(s); }, Engine::Vector3(high, high, 1), 2.2f)
            .SetEase(Engine::Ease::OutQuad)
            .SetLoops(-1, Engine::LoopType::Yoyo);
}

void HeroLookGui::BeforeHide() {
    // Forgetting the hero lets the same one load again next time; otherwise InitializeAsync would
    // return early with the texture already unloaded.
    m_LoadingHero = {};
    StopShowUpAnimations();
    // The load is cancelled before the texture is unloaded, so the unload does not compete with a
    // load that has not been told to stop.
    if (m_Cancellation) m_Cancellation->Cancel();
    m_Cancellation.reset();
    if (m_HeroBigTextureManager && m_HeroTexture)
        m_HeroBigTextureManager->UnloadTexture(m_HeroTexture, loadingObject(), m_LoadedTexture);
    KillAll(m_TweenList);
    StopShowUpAnimations();
    if (m_BreatheTween) m_BreatheTween.Kill();
    m_BreatheTween = {};
}

}  // namespace Kelvo
