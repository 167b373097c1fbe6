/*
 * Holds the services and small helpers shared by the caches of alliance data that derive from it.
 * Construct has to run first, as it fills the references the helpers read. The player manager is
 * used without a null test, while the names manager may be missing.
 */
#include "game/social/alliances/caches/AllianceServerCache.h"

#include <utility>

#include "framework/gui/module/GUIModule.h"
#include "framework/server/module/ServerModule.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/heroes/HeroManager.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PreloadedNameCharactersManager.h"

namespace Kelvo::Alliances {

KELVO_REGISTER(AllianceServerCache);

void AllianceServerCache::Describe(Engine::Type<AllianceServerCache>& type) {
    type.Name("Kelvo::Alliances::AllianceServerCache").Base<Tarnwick::Core::GameManager>();
}

void AllianceServerCache::Construct(Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                                    Engine::Ref<AllianceManager> alliances, Engine::Ref<PlayerManager> players,
                                    Engine::Optional<Engine::Ref<HeroManager>> heroes,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                    Engine::Optional<Engine::Ref<PreloadedNameCharactersManager>> names) {
    m_ServerModule = std::move(serverModule);
    m_Alliances = std::move(alliances);
    m_Players = std::move(players);
    // These three are optional and may be null afterwards, so code that uses them has to test
    // first.
    m_Heroes = std::move(heroes.value);
    m_GuiModule = std::move(guiModule.value);
    m_Names = std::move(names.value);
}

void AllianceServerCache::PreloadNames(const std::vector<std::string>& names) {
    // Without a names manager the request is dropped silently.
    if (m_Names) m_Names->Preload(names);
}

int64_t AllianceServerCache::now() const {
    // A 0 means the time is not known yet; an age worked out as now minus a stored time would come
    // out negative then.
    return m_Players->serverTime() ? static_cast<int64_t>(m_Players->serverTime()->currentTimeStamp()) : 0;
}

}  // namespace Kelvo::Alliances
