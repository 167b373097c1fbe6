/*
 * Holds the chosen portrait's id, finds its hero through the roster and queues changes for the
 * server.
 */
#include "game/model/data/core/PortraitsData.h"

#include "engine/core/Log.h"
#include "framework/server/module/ServerModule.h"
#include "game/model/heroes/HeroManager.h"
#include "game/start/server/commands/roster/RosterCommands.h"

namespace Kelvo {

void PortraitsData::Construct(Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                              Engine::Optional<Engine::Ref<HeroManager>> heroManager) {
    m_ServerModule = std::move(serverModule);
    m_HeroManager = std::move(heroManager.value);
}

Engine::Ref<Hero> PortraitsData::selectedPortraitHero() const {
    return m_HeroManager ? m_HeroManager->GetPortraitHero(raw().selected) : Engine::Ref<Hero>();
}

// The record changes before the event, so listeners read the new id. Without a server module the
// change stays local.
void PortraitsData::ChangePortrait(const std::string& portrait) {
    rawData().selected = portrait;
    if (m_ServerModule) m_ServerModule->BufferAction(Engine::New<ChangePortraitCommand>(portrait));
    PortraitChanged.Raise();
}

void PortraitsData::OnLoaded() {
    Engine::Log::Info("PortraitsData Loaded");
    // Fills in the default locally, so readers get a usable id after a load; no command is queued.
    if (raw().selected.empty()) rawData().selected = DEFAULT_PORTRAIT_HERO_ID;
}

}  // namespace Kelvo
