#include "game/mission/runtime/KelvoPool.h"

#include "game/mission/runtime/Map.h"

namespace Kelvo {

KELVO_REGISTER(KelvoPool);
KELVO_REGISTER(CommentariesGameManager);

void CommentariesGameManager::LoadCommentaries(const Engine::Ref<Map>& map) { m_Map = map; }

}  // namespace Kelvo
