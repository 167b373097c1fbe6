/*
 * Fills a hint bubble with its text, position and speaking hero, and plays a sound when the
 * overlay shows. SetText applies the text and name at once, while the hero's picture follows from
 * a coroutine that may finish much later. A request counter ties each finished download to the
 * latest request. OnDestroy clears the picture through the same loader that set it.
 */
#include "game/menu/tutorial/overlays/TutorialOverlay.h"

#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"

namespace Kelvo {

KELVO_REGISTER(TutorialOverlay);

void TutorialOverlay::Construct(Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager) {
    m_HeroManager = std::move(heroManager.value);
    m_TexturesLoader = std::move(texturesLoader.value);
    m_SoundsManager = std::move(soundsManager.value);
}

void TutorialOverlay::SetText(Engine::Vector2 textPosition, const std::string& localizedTextWithColors,
                              const std::string& heroId, float yAngle) {
    if (m_RectTransform) {
        // Both anchors sit on one point, so with a zero offset the bubble's centre lands on that
        // fraction of its parent: {0.5, 0.25} is halfway across and a quarter of the way up.
        m_RectTransform->SetAnchors(textPosition, textPosition);
        m_RectTransform->SetPivot({0.5f, 0.5f});
        m_RectTransform->SetAnchoredPosition({0, 0});
    }
    if (m_Text) m_Text->SetText(localizedTextWithColors);
    Engine::Ref<Hero> hero;
    if (!heroId.empty() && m_HeroManager)
        for (const auto& candidate : m_HeroManager->heroes())
            if (candidate && candidate->heroId() == heroId) hero = candidate;
    if (hero) {
        // The task is not awaited, so SetText returns before the picture has changed.
        LoadPicture(heroId).Forget();
        if (m_UnderHero) m_UnderHero->SetText(hero->name());
    } else if (m_UnderHero) {
        m_UnderHero->SetText({});
    }
    if (m_HeroTexture) m_HeroTexture->transform().SetLocalEulerAngles({0, yAngle, 0});
}

Engine::Task<> TutorialOverlay::LoadPicture(std::string heroId) {
    // Only the latest request shows its picture, however the downloads finish.
    const int request = ++m_PictureRequest;
    Engine::Ref<Hero> hero = m_HeroManager ? m_HeroManager->GetHero(heroId) : nullptr;
    if (!hero || !co_await hero->PreDownloadHeroTexture()) co_return;
    // Checked again after the wait: if request 1 finishes after request 2 has started, the counter
    // is 2 and the older picture is dropped.
    if (request != m_PictureRequest || !m_HeroTexture || !m_TexturesLoader) co_return;
    m_TexturesLoader->SetTexture(hero->textureAsset(), m_LoadedTexture, m_HeroTexture);
}

void TutorialOverlay::Show() {
    GUIOverlay::Show();
    if (m_SoundsManager && m_OverlayShown) m_SoundsManager->PlayMenuSound(m_OverlayShown);
}

void TutorialOverlay::OnDestroy() {
    // Done before the base class's teardown, while the image and the loader are still referenced
    // here.
    if (m_HeroTexture && m_TexturesLoader) m_TexturesLoader->SetTexture(std::nullopt, m_LoadedTexture, m_HeroTexture);
    GUIOverlay::OnDestroy();
}

}  // namespace Kelvo
