#include "game/menu/heroes/upgrade/HeroLookGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "framework/gui/scroll/GUIPooledTable.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/heroes/textures/HeroBigTextureManager.h"
#include "game/model/heroes/Hero.h"
#include "game/model/nanobots/NanobotManager.h"
#include "game/model/skillpoints/HeroSkillPointsManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(HeroLookGui);

namespace {
void KillAll(std::vector<Engine::Tween>& tweens) {
    for (auto& tween : std::exchange(tweens, {}))
        if (tween.IsActive()) tween.Kill();
}
}  // namespace

void HeroLookGui::Construct(Engine::Ref<HeroBigTextureManager> heroBigTextureManager) {
    m_HeroBigTextureManager = std::move(heroBigTextureManager);
}

void HeroLookGui::SetPictureScale(float scale) {
    if (m_HeroImage) m_HeroImage->transform().SetLocalScale({scale, scale, 1});
}

void HeroLookGui::StopShowUpAnimations() {
    KillAll(m_ShowUpTweenList);
    SetPictureScale(m_FinalHeroScale);
}

Engine::Task<> HeroLookGui::InitializeAsync(Engine::Ref<Hero> hero) {
    if (!hero || !m_HeroImage || !m_HeroBigTextureManager) co_return;
    if (m_LoadingHero && m_LoadingHero->heroId() == hero->heroId()) co_return;
    m_LoadingHero = hero;
    StopShowUpAnimations();
    const Engine::Color color = hero->damageTypeColor();
    if (m_Glow) m_Glow->SetColor(color.WithAlpha(m_Glow->alpha()));
    // TODO(heroes): the sunburst, the loading ball and the element particles behind the picture.
    if (m_Cancellation) m_Cancellation->Cancel();
    m_Cancellation.emplace();
    auto image = m_HeroImage;
    co_await m_HeroBigTextureManager->SetUpHeroTextureAsync(
        hero, image, m_Loading, m_LoadedTexture, m_Cancellation->Token(), [this] { SetPictureScale(0.01f); },
        [this, image] {
            m_ShowUpTweenList.push_back(Engine::Tween::To(
                                            this, [image] { return image->transform().localScale(); },
                                            [image](Engine::Vector3 scale) { image->transform().SetLocalScale(scale); },
                                            Engine::Vector3(m_FinalHeroScale, m_FinalHeroScale, 1), 0.3f)
                                            .SetEase(m_ShowUpCurve));
        });
}

void HeroLookGui::PrepareForAnimation() {
    if (m_GlowGroup) m_GlowGroup->SetAlpha(0);
    if (m_HeroImage) {
        m_HeroImage->SetAlpha(0);
        SetPictureScale(0.6f);
        if (auto rect = m_HeroImage->GetComponent<Engine::RectTransform>())
            rect->SetAnchoredPosition({rect->anchoredPosition().x, -400});
    }
}

void HeroLookGui::Animate(float frame) {
    if (m_HeroImage) {
        auto image = m_HeroImage;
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
        m_TweenList.push_back(scale(1.f, 10 * frame, 16 * frame));
        if (auto rect = m_HeroImage->GetComponent<Engine::RectTransform>()) {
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
    if (m_GlowGroup) {
        auto group = m_GlowGroup;
        m_TweenList.push_back(Engine::Tween::To(
            this, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, 1.f, 26 * frame));
    }
}

void HeroLookGui::ShowEnd() {
    if (m_HeroImage) {
        m_HeroImage->SetAlpha(1);
        SetPictureScale(1);
        if (auto rect = m_HeroImage->GetComponent<Engine::RectTransform>())
            rect->SetAnchoredPosition({rect->anchoredPosition().x, 0});
    }
    if (m_GlowGroup) m_GlowGroup->SetAlpha(1);
}

void HeroLookGui::AnimateBreathe() {
    if (m_BreatheTween) m_BreatheTween.Kill();
    if (!m_HeroImageParent) return;
    auto parent = m_HeroImageParent;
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
    m_LoadingHero = {};
    StopShowUpAnimations();
    if (m_Cancellation) m_Cancellation->Cancel();
    m_Cancellation.reset();
    if (m_HeroBigTextureManager && m_HeroImage)
        m_HeroBigTextureManager->UnloadTexture(m_HeroImage, m_Loading, m_LoadedTexture);
    KillAll(m_TweenList);
    StopShowUpAnimations();
    if (m_BreatheTween) m_BreatheTween.Kill();
    m_BreatheTween = {};
}

}  // namespace Kelvo
