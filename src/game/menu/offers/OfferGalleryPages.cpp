#include <string>

#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the offers' windows: an offer the server deals, which reaches the game with the player data
// of a start. The page's account is still in its tutorials, which hold a fired offer back, so the page opens it as
// the shop does, with its close control at once. The deal ends with the page, or every later start would show it.
// The growth fund's page opens its dialog the same way.
namespace Kelvo {

namespace {

constexpr const char* kDealt =
    "server give wallet hard 300\nserver offer galleryDeal energyOffer1_Tier1 2\nwait GameModesScreen 60s\npass 2s\n"
    "offers open galleryDeal\nwait OfferPackDialog 30s\npass 2s\n---\nserver offer galleryDeal energyOffer1_Tier1 0\n"
    "tap OfferPackDialog.m_CloseButton\npass 1s\n";

// A district's pack, dealt as the page's own offer, for the district its row's trigger names.
constexpr const char* kDistrict =
    "server offer galleryDistrict districtPackN_1_3 2\nwait GameModesScreen 60s\n"
    "pass 2s\noffers open galleryDistrict\nwait OfferDistrictPackDialog 30s\npass 2s\n---\n"
    "server offer galleryDistrict districtPackN_1_3 0\ntap OfferDistrictPackDialog.m_CloseButton\npass 1s\n";

// The same district's pack sold for gold, its old gold price struck through.
constexpr const char* kDistrictGold =
    "server offer galleryDistrictGold districtPackG_1_3 2\nwait GameModesScreen 60s\n"
    "pass 2s\noffers open galleryDistrictGold\nwait OfferDistrictPackDialog 30s\npass 2s\n---\n"
    "server offer galleryDistrictGold districtPackG_1_3 0\ntap OfferDistrictPackDialog.m_CloseButton\npass 1s\n";

// The first-purchase bonus before any store purchase: its offer look, which leads to the shop's offers.
constexpr const char* kFirstPurchase =
    "server offer galleryBonus firstPurchaseBonus 2\nwait GameModesScreen 60s\npass 2s\noffers open galleryBonus\n"
    "wait OfferFirstPurchasePackDialog 30s\npass 2s\n---\nserver offer galleryBonus firstPurchaseBonus 0\n"
    "tap OfferFirstPurchasePackDialog.m_CloseButton\npass 1s\n";

// The starter pack's two offers, both for sale: the basic side, "or", the exclusive side.
constexpr const char* kStarterPack =
    "server offer galleryStarterA starterPack2 2\nserver offer galleryStarterB starterPack 2\n"
    "wait GameModesScreen 60s\npass 2s\noffers open galleryStarterB\nwait OfferStarterPackDialog 30s\npass 3s\n---\n"
    "server offer galleryStarterA starterPack2 0\nserver offer galleryStarterB starterPack 0\n"
    "tap OfferStarterPackDialog.m_CloseButton\npass 1s\n";

// A pack of the live event's tokens in the colours of the primary event's faction.
constexpr const char* kEventToken =
    "server offer galleryTokens eventTokenPack 2\nwait GameModesScreen 60s\npass 2s\noffers open galleryTokens\n"
    "wait OfferEventTokenPackDialog 30s\npass 2s\n---\nserver offer galleryTokens eventTokenPack 0\n"
    "tap OfferEventTokenPackDialog.m_CloseButton\npass 1s\n";

// The operators build the pack of the month's hero around a hero and a faction's month.
std::string MonthPack(const std::string& hero, const std::string& faction) {
    return R"(sheet OfferConfig factionMonthPack rewards "[{\"type\":4,\"amount\":40,\"param\":\")" + hero +
           R"(\"},{\"type\":16,\"amount\":500,\"param\":\"\"},{\"type\":10,\"amount\":300,\"param\":\"\"}]")"
           "\n"
           R"(sheet OfferConfig factionMonthPack triggers "[{\"FactionMonthEvent\":\")" +
           faction +
           R"(\"}]")"
           "\n";
}

// The pack as its trigger deals it, in its faction's month, so that the month's bonus for its hero shows: built
// around a hero the running month brings (the Order's, on the run's first day), and put back after.
std::string FactionMonthPage() {
    return MonthPack("Luter", "Order") +
           "server offer galleryMonth factionMonthPack 2\nwait GameModesScreen 60s\npass 2s\nshop prices ready\n"
           "offers open galleryMonth\nwait OfferFactionMonthPackDialog 30s\npass 3s\n---\n"
           "server offer galleryMonth factionMonthPack 0\ntap OfferFactionMonthPackDialog.m_CloseButton\npass 1s\n" +
           MonthPack("Juno", "Dragons");
}

// The upgraded hero pack: its hero at level 1 on one side and raised with all its items on the other, each at its
// store price.
constexpr const char* kUpgradedHero =
    "server offer galleryUpgraded upgradedHeroVex 2\nwait GameModesScreen 60s\n"
    "pass 2s\nshop prices ready\noffers open galleryUpgraded\nwait OfferUpgradedHeroDialog 30s\npass 3s\n---\n"
    "server offer galleryUpgraded upgradedHeroVex 0\ntap OfferUpgradedHeroDialog.m_CloseButton\npass 1s\n";

// The growth fund's dialog as its record opens it, before the fund is bought.
constexpr const char* kGrowthFund =
    "growth-fund open\nwait GrowthFundDialog\npass 2s\n---\ntap GrowthFundDialog.m_CloseButton\npass 1s\n";

const WindowPageRegistration g_OfferPages[] = {
    {"window-offer-pack", "windows-menu", kDealt, WindowPage::From::Start},
    {"window-offer-district-pack", "windows-menu", kDistrict, WindowPage::From::Start},
    {"window-offer-district-pack-gold", "windows-menu", kDistrictGold, WindowPage::From::Start},
    {"window-offer-first-purchase", "windows-menu", kFirstPurchase, WindowPage::From::Start},
    {"window-offer-starter-pack", "windows-menu", kStarterPack, WindowPage::From::Start},
    {"window-offer-event-token-pack", "windows-menu", kEventToken, WindowPage::From::Start},
    {"window-offer-faction-month-pack", "windows-menu", FactionMonthPage(), WindowPage::From::Start},
    {"window-offer-upgraded-hero", "windows-menu", kUpgradedHero, WindowPage::From::Start},
    {"window-growth-fund", "windows-menu", kGrowthFund},
};

}  // namespace

}  // namespace Kelvo
