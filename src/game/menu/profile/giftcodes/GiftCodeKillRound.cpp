#include "engine/drive/KillRun.h"

// A kill run's round of the gift codes: the player redeems ABC-123 from the settings. The first round that gets
// through is paid, every later one is refused, and a kill at any moment must leave the code paid at most once.
namespace Kelvo {

namespace {

constexpr const char* kGiftCodeRound = R"(restart
hub
pass 1s
tap HeaderWidget.m_SettingsButton
wait SettingsDialog
pass 1s
tap "REDEEM CODE"
wait GiftCodeDialog
pass 1s
tap GiftCodeDialog.m_InputField
type "ABC-123"
pass 0.5s
allow "Client-Server error."
tap GiftCodeDialog.m_SubmitButton
pass 3s
)";

const Engine::KillRoundRegistration g_GiftCode{{"gift code", kGiftCodeRound, {"claimgiftcode"}}};

}  // namespace

}  // namespace Kelvo
