/*
 * Registers the gift code claim, whose code is all inline.
 */
#include "game/start/server/claims/ClaimGiftCodeAction.h"

namespace Kelvo::GiftCode {

KELVO_REGISTER(ClaimGiftCodeAction);

}  // namespace Kelvo::GiftCode
