/*
 * Registers the overlay type, whose behaviour is declared in its header.
 */
#include "game/menu/tutorial/overlays/TutorialPreventClickOverlay.h"

KELVO_REGISTER(Kelvo::TutorialPreventClickOverlay);
