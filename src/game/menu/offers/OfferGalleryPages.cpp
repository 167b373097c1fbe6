#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the offers' windows: an offer the server deals, as it opens when it fires and as the shop
// opens it, with its close control at once.
namespace Kelvo {

namespace {

constexpr const char* kDealt =
    "server give wallet hard 300\nserver offer galleryDeal energyOffer1_Tier1 2\nrestart\nwait OfferPackDialog 30s\n"
    "pass 2s\n";

const WindowPageRegistration g_OfferPages[] = {
    {"window-offer-pack", "windows-menu", kDealt},
};

}  // namespace

}  // namespace Kelvo
