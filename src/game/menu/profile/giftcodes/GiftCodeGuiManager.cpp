/*
 * Stands between the gift-code dialog and GiftCodeManager: it checks a typed code locally, runs
 * the claim behind a loading overlay and shows the outcome. A refused claim raises UpdateLook,
 * upon which the dialog asks IsCodeOk again and finds the refusal that GiftCodeManager has
 * remembered. An accepted claim hands its rewards to RewardManagerGui and replaces the dialog with
 * the reward dialog.
 */
#include "game/menu/profile/giftcodes/GiftCodeGuiManager.h"

#include <regex>

#include "engine/core/Log.h"
#include "engine/text/Unicode.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/profile/giftcodes/GiftCodeDialog.h"
#include "game/menu/profile/giftcodes/GiftCodeManager.h"
#include "game/menu/rewards/RewardDialog.h"
#include "game/menu/shell/LoadingOverlay.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/model/tables/client/GiftCodeConfig.h"

namespace Kelvo {

KELVO_REGISTER(GiftCodeGuiManager);

namespace {

/// One or more characters that are not an ASCII letter, a digit or a hyphen.
const std::regex& GiftCodeRegex() {
    // Static, so the pattern is compiled once and not at each keystroke that has a code checked.
    static const std::regex pattern("[^a-zA-Z0-9-]+");
    return pattern;
}

/// The length in UTF-16 units, as the code's limits count it.
int Utf16Length(const std::string& text) {
    int units = 0;
    // Code points above 0xFFFF take a surrogate pair in UTF-16. Two letters and one emoji from
    // that range count as 1 + 1 + 2 = 4.
    for (const char32_t point : Engine::Unicode::Decode(text)) units += point > 0xFFFF ? 2 : 1;
    return units;
}

}  // namespace

void GiftCodeGuiManager::Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                                   Engine::Ref<RewardManagerGui> rewardManagerGui,
                                   Engine::Ref<GiftCode::GiftCodeManager> giftCodes,
                                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                                   Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Localization = std::move(localization);
    m_RewardManagerGui = std::move(rewardManagerGui);
    m_GiftCodes = std::move(giftCodes);
    m_Configurations = std::move(configurations);
    m_GuiModule = std::move(guiModule);
    // Without a menu the three references stay null. ShowDialog then returns false, the overlay is
    // skipped and no reward dialog opens.
    if (!menu.value) return;
    m_Overlay = menu.value->Reference<LoadingOverlay>();
    m_Dialog = menu.value->Reference<GiftCodeDialog>();
    m_RewardDialog = menu.value->Reference<RewardDialog>();
}

Engine::Task<> GiftCodeGuiManager::InitAsync() {
    // Until this has run m_Config is null and LengthLimit returns its fallbacks.
    m_Config = m_Configurations->GetConfig<GiftCodeConfig>("GiftCodeConfig");
    return Engine::CompletedTask();
}

int GiftCodeGuiManager::LengthLimit(int row, int fallback) const {
    const auto found = m_Config ? m_Config->GetRow(static_cast<GiftCodeConfig::Ids>(row)) : nullptr;
    if (!found) return fallback;
    // std::stoi throws when the text does not begin with a number or the number does not fit an
    // int. Either way the fallback is used, so a bad table entry cannot stop the dialog.
    try {
        return std::stoi(found->Value());
    } catch (const std::exception&) {
        Engine::Log::Error("GiftCodeConfig row {} is not a whole number: {}", row, found->Value());
        return fallback;
    }
}

int GiftCodeGuiManager::minCodeLenght() const {
    return LengthLimit(static_cast<int>(GiftCodeConfig::Ids::minCodeLenght), 6);
}

int GiftCodeGuiManager::maxCodeLenght() const {
    return LengthLimit(static_cast<int>(GiftCodeConfig::Ids::maxCodeLength), 16);
}

bool GiftCodeGuiManager::isClaiming() const { return m_GiftCodes->isClaiming(); }

// The order decides which reason the player sees: a remembered refusal comes first, then forbidden
// characters, then the length. By the time the length is measured just ASCII is left, so units
// equal characters. With the default minimum of 6, "ABC-1" is too short and "ABC-12" passes. The
// upper limit is left to the input field.
std::string GiftCodeGuiManager::IsCodeOk(const std::string& code) const {
    if (code.empty()) return {};
    if (const auto refusal = m_GiftCodes->HasServerErrorLocId(code)) return m_Localization->Localize(*refusal);
    if (std::regex_search(code, GiftCodeRegex())) return m_Localization->Localize("ID_InvalidCharacters");
    if (Utf16Length(code) >= minCodeLenght()) return {};
    return m_Localization->Localize("ID_InputTooShort");
}

bool GiftCodeGuiManager::ShowDialog() {
    const auto dialog = m_Dialog ? m_Dialog->Value() : Engine::Ref<GiftCodeDialog>();
    if (!dialog) return false;
    m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
    return true;
}

void GiftCodeGuiManager::ShowOverlay(bool shown) {
    const auto overlay = m_Overlay ? m_Overlay->Value() : Engine::Ref<LoadingOverlay>();
    if (!overlay) return;
    if (shown)
        overlay->ShowOverlay("ID_Claiming", true);
    else
        m_GuiModule->HideOverlay(overlay.As<Tarnwick::Core::GUIOverlay>());
}

// Takes the code by value because the coroutine outlives the call, and the dialog may clear its
// field in the meantime.
Engine::Task<> GiftCodeGuiManager::Submit(std::string code) {
    ShowOverlay(true);
    // The claim ends on every path, a broken reply included, so the overlay never stays.
    const bool accepted = co_await m_GiftCodes->Claim(code);
    ShowOverlay(false);
    if (!accepted) {
        // Raised after Claim has finished, when isClaiming is false again and the dialog can
        // unlock.
        UpdateLook.Raise();
        co_return;
    }
    // The rewards are set before the switch, so they are in place when the reward dialog opens.
    m_RewardManagerGui->SetRewards(m_GiftCodes->lastRewards(), m_Localization->Localize("ID_GiftCodeReward"));
    const auto dialog = m_Dialog ? m_Dialog->Value() : Engine::Ref<GiftCodeDialog>();
    const auto rewards = m_RewardDialog ? m_RewardDialog->Value() : Engine::Ref<RewardDialog>();
    if (rewards)
        m_GuiModule->SwitchDialog(rewards.As<Tarnwick::Core::GUIDialog>(), dialog.As<Tarnwick::Core::GUIDialog>());
}

}  // namespace Kelvo
