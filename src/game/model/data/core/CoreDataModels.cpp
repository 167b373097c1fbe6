/*
 * Registers the data models of this folder, one line per class, in a single source file. An
 * include that no registration names can still be needed: the configurations module, for example,
 * is a `Construct` parameter of both the card and the energy model. A new model needs its header
 * and its own line here to be found the same way.
 */
#include "framework/config/ConfigurationsModule.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/module/ServerModule.h"
#include "game/model/data/core/AnalyticsData.h"
#include "game/model/data/core/ArchiveInboxData.h"
#include "game/model/data/core/CardsData.h"
#include "game/model/data/core/EnemyIntroData.h"
#include "game/model/data/core/EnergyData.h"
#include "game/model/data/core/HeroSkillPointsData.h"
#include "game/model/data/core/Language.h"
#include "game/model/data/core/NanobotsData.h"
#include "game/model/data/core/NotificationsData.h"
#include "game/model/data/core/PlayerData.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/data/core/PortraitsData.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/data/core/StoreRatingData.h"
#include "game/model/data/core/TutorialData.h"
#include "game/model/data/core/VipData.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/data/core/WelcomeBackData.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/vip/VipGuiBonusFactory.h"

// The data models of this folder, registered so that containers and content find them by name; a registration
// sees the complete types of its `Construct` parameters.
KELVO_REGISTER(Kelvo::AnalyticsData);
KELVO_REGISTER(Kelvo::ArchiveInboxData);
// Takes the configurations module and the card factory; the class's own header already includes
// both.
KELVO_REGISTER(Kelvo::CardsData);
KELVO_REGISTER(Kelvo::EnemyIntroData);
// Only the configurations module comes in through `Construct`. The player's details, the VIP data
// and the clock are reached through callables, so they are not parameters here.
KELVO_REGISTER(Kelvo::EnergyData);
KELVO_REGISTER(Kelvo::HeroSkillPointsData);
KELVO_REGISTER(Kelvo::Language);
KELVO_REGISTER(Kelvo::NanobotsData);
KELVO_REGISTER(Kelvo::NotificationsData);
KELVO_REGISTER(Kelvo::PlayerData);
KELVO_REGISTER(Kelvo::PlayerDetailData);
KELVO_REGISTER(Kelvo::PortraitsData);
KELVO_REGISTER(Kelvo::ServerTime);
KELVO_REGISTER(Kelvo::StoreRatingData);
KELVO_REGISTER(Kelvo::TutorialData);
KELVO_REGISTER(Kelvo::VipData);
KELVO_REGISTER(Kelvo::WalletData);
KELVO_REGISTER(Kelvo::WelcomeBackData);
