/*
 * Only registers the dialog; its behaviour comes from the header.
 */
#include "game/menu/dialogs/ATTPromptDialogue.h"

namespace Kelvo {

KELVO_REGISTER(ATTPromptDialogue);

}  // namespace Kelvo
