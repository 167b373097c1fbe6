#include <string>

#include "engine/drive/KillRun.h"
#include "engine/drive/Monkey.h"
#include "game/start/login/ReturningPlayerScript.h"

// What the driver's long runs play of the dark zone. A kill run's rounds: the player buys a new ladder for gold at
// the top VIP level, the first abyssal stage for tickets once the regular ladder is won, the token store's first
// slot, or the store's restock for gold, and a kill at any moment must leave each paid and granted at most once.
// And the monkey's accounts with the dark zone open, `--account darkzone`, or its store, `--account darkzonestore`.
namespace Kelvo {

namespace {

constexpr const char* kDarkZoneRefreshRound = R"(server win 1 16
server give vipData points 350000
server give wallet hard 200
restart
hub
pass 2s
drag 540,900 540,1500 1s
pass 1s
tap "DARK ZONE"
wait DarkZoneScreen
pass 1s
tap "NEW ZONE"
wait DarkZoneResetDialog
wait ready "RENEW"
tap "RENEW"
pass 3s
)";

/// The regular ladder won and the abyssal zone's notices shown already (the abyssal scenario plays them), so the
/// round goes to the abyssal zone by the zone's button whatever a round before it showed. The stage is bought once.
constexpr const char* kAbyssalPurchaseRound = R"(server win 1 16
server give wallet abyssalTickets 3
server give darkZone stages.9.missions.2.eT 1
server give darkZone stages.9.claimed 1
server give darkZone abyssalUnlockedShown 1
server give darkZone abyssalSeen 1
restart
hub
abyssal seen
pass 2s
drag 540,900 540,1500 1s
pass 1s
tap "DARK ZONE"
wait DarkZoneScreen
pass 1s
tap DarkZoneScreen.m_AbyssalZoneButton
wait AbyssalZoneScreen
pass 1s
tap "OPEN"
pass 3s
)";

/// From the menu into the dark zone's token store.
constexpr const char* kOpenStore = R"(restart
hub
pass 2s
drag 540,900 540,1500 1s
pass 1s
tap "DARK ZONE"
wait DarkZoneScreen
pass 1s
tap "STORE"
wait StoreDialog
pass 1s
)";

constexpr const char* kStorePurchase = R"(tap "30"
wait ConfirmStorePurchaseDialog
pass 1s
tap ConfirmStorePurchaseDialog.m_BuyButton
pass 3s
restart
hub
pass 2s
)";

constexpr const char* kStoreRestock = R"(tap StoreDialog.m_RestockButton
wait StoreRestockDialog
wait ready StoreRestockDialog.m_RestockButtonHard
tap StoreRestockDialog.m_RestockButtonHard
pass 3s
)";

constexpr const char* kDarkZoneAccount = R"(server win 1 16
server give wallet tickets 20
restart
hub
)";

const bool g_DarkZoneAccount =
    (Engine::Monkey::AddAccount("darkzone", std::string(kReturningPlayerScript) + kDarkZoneAccount), true);

const bool g_DarkZoneStoreAccount =
    (Engine::Monkey::AddAccount("darkzonestore", std::string(kReturningPlayerScript) +
                                                     "server win 1 16\nserver give wallet "
                                                     "darkZoneTokens 300\n" +
                                                     kOpenStore),
     true);

const Engine::KillRoundRegistration g_DarkZoneRefresh{
    {"dark zone refresh", kDarkZoneRefreshRound, {"refreshdarkzone"}}};

const Engine::KillRoundRegistration g_DarkZoneStorePurchase{
    {"dark zone store purchase",
     std::string("server win 1 16\nserver give wallet darkZoneTokens 100\n") + kOpenStore + kStorePurchase,
     {"buydarkzoneitem"}}};

const Engine::KillRoundRegistration g_DarkZoneStoreRestock{
    {"dark zone store restock",
     std::string("server win 1 16\nserver give vipData points 350000\nserver give wallet hard 200\n") + kOpenStore +
         kStoreRestock,
     {"restockdarkzonestore"}}};

const Engine::KillRoundRegistration g_AbyssalPurchase{
    {"abyssal zone purchase", kAbyssalPurchaseRound, {"purchaseabyssalzone"}, {}, false}};

}  // namespace

}  // namespace Kelvo
