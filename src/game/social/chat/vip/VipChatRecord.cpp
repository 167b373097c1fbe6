/*
 * Registers the VIP chat's row type, which takes its behaviour from ChatRecord.
 */
#include "game/social/chat/vip/VipChatRecord.h"

namespace Kelvo {

KELVO_REGISTER(VipChatRecord);

void VipChatRecord::Describe(Engine::Type<VipChatRecord>& type) {
    type.Name("Kelvo::VipChatRecord").Base<ChatRecord>();
}

}  // namespace Kelvo
