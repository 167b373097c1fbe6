#include "engine/drive/KillRun.h"

// What a kill run plays of the free crates: the hero crate's free one of a new day, opened from its info dialog. A
// kill before the server's reply loses nothing: the next load brings the server's counters, and a retried request
// gets the stored reply, so the free crate opens once and its cooldown starts once.
namespace Kelvo {

namespace {

constexpr const char* kFreeCrateRound = R"(server clock +1d
restart
hub
pass 2s
crates info HeroCrate
wait CrateInfoDialog
pass 1s
tap CrateInfoDialog.m_FreeButton
pass 5s
)";

const Engine::KillRoundRegistration g_FreeCrate{{"free crate", kFreeCrateRound, {"claimfreecrate"}}};

}  // namespace

}  // namespace Kelvo
