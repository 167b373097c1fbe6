/*
 * Fills a picture of the primary cycle with its one or two heroes and its faction. Initialize
 * chooses the part by the number of heroes, draws the faction there and asks for the hero
 * textures; it is also its own handler for newly loaded cycle definitions. ReleaseTextures undoes
 * this: it stops the loads, gives back backgrounds and textures and drops the subscription, so a
 * later Initialize connects again.
 */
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

void EventPrimaryCyclePresentationGui::Describe(Engine::Type<EventPrimaryCyclePresentationGui>& type) {
    using P = EventPrimaryCyclePresentationGui;
    type.Name("Kelvo::EventPrimaryCyclePresentationGui")
        .Base<PrimaryCyclePictureGui>()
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

void EventPrimaryCyclePresentationGui::Initialize() {
    const auto& data = eventCycleManager() ? eventCycleManager()->data() : nullptr;
    if (!data) return;
    // Subscribing comes before the cycle is checked, so definitions that arrive later call this
    // method again and can fill the picture. The flag keeps those repeat calls from adding the
    // handler twice.
    if (!m_ConnectedEvents) {
        data->EventCycleDefinitionsLoaded.Add(this, &EventPrimaryCyclePresentationGui::Initialize);
        m_ConnectedEvents = true;
    }
    const auto& cycle = data->primaryCycle();
    // Without a cycle, or with one whose time is up, both parts are left as they were.
    if (!cycle || cycle->timeRemaining() <= 0) return;
    const auto heroes = cycle->eventHeroes();
    // Both parts are prepared each time so that the unused one is switched off: one hero gives
    // shown as true then false, two give false then true, and any other count hides both and loads
    // nothing.
    PreparePart(m_OneHeroPart, m_OneHeroFactionBackground, m_LoadedOneHeroFactionBackground, m_OneHeroFactionIcon,
                *cycle, heroes.size() == 1);
    PreparePart(m_TwoHeroPart, m_TwoHeroFactionBackground, m_LoadedTwoHeroFactionBackground, m_TwoHeroFactionIcon,
                *cycle, heroes.size() == 2);
    if (heroes.empty() || heroes.size() > 2 || !heroBigTextureManager()) return;
    // m_LoadedHero and m_LoadedHeroes go along with the request and are handed to the unload calls
    // in ReleaseTextures, so each must stay paired with its own part's images.
    const Engine::CancellationToken token = RestartHeroLoads();
    if (heroes.size() == 1)
        heroBigTextureManager()->SetUpHeroTexture(heroes[0], m_HeroTexture, m_LoadingOneHero, m_LoadedHero, token);
    else
        heroBigTextureManager()->SetUpHeroesTextures(heroes, m_HeroTextures, m_LoadingTwoHero, m_LoadedHeroes, token);
}

void EventPrimaryCyclePresentationGui::PreparePart(const Engine::Ref<Engine::GameObject>& part,
                                                   const Engine::Ref<Engine::RawImage>& background,
                                                   std::string& loadedBackground,
                                                   const Engine::Ref<Engine::Image>& icon,
                                                   const PrimaryEventCycle& cycle, bool shown) {
    if (part) part->SetActive(shown);
    // A hidden part gets neither background nor icon from this call.
    if (shown) ShowFaction(cycle, background, loadedBackground, icon);
}

void EventPrimaryCyclePresentationGui::ReleaseTextures() {
    // Loads are stopped before anything is unloaded. Both parts are then released whichever was on
    // show, since the hero count may have changed between calls to Initialize.
    StopHeroLoads();
    ReleaseBackground(m_OneHeroFactionBackground, m_LoadedOneHeroFactionBackground);
    ReleaseBackground(m_TwoHeroFactionBackground, m_LoadedTwoHeroFactionBackground);
    if (const auto& textures = heroBigTextureManager()) {
        if (m_HeroTexture) textures->UnloadTexture(m_HeroTexture, m_LoadingOneHero, m_LoadedHero);
        textures->UnloadTextures(m_HeroTextures, m_LoadingTwoHero, m_LoadedHeroes);
    }
    const auto& data = eventCycleManager() ? eventCycleManager()->data() : nullptr;
    // The exchange comes first in the test, so the flag is cleared even when the data is gone, and
    // a second call, such as OnDestroy after an earlier release, does not remove the handler
    // again.
    if (std::exchange(m_ConnectedEvents, false) && data)
        data->EventCycleDefinitionsLoaded.Remove(this, &EventPrimaryCyclePresentationGui::Initialize);
}

void EventPrimaryCyclePresentationGui::OnDestroy() { ReleaseTextures(); }

}  // namespace Kelvo
