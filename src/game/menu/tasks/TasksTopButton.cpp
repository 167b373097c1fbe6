/*
 * Registers the tab button type, whose behaviour is all inherited.
 */
#include "game/menu/tasks/TasksTopButton.h"

namespace Kelvo {

KELVO_REGISTER(TasksTopButton);

}  // namespace Kelvo
