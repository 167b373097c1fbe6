/*
 * Registers the inbox, notification and rating commands and fills the one form that needs number
 * conversion.
 */
#include "game/start/server/commands/inbox/InboxCommands.h"

#include "game/start/server/commands/CommandText.h"

namespace Kelvo {

KELVO_REGISTER(ClaimMessageCommand);
KELVO_REGISTER(ReadMessageCommand);
KELVO_REGISTER(ChangeNotificationSettingsCommand);
KELVO_REGISTER(SetDeviceTokenCommand);
KELVO_REGISTER(RateUsDialogShownCommand);

ChangeNotificationSettingsCommand::ChangeNotificationSettingsCommand(int32_t notificationsValue,
                                                                     int32_t remindersValue) {
    // Both masks are posted even if one did not change. Bits 0 and 2 set make 5, posted as "5".
    postData["notificationsValue"] = CommandText::Int(notificationsValue);
    postData["remindersValue"] = CommandText::Int(remindersValue);
}

}  // namespace Kelvo
