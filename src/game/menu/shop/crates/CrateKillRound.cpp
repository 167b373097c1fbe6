#include "engine/drive/KillRun.h"

// What a kill run plays of the crates: an item crate bought with bucks from its info dialog. A kill before the
// server's reply loses nothing: the next load brings the server's wallet and counters, and a retried request gets
// the stored reply, so the crate is paid and granted once.
namespace Kelvo {

namespace {

constexpr const char* kCrateRound = R"(server give wallet soft 6000
restart
hub
pass 2s
crates info ItemCrate
wait CrateInfoDialog
pass 1s
tap "OPEN 1"
pass 4s
)";

const Engine::KillRoundRegistration g_Crate{{"crate", kCrateRound, {"buycrate"}}};

}  // namespace

}  // namespace Kelvo
