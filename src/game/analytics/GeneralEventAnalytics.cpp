/*
 * Registers the four generic payload classes, of which only GeneralMetaAnalyticsData names another
 * payload as its base.
 */
#include "game/analytics/GeneralEventAnalytics.h"

KELVO_REGISTER(Kelvo::GeneralEventAnalytics::GeneralAnalyticsData);
KELVO_REGISTER(Kelvo::GeneralEventAnalytics::GeneralSessionAnalyticsData);
KELVO_REGISTER(Kelvo::GeneralEventAnalytics::GeneralAnalytcisDataWithRewards);
KELVO_REGISTER(Kelvo::GeneralEventAnalytics::GeneralMetaAnalyticsData);
