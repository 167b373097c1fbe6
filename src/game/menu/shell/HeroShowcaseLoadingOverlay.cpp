/*
 * Shows up to three heroes over a loading screen, with a percentage that the caller pushes in
 * through UpdateProgress. ShowOverlay stores the heroes before asking the GUI module to show the
 * overlay, since Initialize fills the slots from them. One slot number indexes the name, glow,
 * picture and loaded-texture lists alike, and OnDisable goes back through the same texture records
 * that FillSlot passed to the loader.
 */
#include "game/menu/shell/HeroShowcaseLoadingOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/model/heroes/Hero.h"
#include "game/model/presets/TypeGui.h"

namespace Kelvo {

KELVO_REGISTER(HeroShowcaseLoadingOverlay);

void HeroShowcaseLoadingOverlay::ShowOverlay(Engine::Ref<Hero> leader, Engine::Ref<Hero> wingMan1,
                                             Engine::Ref<Hero> wingMan2) {
    m_Leader = std::move(leader);
    m_WingMan1 = std::move(wingMan1);
    m_WingMan2 = std::move(wingMan2);
    // Removes the percentage of an earlier loading until the first UpdateProgress.
    if (m_LoadingProgress) m_LoadingProgress->SetText("");
    m_GuiModule->ShowOverlay(Engine::Ref<Tarnwick::Core::GUIOverlay>(this));
}

void HeroShowcaseLoadingOverlay::UpdateProgress(float progress) {
    m_LoadingProgress->SetText(Tarnwick::Core::NumberFormatting::FormatPercent(std::clamp(progress, 0.0f, 1.0f)));
}

void HeroShowcaseLoadingOverlay::Initialize() {
    m_RealTime = Engine::Time::realtimeSinceStartup();
    FillSlot(0, m_Leader);
    FillSlot(1, m_WingMan1);
    FillSlot(2, m_WingMan2);
    m_Hints.Begin(m_BottomTitle.get(), *m_BottomText, *localization, m_HintChangeTime);
}

void HeroShowcaseLoadingOverlay::FillSlot(int slot, const Engine::Ref<Hero>& hero) {
    const auto index = static_cast<size_t>(slot);
    // The picture is the one part a slot needs: without it nothing of the slot is touched, its
    // name and glow included.
    if (index >= m_HeroTextures.size() || !m_HeroTextures[index]) return;
    Engine::RawImage& picture = *m_HeroTextures[index];
    Engine::Transform* container = picture.transform().parent();
    // The picture's parent is switched, so an empty slot hides everything placed under it, and a
    // slot emptied last time comes back when it has a hero.
    if (container) container->gameObject().SetActive(static_cast<bool>(hero));
    if (!hero) return;
    if (index < m_HeroNames.size() && m_HeroNames[index])
        m_HeroNames[index]->SetText(localization->Localize(hero->name()));
    if (index < m_HeroGlows.size() && m_HeroGlows[index])
        m_HeroGlows[index]->SetColor(ElementTypeGui::GetColor(hero->damageType()));
    m_MenuTexturesLoader->SetTexture(hero->textureAsset(), m_LoadedTextures[index], m_HeroTextures[index]);
}

void HeroShowcaseLoadingOverlay::Update() {
    m_Hints.Tick(*this, *m_BottomText, *localization, m_HintChangeTime, isBusy());
}

void HeroShowcaseLoadingOverlay::Hide() {
    GUIOverlay::Hide();
    const float seconds = std::trunc(static_cast<float>(Engine::Time::realtimeSinceStartup() - m_RealTime) * 10) / 10;
    Engine::Log::Info("Hero Showcase Loading Overlay Hiding after {}s", seconds);
}

void HeroShowcaseLoadingOverlay::OnDisable() {
    GUIOverlay::OnDisable();
    if (!m_MenuTexturesLoader) return;
    // Sets each slot to no texture, using the record and picture it was filled with; FillSlot
    // loads nothing for a slot without a picture, so those are skipped.
    for (size_t i = 0; i < m_HeroTextures.size() && i < m_LoadedTextures.size(); ++i)
        if (m_HeroTextures[i]) m_MenuTexturesLoader->SetTexture(std::nullopt, m_LoadedTextures[i], m_HeroTextures[i]);
}

}  // namespace Kelvo
