/*
 * Publishes MenuEntered when the manager starts and MenuLeft when it is destroyed, through the
 * event aggregator.
 */
#include "game/menu/hub/InMenuManager.h"

#include "game/start/events/MenuEvents.h"

namespace Kelvo {

KELVO_REGISTER(InMenuManager);

void InMenuManager::Start() { eventAggregator().Publish(Engine::New<MenuEntered>()); }

void InMenuManager::OnDestroy() { eventAggregator().Publish(Engine::New<MenuLeft>()); }

}  // namespace Kelvo
