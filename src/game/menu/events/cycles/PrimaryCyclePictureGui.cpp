/*
 * Holds what the primary cycle's pictures share: the optional services, the setting and releasing
 * of the background, and one cancellation source for the hero loads. A derived class calls
 * `RestartHeroLoads` before it starts loading and passes the token on, then calls `StopHeroLoads`
 * when it lets its pictures go.
 */
#include "game/menu/events/cycles/PrimaryCyclePictureGui.h"

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/PrimaryEventCycle.h"
#include "game/menu/heroes/textures/HeroBigTextureManager.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/presets/TypePresets.h"

namespace Kelvo {

KELVO_REGISTER(PrimaryCyclePictureGui);

void PrimaryCyclePictureGui::Describe(Engine::Type<PrimaryCyclePictureGui>& type) {
    type.Name("Kelvo::PrimaryCyclePictureGui").Base<Engine::Component>();
}

void PrimaryCyclePictureGui::Construct(
    Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> menuTexturesLoader,
    Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroBigTextureManager) {
    m_EventCycleManager = std::move(eventCycleManager.value);
    m_MenuTexturesLoader = std::move(menuTexturesLoader.value);
    m_HeroBigTextureManager = std::move(heroBigTextureManager.value);
}

// `loadedBackground` belongs to the caller, who must pass the same string to `ReleaseBackground`.
// The ground is the same for every faction; only the icon depends on `cycle`.
void PrimaryCyclePictureGui::ShowFaction(const PrimaryEventCycle& cycle,
                                         const Engine::Ref<Engine::RawImage>& background, std::string& loadedBackground,
                                         const Engine::Ref<Engine::Image>& icon) const {
    if (m_MenuTexturesLoader && background)
        m_MenuTexturesLoader->SetTexture(kBackground, loadedBackground, *background);
    // The card atlas's faction grounds are clear; the faction's own icon marks the month.
    if (icon) icon->SetSprite(FactionGui::GetIconSpriteName(cycle.faction()));
}

void PrimaryCyclePictureGui::ReleaseBackground(const Engine::Ref<Engine::RawImage>& background,
                                               std::string& loadedBackground) const {
    if (m_MenuTexturesLoader && background) m_MenuTexturesLoader->SetTexture("", loadedBackground, *background);
}

Engine::CancellationToken PrimaryCyclePictureGui::RestartHeroLoads() {
    // Cancelled before `emplace` replaces the source, since afterwards the old loads could no
    // longer be reached.
    if (m_HeroTexturesCancellation) m_HeroTexturesCancellation->Cancel();
    m_HeroTexturesCancellation.emplace();
    return m_HeroTexturesCancellation->Token();
}

// Dropping the source makes a second call do nothing, and the next `RestartHeroLoads` starts with
// a fresh one.
void PrimaryCyclePictureGui::StopHeroLoads() {
    if (m_HeroTexturesCancellation) m_HeroTexturesCancellation->Cancel();
    m_HeroTexturesCancellation.reset();
}

}  // namespace Kelvo
