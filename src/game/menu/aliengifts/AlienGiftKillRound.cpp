#include "engine/drive/KillRun.h"

// What a kill run plays of the alien gift: a free gift, opened once the hours since the last one have passed and
// claimed from its dialog. A kill before the server's reply leaves the offer with the server; the claim sent again
// at the next start is answered with the stored reply, and the gift is granted once.
namespace Kelvo {

namespace {

constexpr const char* kAlienGiftRound = R"(server clock +5h
server give alienGiftDraw free 1
restart
hub
pass 1s
alien-gift open
wait AlienGiftDialog
wait AlienGiftDialog.m_FreeButton 10s
tap AlienGiftDialog.m_FreeButton
pass 3s
)";

constexpr const char* kAlienGiftRecovery = R"(restart
hub
)";

const Engine::KillRoundRegistration g_AlienGiftRound{
    {"alien gift", kAlienGiftRound, {"claimaliengift"}, kAlienGiftRecovery}};

}  // namespace

}  // namespace Kelvo
