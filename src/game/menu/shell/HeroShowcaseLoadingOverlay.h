/*
 * Declares the loading cover for a team of up to three, whose lists run in parallel: index 0 is
 * the leader, 1 and 2 the wingmen. Describe registers the lists, the hint texts, the hint interval
 * and the progress text by name, while the heroes and loaded textures are state the overlay keeps
 * for itself. A caller uses ShowOverlay first and then UpdateProgress as the loading advances.
 */
#pragma once
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/gui/windows/GUIOverlay.h"
#include "game/menu/shell/HintGui.h"

namespace Kelvo {

class Hero;

/// Covers a mission's loading with its team: the leader and two wingmen with their names, pictures and element
/// glows, a rising percentage and the rotating hints. An empty slot is left out.
class HeroShowcaseLoadingOverlay : public Tarnwick::Core::GUIOverlay {
public:
    static constexpr int kSlots = 3;

    static void Describe(Engine::Type<HeroShowcaseLoadingOverlay>& type) {
        type.Name("Kelvo::HeroShowcaseLoadingOverlay")
            .Base<Tarnwick::Core::GUIOverlay>()
            .Field("m_HeroNames", &HeroShowcaseLoadingOverlay::m_HeroNames)
            .Field("m_HeroGlows", &HeroShowcaseLoadingOverlay::m_HeroGlows)
            .Field("m_HeroTextures", &HeroShowcaseLoadingOverlay::m_HeroTextures)
            .Field("m_BottomTitle", &HeroShowcaseLoadingOverlay::m_BottomTitle)
            .Field("m_BottomText", &HeroShowcaseLoadingOverlay::m_BottomText)
            .Field("m_HintChangeTime", &HeroShowcaseLoadingOverlay::m_HintChangeTime)
            .Field("m_LoadingProgress", &HeroShowcaseLoadingOverlay::m_LoadingProgress);
    }
    void Construct(Engine::Ref<Tarnwick::Core::MenuTexturesLoader> menuTexturesLoader) {
        m_MenuTexturesLoader = std::move(menuTexturesLoader);
    }

    /// Any hero may be empty.
    void ShowOverlay(Engine::Ref<Hero> leader, Engine::Ref<Hero> wingMan1, Engine::Ref<Hero> wingMan2);
    // Takes a fraction, clamped to the range 0 to 1 before it is formatted: 1.2 shows as 1 would.
    void UpdateProgress(float progress);

protected:
    void OnDisable() override;
    void Hide() override;
    void Initialize() override;
    void Update() override;

private:
    void FillSlot(int slot, const Engine::Ref<Hero>& hero);

    // May be shorter than m_HeroTextures: a slot with no name or glow entry is filled without it.
    std::vector<Engine::Ref<Engine::Text>> m_HeroNames;
    std::vector<Engine::Ref<Engine::Image>> m_HeroGlows;
    std::vector<Engine::Ref<Engine::RawImage>> m_HeroTextures;
    Engine::Ref<Engine::Text> m_BottomTitle;
    Engine::Ref<Engine::Text> m_BottomText;
    float m_HintChangeTime = 5;
    Engine::Ref<Engine::Text> m_LoadingProgress;
    // Start time in real seconds, set by Initialize and read by Hide for the logged duration.
    double m_RealTime = 0;
    HintRotation m_Hints;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    Engine::Ref<Hero> m_Leader, m_WingMan1, m_WingMan2;
    // FillSlot indexes this list by slot number, so it needs a record for each slot: a fourth slot
    // needs a fourth entry here.
    std::vector<Engine::Ref<Tarnwick::Core::MenuTexturesLoader::LoadedTexture>> m_LoadedTextures{
        Engine::New<Tarnwick::Core::MenuTexturesLoader::LoadedTexture>(),
        Engine::New<Tarnwick::Core::MenuTexturesLoader::LoadedTexture>(),
        Engine::New<Tarnwick::Core::MenuTexturesLoader::LoadedTexture>()};
};

}  // namespace Kelvo
