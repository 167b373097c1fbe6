/*
 * Shows the holiday arena's free entries and keeps the play button in step with them. Initialize
 * draws the hint, the count and the countdown at once; after that Update polls the manager and
 * rewrites a text only when its shown value has changed. The button takes a tap while two things
 * hold: the permission last given through SetLaunchable and a free entry in m_FreeTickets, the
 * count last read from the manager.
 */
#include "game/modes/arena/gui/HolidayArenaPlayButtonGui.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/modes/arena/HolidayArenaManager.h"
#include "game/modes/arena/gui/ArenaPlayButtonGui.h"

namespace Kelvo {

KELVO_REGISTER(HolidayArenaPlayButtonGui);

void HolidayArenaPlayButtonGui::Describe(Engine::Type<HolidayArenaPlayButtonGui>& type) {
    using B = HolidayArenaPlayButtonGui;
    type.Name("Kelvo::HolidayArenaPlayButtonGui")
        .Base<Engine::Component>()
        .Field("m_Button", &B::m_Button)
        .Field("m_HintIcon", &B::m_HintIcon)
        .Field("m_HintText", &B::m_HintText)
        .Field("m_FreeAttemptsText", &B::m_FreeAttemptsText)
        .Field("m_BottomPart", &B::m_BottomPart)
        .Field("m_NextFreeText", &B::m_NextFreeText);
}

void HolidayArenaPlayButtonGui::Construct(
    Engine::Optional<Engine::Ref<HolidayArena::HolidayArenaManager>> manager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_Manager = std::move(manager.value);
    m_Localization = std::move(localization.value);
}

void HolidayArenaPlayButtonGui::Initialize(bool isBoss, int32_t startWave) {
    if (!m_Localization) return;
    if (m_HintIcon && m_HintText)
        ArenaPlayButtonGui::SetTop(*m_HintIcon, *m_HintText, *m_Localization, isBoss, startWave);
    ShowFreeEntries();
    ShowNextEntry(true);
}

void HolidayArenaPlayButtonGui::SetLaunchable(bool launchable) {
    m_Launchable = launchable;
    ShowFreeEntries();
}

void HolidayArenaPlayButtonGui::ShowFreeEntries() {
    // Without a manager the count is 0, so the button stays untappable.
    m_FreeTickets = m_Manager ? m_Manager->freeEntries() : 0;
    if (m_FreeAttemptsText && m_Localization)
        m_FreeAttemptsText->SetText(m_Localization->LocalizeFormat("ID_FreeArenaX", {std::to_string(m_FreeTickets)}));
    if (m_Button) m_Button->SetInteractable(m_Launchable && m_FreeTickets > 0);
}

void HolidayArenaPlayButtonGui::ShowNextEntry(bool forced) {
    const bool shown = m_Manager && !m_Manager->areFreeEntriesFull();
    if (m_BottomPart) m_BottomPart->SetActive(shown);
    if (shown && m_NextFreeText && m_Localization) {
        const auto seconds = static_cast<int>(m_Manager->secondsTillFreeEntry());
        // The countdown is rewritten only when this quotient changes. If the relevant unit is 60,
        // 125 and 121 seconds both give 2 and the text stays; 119 gives 1 and it is written again.
        const int64_t step = seconds / Tarnwick::Core::TimeTools::GetRelevantSeconds(seconds);
        if (forced || step != m_ShownTicketTime)
            m_NextFreeText->SetText(m_Localization->LocalizeFormat(
                "ID_NewFreeAttemptInX", {Tarnwick::Core::NumberFormatting::FormatTime(seconds, *m_Localization)}));
        m_ShownTicketTime = step;
    }
    // An entry gained or spent while the button is on screen is noticed here, also when the
    // entries are full and the countdown is hidden.
    if (m_Manager && m_Manager->freeEntries() != m_FreeTickets) ShowFreeEntries();
}

void HolidayArenaPlayButtonGui::Update() { ShowNextEntry(false); }

}  // namespace Kelvo
