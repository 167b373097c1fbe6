#include "game/analytics/GeneralEventAnalytics.h"

KELVO_REGISTER(Kelvo::GeneralEventAnalytics::GeneralSessionAnalyticsData);
