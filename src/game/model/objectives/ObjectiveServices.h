#pragma once
// What a kind's description needs complete for the injection of its base: the collaborators every objective
// receives. A kind's source includes this before it registers the kind.
#include "framework/core/events/EventAggregator.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/model/rewards/GameRewardParsing.h"
