#pragma once
#include "game/social/chat/ChatRecord.h"

namespace Kelvo {

/// One line of the VIP chat: a player's message, the player's own on the right under "YOU".
class VipChatRecord : public ChatRecord {
public:
    static void Describe(Engine::Type<VipChatRecord>& type);
};

}  // namespace Kelvo
