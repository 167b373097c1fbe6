#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the offers' windows: an offer the server deals, as it opens when it fires and as the shop
// opens it, with its close control at once.
namespace Kelvo {

namespace {

// The dealt offer reaches the game with the next player data, which a start brings; the page's account is still
// in its tutorials, which hold a fired offer back, so the page opens it as the shop does.
constexpr const char* kDealt =
    "server give wallet hard 300\nserver offer galleryDeal energyOffer1_Tier1 2\nrestart\nwait GameModesScreen 30s\n"
    "pass 2s\noffers open galleryDeal\nwait OfferPackDialog 30s\npass 1s\n---\ntap OfferPackDialog.m_CloseButton\n"
    "pass 1s\n";

const WindowPageRegistration g_OfferPages[] = {
    {"window-offer-pack", "windows-menu", kDealt},
};

}  // namespace

}  // namespace Kelvo
