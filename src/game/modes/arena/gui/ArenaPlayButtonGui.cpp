/*
 * Keeps the arena play button's labels in step with the arena manager. Initialize draws everything
 * once: the hint on top, then either the free attempts or the ticket price, then the countdown to
 * the next free entry. After that Update polls the manager while there is a current bracket, and
 * UpdateBottom rewrites the countdown only when its visible step changes. m_FreeTickets and
 * m_ShownTicketTime remember what was last shown, so unchanged values cost no text update.
 */
#include "game/modes/arena/gui/ArenaPlayButtonGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/model/data/competition/ArenaData.h"
#include "game/modes/arena/ArenaManager.h"

namespace Kelvo {

KELVO_REGISTER(ArenaPlayButtonGui);

using Tarnwick::Core::GuiTools;
using Tarnwick::Core::NumberFormatting;

namespace {
constexpr float kGap = 15;
}  // namespace

void ArenaPlayButtonGui::Describe(Engine::Type<ArenaPlayButtonGui>& type) {
    using B = ArenaPlayButtonGui;
    type.Name("Kelvo::ArenaPlayButtonGui")
        .Base<Engine::Component>()
        .Field("m_PlayButton", &B::m_PlayButton)
        .Field("m_HintIcon", &B::m_HintIcon)
        .Field("m_Hint", &B::m_Hint)
        .Field("m_TicketIcon", &B::m_TicketIcon)
        .Field("m_TicketCost", &B::m_TicketCost)
        .Field("m_FreeAttempts", &B::m_FreeAttempts)
        .Field("m_BottomPart", &B::m_BottomPart)
        .Field("m_NextFreeTime", &B::m_NextFreeTime);
}

void ArenaPlayButtonGui::Construct(Engine::Optional<Engine::Ref<ArenaManager>> arenaManager,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_ArenaManager = std::move(arenaManager.value);
    m_Localization = std::move(localization.value);
}

void ArenaPlayButtonGui::Initialize(bool isBoss, int32_t startWave) {
    if (!m_ArenaManager || !m_Localization) return;
    const int32_t free = m_ArenaManager->freeEntries();
    if (m_HintIcon && m_Hint) SetTop(*m_HintIcon, *m_Hint, *m_Localization, isBoss, startWave);
    UpdateButtonLabels(free > 0);
    if (free > 0)
        SetFreeTickets(free);
    else if (m_TicketIcon && m_TicketCost)
        GuiTools::CenterIconAndAmount(*m_TicketIcon, *m_TicketCost,
                                      NumberFormatting::Format(m_ArenaManager->entryPrice()), kGap);
    // SetFreeTickets does not run when there are no free entries, so the zero is recorded here.
    // UpdateBottom then finds the count unchanged and leaves the labels alone.
    m_FreeTickets = free;
    // Forced, because the step left from an earlier showing may equal the new one and the text
    // would then be skipped.
    UpdateBottom(m_ArenaManager->secondsTillFreeEntry(), !m_ArenaManager->areFreeEntriesFull(), true);
}

void ArenaPlayButtonGui::SetTop(Engine::Image& icon, Engine::Text& hint,
                                const Tarnwick::Core::LocalizationModule& localization, bool isBoss,
                                int32_t startWave) {
    // The boss hint wins over any start wave. Below 1 there is no wave to resume from, so the icon
    // is hidden and the hint stands alone.
    if (isBoss) {
        icon.gameObject().SetActive(true);
        icon.SetSprite("kelvo-menu-arena-boss-points-icon");
        GuiTools::CenterAmountAndIcon(icon, hint, localization.Localize("ID_FightTheBoss"), kGap);
    } else if (startWave < 1) {
        icon.gameObject().SetActive(false);
        hint.SetText(localization.Localize("ID_GetBucksForEachCompletedWave"));
        GuiTools::CenterTextAnchoredToLeft(hint);
    } else {
        icon.gameObject().SetActive(true);
        icon.SetSprite("kelvo-menu-arena-wave-icon-small");
        // The text names the wave after startWave: a start wave of 4 is shown as 5.
        GuiTools::CenterIconAndAmount(
            icon, hint, localization.LocalizeFormat("ID_PlayFromWaveX", {NumberFormatting::Format(startWave + 1)}),
            kGap);
    }
}

void ArenaPlayButtonGui::UpdateButtonLabels(bool isFree) {
    if (m_TicketIcon) m_TicketIcon->gameObject().SetActive(!isFree);
    if (m_TicketCost) m_TicketCost->gameObject().SetActive(!isFree);
    if (m_FreeAttempts) m_FreeAttempts->gameObject().SetActive(isFree);
}

void ArenaPlayButtonGui::SetFreeTickets(int32_t amount) {
    m_FreeTickets = amount;
    if (m_FreeAttempts && m_Localization)
        m_FreeAttempts->SetText(m_Localization->LocalizeFormat("ID_FreeArenaX", {NumberFormatting::Format(amount)}));
}

void ArenaPlayButtonGui::UpdateBottom(int64_t remainingSeconds, bool show, bool forced) {
    if (!m_BottomPart) return;
    if (!show) {
        // Already hidden means there is nothing to do on this frame. Only the call that hides the
        // part goes on to refresh the free count.
        if (!m_BottomPart->activeSelf()) return;
        m_BottomPart->SetActive(false);
        UpdateFreeTickets();
        return;
    }
    m_BottomPart->SetActive(true);
    const auto seconds = static_cast<int>(remainingSeconds);
    // Counts whole units of the remaining time. With a unit of 60 seconds, 150 and 130 both give
    // 2, so the text stays until the quotient drops to 1.
    const int64_t step = seconds / Tarnwick::Core::TimeTools::GetRelevantSeconds(seconds);
    if (!forced && step == m_ShownTicketTime) return;
    m_ShownTicketTime = step;
    if (m_NextFreeTime && m_Localization)
        m_NextFreeTime->SetText(m_Localization->LocalizeFormat(
            "ID_NewFreeAttemptInX", {NumberFormatting::FormatTime(seconds, *m_Localization)}));
    UpdateFreeTickets();
}

void ArenaPlayButtonGui::UpdateFreeTickets() {
    const int32_t free = m_ArenaManager ? m_ArenaManager->freeEntries() : 0;
    // The count is compared with the one last shown, so labels and text are touched only when an
    // entry was gained or spent.
    if (free == m_FreeTickets) return;
    UpdateButtonLabels(free > 0);
    SetFreeTickets(free);
}

void ArenaPlayButtonGui::SetLaunchable(bool launchable) {
    if (m_PlayButton) m_PlayButton->SetInteractable(launchable);
}

// True only when the manager, its data and a current bracket all exist, which is why Update can
// use the manager without another null check.
bool ArenaPlayButtonGui::IsArena() const {
    return m_ArenaManager && m_ArenaManager->data() && m_ArenaManager->data()->currentBracket();
}

void ArenaPlayButtonGui::Update() {
    if (IsArena()) UpdateBottom(m_ArenaManager->secondsTillFreeEntry(), !m_ArenaManager->areFreeEntriesFull(), false);
}

}  // namespace Kelvo
