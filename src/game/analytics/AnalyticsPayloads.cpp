/*
 * Expands the engine's registration macro for one payload class from each of the three included
 * headers.
 */
#include "game/analytics/CommonAnalyticsData.h"
#include "game/analytics/RewardsAnalyticsData.h"
#include "game/analytics/TutorialAnalyticsData.h"

KELVO_REGISTER(Kelvo::CommonAnalytics::CommonAnalyticsData);
KELVO_REGISTER(Kelvo::RewardsEventAnalytics::RewardsAnalyticsData);
KELVO_REGISTER(Kelvo::MenuTutorialAnalytics::TutorialAnalyticsData);
