/*
 * Fills the hub's banner with the state of the running holiday arena and opens the arena's screen
 * on a tap. Enabling the banner hooks up the button, then writes the name, the waves left, the
 * pictures, the countdown and the token line from the manager's current data. From then on Update
 * refreshes only the countdown, so the other parts keep what they show until the next enabling.
 * CheckSeason stands apart from this path and leaves the check of the season to the manager.
 */
#include "game/modes/arena/gui/HolidayArenaGameModeButton.h"

#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/presets/TypePresets.h"
#include "game/modes/arena/HolidayArenaLink.h"
#include "game/modes/arena/HolidayArenaManager.h"
#include "game/modes/arena/gui/HolidayArenaLookGui.h"
#include "game/modes/arena/gui/HolidayArenaScreen.h"

namespace Kelvo {

KELVO_REGISTER(HolidayArenaGameModeButton);

void HolidayArenaGameModeButton::Describe(Engine::Type<HolidayArenaGameModeButton>& type) {
    using B = HolidayArenaGameModeButton;
    type.Name("Kelvo::HolidayArenaGameModeButton")
        .Base<Engine::Component>()
        .Field("m_Button", &B::m_Button)
        .Field("m_Look", &B::m_Look)
        .Field("m_NameText", &B::m_NameText)
        .Field("m_BossInWavesText", &B::m_BossInWavesText)
        .Field("m_EndTimeText", &B::m_EndTimeText)
        .Field("m_BottomTokenIcon", &B::m_BottomTokenIcon)
        .Field("m_BottomText", &B::m_BottomText);
}

void HolidayArenaGameModeButton::Construct(
    Engine::Optional<Engine::Ref<HolidayArena::HolidayArenaManager>> manager,
    Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
    Engine::Optional<Engine::Ref<EventCycleManager>> cycles) {
    m_Cycles = std::move(cycles.value);
    m_Manager = std::move(manager.value);
    m_Unlocks = std::move(unlocks.value);
    m_Localization = std::move(localization.value);
    m_GuiModule = std::move(guiModule.value);
    // Only the reference is kept here; the screen itself is asked for at each tap.
    if (menu.value) m_Screen = menu.value->Reference<HolidayArenaScreen>();
}

// A missing unlock manager counts as events being open, while a missing arena manager keeps the
// banner off.
bool HolidayArenaGameModeButton::isShown() const {
    return m_Manager && m_Manager->data()->isHolidayArenaActive() && !(m_Unlocks && m_Unlocks->isEventsLocked());
}

void HolidayArenaGameModeButton::OnEnable() {
    Component::OnEnable();
    // The listener stays through disabling and goes only in OnDestroy, so the flag keeps a second
    // enabling from adding it again and handling one tap twice.
    if (!m_Connected && m_Button) {
        m_Button->onClick.Add(this, &HolidayArenaGameModeButton::OnClicked);
        m_Connected = true;
    }
    if (!m_Manager || !m_Localization) return;
    const auto& data = *m_Manager->data();
    const auto preset = ArenaThemeGui::GetDefinition(data.theme());
    if (m_NameText && preset) m_NameText->SetText(m_Localization->Localize(preset->localizationId));
    if (m_BossInWavesText) {
        // With maxWave 30 and guiReachedWave 29 this gives 1 and picks the singular text; with 25
        // reached it gives 5 and the plural one. In the boss stage the number is not used.
        const int32_t left = data.maxWave() - data.guiReachedWave();
        m_BossInWavesText->SetText(data.isBoss()
                                       ? m_Localization->Localize("ID_FightTheBoss")
                                       : m_Localization->LocalizeFormat(
                                             left == 1 ? "ID_BossIn1Wave" : "ID_BossInXWaves", {std::to_string(left)}));
    }
    if (m_Look) m_Look->Show(data.theme());
    ShowCountdown(true);
    ShowToken();
}

// Relies on OnEnable having found both the manager and the localization, which are used here
// without a further check.
void HolidayArenaGameModeButton::ShowToken() {
    const auto link = HolidayArenaLink::Of(m_Cycles ? m_Cycles->data().get() : nullptr);
    // A link without a sprite name counts as no token at all, so the icon and the line appear and
    // vanish together.
    const bool shown = link.connectionType != HolidayArenaLink::Connection::None && !link.tokenSprite.empty();
    if (m_BottomTokenIcon) {
        m_BottomTokenIcon->gameObject().SetActive(shown);
        if (shown) m_BottomTokenIcon->SetSprite(link.tokenSprite);
    }
    if (!m_BottomText) return;
    const auto preset = ArenaThemeGui::GetDefinition(m_Manager->data()->theme());
    // The fallback colour serves both a theme without a preset and a preset whose colour string is
    // empty.
    const std::string color = preset && !preset->tokenColorString.empty() ? preset->tokenColorString : "#FDE803";
    m_BottomText->SetText(shown ? m_Localization->LocalizeFormat("ID_HuntDownBossAndEarnX",
                                                                 {color, m_Localization->Localize(link.tokenNameId)})
                                : std::string());
}

void HolidayArenaGameModeButton::ShowCountdown(bool forced) {
    // Clamping before the cast keeps a long time from wrapping: 3000000000 becomes 2147483647, and
    // anything below zero becomes -1.
    const auto remaining = static_cast<int32_t>(std::clamp<int64_t>(m_Manager->data()->timeRemaining(), -1, INT32_MAX));
    // Zero is still written, but past the end the last text is left standing.
    if (remaining >= 0)
        m_EndTime.Write(m_EndTimeText.get(), m_Localization.get(), remaining, forced, "ID_HolidayArenaEndsInX");
}

void HolidayArenaGameModeButton::CheckSeason() {
    if (m_Manager) m_Manager->CheckArenaState();
}

// ShowCountdown uses the manager and the localization unchecked, hence the test here on each
// frame.
void HolidayArenaGameModeButton::Update() {
    if (m_Manager && m_Localization) ShowCountdown(false);
}

void HolidayArenaGameModeButton::OnClicked() {
    const auto screen = m_Screen ? m_Screen->Value() : nullptr;
    // The season may have ended or the events may have been locked since the banner was drawn, so
    // isShown is asked again at the tap.
    if (screen && m_GuiModule && isShown()) m_GuiModule->ShowScreen(screen);
}

void HolidayArenaGameModeButton::OnDestroy() {
    if (m_Connected && m_Button) m_Button->onClick.RemoveAll(this);
    Component::OnDestroy();
}

}  // namespace Kelvo
