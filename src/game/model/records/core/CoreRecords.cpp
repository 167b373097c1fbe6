/*
 * Makes the general player records known by name: wallet, energy, messages, rewards, settings and
 * the like. Like its counterpart for the competition records, it is a list of registrations with
 * no function to call. The headers come first because each registration names a class that has to
 * be declared by then. A new record class in this folder needs its header and its own line here,
 * unless another source file registers it.
 */
#include "game/model/records/core/AnalyticsDataRaw.h"
#include "game/model/records/core/CardsDataRaw.h"
#include "game/model/records/core/DatabaseMessage.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/core/EnemyIntroDataRaw.h"
#include "game/model/records/core/EnergyDataRaw.h"
#include "game/model/records/core/HeroSkillPointsDataRaw.h"
#include "game/model/records/core/LanguageDataRaw.h"
#include "game/model/records/core/ListOfRewardsDatabaseResult.h"
#include "game/model/records/core/MessageArchiveDataRaw.h"
#include "game/model/records/core/NanoBotsDataRaw.h"
#include "game/model/records/core/NotificationsDataRaw.h"
#include "game/model/records/core/PlayerDetailDataRaw.h"
#include "game/model/records/core/PortraitDataRaw.h"
#include "game/model/records/core/ServerTimeData.h"
#include "game/model/records/core/SettingsDataRaw.h"
#include "game/model/records/core/StoreRatingDataRaw.h"
#include "game/model/records/core/TutorialDataRaw.h"
#include "game/model/records/core/VipDataRaw.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/records/core/WelcomeBackDataRaw.h"

// The records of this folder, registered so that replies and stored copies find their classes by name.
KELVO_REGISTER(Kelvo::MoneyPurchaseDataRaw);
// MoneyPurchaseDataRaw, registered just before, is declared in the same header and is the element
// type of the purchases map here. Each has its own name in Describe and so its own line.
KELVO_REGISTER(Kelvo::AnalyticsDataRaw);
KELVO_REGISTER(Kelvo::CardsDataRaw);
KELVO_REGISTER(Kelvo::DatabaseMessage);
KELVO_REGISTER(Kelvo::DatabasePlayerData);
KELVO_REGISTER(Kelvo::DatabaseReward);
KELVO_REGISTER(Kelvo::EnemyIntroDataRaw);
KELVO_REGISTER(Kelvo::EnergyDataRaw);
KELVO_REGISTER(Kelvo::HeroSkillPointsDataRaw);
KELVO_REGISTER(Kelvo::LanguageDataRaw);
KELVO_REGISTER(Kelvo::ListOfRewardsDatabaseResult);
// No header above is named after this class; it arrives with one of the others, so check for its
// declaration before dropping an include that seems unneeded.
KELVO_REGISTER(Kelvo::BuyGoldDatabaseResult);
KELVO_REGISTER(Kelvo::MessageArchiveDataRaw);
KELVO_REGISTER(Kelvo::NanoBotsDataRaw);
KELVO_REGISTER(Kelvo::NotificationsDataRaw);
KELVO_REGISTER(Kelvo::PlayerDetailDataRaw);
KELVO_REGISTER(Kelvo::PortraitDataRaw);
KELVO_REGISTER(Kelvo::ServerTimeData);
KELVO_REGISTER(Kelvo::SettingsDataRaw);
KELVO_REGISTER(Kelvo::StoreRatingDataRaw);
KELVO_REGISTER(Kelvo::TutorialDataRaw);
KELVO_REGISTER(Kelvo::VipDataRaw);
KELVO_REGISTER(Kelvo::WalletDataRaw);
KELVO_REGISTER(Kelvo::WelcomeBackDataRaw);
