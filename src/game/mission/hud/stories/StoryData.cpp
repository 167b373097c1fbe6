/*
 * Registers StoryData through KELVO_REGISTER; the type's behaviour is inline in its header.
 */
#include "game/mission/hud/stories/StoryData.h"

KELVO_REGISTER(Kelvo::StoryData);
