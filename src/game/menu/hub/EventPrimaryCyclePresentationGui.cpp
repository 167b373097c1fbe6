#include "game/menu/hub/EventPrimaryCyclePresentationGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/liveops/events/cycles/PrimaryEventCycle.h"
#include "game/menu/heroes/textures/HeroBigTextureManager.h"
#include "game/model/heroes/Hero.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/presets/TypePresets.h"

namespace Kelvo {

KELVO_REGISTER(EventPrimaryCyclePresentationGui);

namespace {
constexpr const char* kBackground = "kelvo-menu-event-token-background-big";
}  // namespace

void EventPrimaryCyclePresentationGui::Describe(Engine::Type<EventPrimaryCyclePresentationGui>& type) {
    using P = EventPrimaryCyclePresentationGui;
    type.Name("Kelvo::EventPrimaryCyclePresentationGui")
        .Base<Engine::Component>()
        .Field("m_OneHeroPart", &P::m_OneHeroPart)
        .Field("m_HeroTexture", &P::m_HeroTexture)
        .Field("m_OneHeroFactionBackground", &P::m_OneHeroFactionBackground)
        .Field("m_OneHeroFactionIcon", &P::m_OneHeroFactionIcon)
        .Field("m_LoadingOneHero", &P::m_LoadingOneHero)
        .Field("m_TwoHeroPart", &P::m_TwoHeroPart)
        .Field("m_HeroTextures", &P::m_HeroTextures)
        .Field("m_TwoHeroFactionBackground", &P::m_TwoHeroFactionBackground)
        .Field("m_TwoHeroFactionIcon", &P::m_TwoHeroFactionIcon)
        .Field("m_LoadingTwoHero", &P::m_LoadingTwoHero);
}

void EventPrimaryCyclePresentationGui::Construct(
    Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> menuTexturesLoader,
    Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroBigTextureManager) {
    m_EventCycleManager = std::move(eventCycleManager.value);
    m_MenuTexturesLoader = std::move(menuTexturesLoader.value);
    m_HeroBigTextureManager = std::move(heroBigTextureManager.value);
    m_LoadedHero = Engine::New<LoadedTexture>();
    m_LoadedHeroes = {Engine::New<LoadedTexture>(), Engine::New<LoadedTexture>()};
}

void EventPrimaryCyclePresentationGui::Initialize() {
    const auto& data = m_EventCycleManager ? m_EventCycleManager->data() : nullptr;
    if (!data) return;
    if (!m_ConnectedEvents) {
        data->EventCycleDefinitionsLoaded.Add(this, &EventPrimaryCyclePresentationGui::Initialize);
        m_ConnectedEvents = true;
    }
    const auto& cycle = data->primaryCycle();
    if (!cycle || cycle->timeRemaining() <= 0) return;
    // The card atlas's faction grounds are clear; the faction's own icon marks the month.
    const std::string icon = FactionGui::GetIconSpriteName(cycle->faction());
    const auto heroes = cycle->eventHeroes();
    PreparePart(m_OneHeroPart, m_OneHeroFactionBackground, m_LoadedOneHeroFactionBackground, m_OneHeroFactionIcon, icon,
                heroes.size() == 1);
    PreparePart(m_TwoHeroPart, m_TwoHeroFactionBackground, m_LoadedTwoHeroFactionBackground, m_TwoHeroFactionIcon, icon,
                heroes.size() == 2);
    if (heroes.empty() || heroes.size() > 2 || !m_HeroBigTextureManager) return;
    if (m_HeroTextureCancellation) m_HeroTextureCancellation->Cancel();
    m_HeroTextureCancellation.emplace();
    if (heroes.size() == 1)
        m_HeroBigTextureManager->SetUpHeroTexture(heroes[0], m_HeroTexture, m_LoadingOneHero, m_LoadedHero,
                                                  m_HeroTextureCancellation->Token());
    else
        m_HeroBigTextureManager->SetUpHeroesTextures(heroes, m_HeroTextures, m_LoadingTwoHero, m_LoadedHeroes,
                                                     m_HeroTextureCancellation->Token());
}

void EventPrimaryCyclePresentationGui::PreparePart(const Engine::Ref<Engine::GameObject>& part,
                                                   const Engine::Ref<Engine::RawImage>& background,
                                                   std::string& loadedBackground,
                                                   const Engine::Ref<Engine::Image>& icon,
                                                   const std::string& iconSprite, bool shown) {
    if (part) part->SetActive(shown);
    if (!shown) return;
    if (m_MenuTexturesLoader && background)
        m_MenuTexturesLoader->SetTexture(kBackground, loadedBackground, *background);
    if (icon) icon->SetSprite(iconSprite);
}

void EventPrimaryCyclePresentationGui::ReleaseTextures() {
    if (m_HeroTextureCancellation) m_HeroTextureCancellation->Cancel();
    m_HeroTextureCancellation.reset();
    if (m_MenuTexturesLoader && m_OneHeroFactionBackground)
        m_MenuTexturesLoader->SetTexture("", m_LoadedOneHeroFactionBackground, *m_OneHeroFactionBackground);
    if (m_MenuTexturesLoader && m_TwoHeroFactionBackground)
        m_MenuTexturesLoader->SetTexture("", m_LoadedTwoHeroFactionBackground, *m_TwoHeroFactionBackground);
    if (m_HeroBigTextureManager) {
        if (m_HeroTexture) m_HeroBigTextureManager->UnloadTexture(m_HeroTexture, m_LoadingOneHero, m_LoadedHero);
        m_HeroBigTextureManager->UnloadTextures(m_HeroTextures, m_LoadingTwoHero, m_LoadedHeroes);
    }
    const auto& data = m_EventCycleManager ? m_EventCycleManager->data() : nullptr;
    if (std::exchange(m_ConnectedEvents, false) && data)
        data->EventCycleDefinitionsLoaded.Remove(this, &EventPrimaryCyclePresentationGui::Initialize);
}

void EventPrimaryCyclePresentationGui::OnDestroy() { ReleaseTextures(); }

}  // namespace Kelvo
