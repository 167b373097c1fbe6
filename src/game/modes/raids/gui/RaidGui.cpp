/*
 * Turns a raid's state and numbers into texts, colours, sprites and tweens that several raid
 * windows can share. The functions are static and keep nothing between calls: widgets, and the
 * handles of running tweens, belong to the caller and are passed in each time. The chance and
 * power texts both take their colour from one comparison of team power with required power, so
 * they agree. The time line and its bar both follow the raid's state. Null widgets are skipped, so
 * a window can leave out parts it does not have.
 */
#include "game/modes/raids/gui/RaidGui.h"

#include <algorithm>
#include <array>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/raids/RaidRules.h"
#include "game/modes/raids/Raid.h"
#include "game/modes/raids/gui/RaidHeroSlotGui.h"

namespace Kelvo {

using Tarnwick::Core::NumberFormatting;

// The row is the slot count minus one and the column the slot minus one. The zeros at the end of
// the first two rows only fill the array and are not read through SlotOffset.
const std::array<std::array<float, 3>, 3> RaidGui::heroSlotPositions{{{0, 0, 0}, {-81, 81, 0}, {-162, 0, 162}}};

// A count or slot out of range gives 0, the centre, instead of reading past the table.
// SlotOffset(3, 1) reads row 2, column 0 and gives -162.
float RaidGui::SlotOffset(int32_t n, int32_t k) {
    if (n < 1 || n > 3 || k < 1 || k > n) return 0;
    return heroSlotPositions[static_cast<size_t>(n - 1)][static_cast<size_t>(k - 1)];
}

void RaidGui::ShowSlots(const std::vector<Engine::Ref<RaidHeroSlotGui>>& widgets,
                        const std::vector<Engine::Ref<RaidSlot>>& slotsData) {
    // The spacing follows the number of slots in the data, not the number of widgets: with two
    // slots, widget 0 goes to -81, widget 1 to 81, and a third widget is hidden.
    const auto count = static_cast<int32_t>(slotsData.size());
    for (size_t i = 0; i < widgets.size(); ++i) {
        if (!widgets[i]) continue;
        widgets[i]->gameObject().SetActive(i < slotsData.size());
        if (i >= slotsData.size()) continue;
        // Without a callback the slot only displays: its button cannot be pressed and its
        // highlight stays off.
        widgets[i]->Initialize(slotsData[i], {}, false);
        if (const auto& rect = widgets[i]->rectTransform())
            rect->SetAnchoredPosition({SlotOffset(count, static_cast<int32_t>(i) + 1), rect->anchoredPosition().y});
    }
}

// With 500 required, 0 is red, 300 orange and 500 azure. A requirement of 0 gives azure even for
// an empty team.
std::string RaidGui::PowerColor(int32_t power, int32_t required) {
    if (power > 0 && power < required) return KelvoColors::orangeString();
    if (power == 0 && required > 0) return KelvoColors::redString();
    return KelvoColors::azureString();
}

// The colour comes from the power, not from the percentage itself.
std::string RaidGui::ChanceText(const Raid& raid) {
    const std::string color = PowerColor(raid.heroesPower(), raid.requiredPower());
    return "<color=" + color + ">" + std::to_string(RaidRules::ChancePercent(raid.chance())) + "%</color>";
}

std::string RaidGui::PowerText(const Raid& raid) {
    const int32_t power = raid.heroesPower();
    return "<color=" + PowerColor(power, raid.requiredPower()) + ">" + NumberFormatting::Format(power) + "</color> / " +
           NumberFormatting::Format(raid.requiredPower());
}

std::string RaidGui::PowerSprite(const Raid& raid) {
    const int32_t power = raid.heroesPower();
    const int32_t required = raid.requiredPower();
    // This test comes first so that a power of 0 against a requirement of 0 counts as met, as it
    // does in PowerColor.
    if (power >= required) return "kelvo-menu-mission-detail-req-yes";
    if (power == 0) return "kelvo-menu-mission-detail-req-no";
    return "kelvo-menu-raid-exclamation-mark";
}

// A negative time counts as 0, and a unit of 0 is never divided by. With a unit of 60, 150 seconds
// give 2, and the result stays 2 down to 120.
int32_t RaidGui::ShownUnits(int64_t seconds) {
    const auto whole = static_cast<int>(std::max<int64_t>(0, seconds));
    const int unit = Tarnwick::Core::TimeTools::GetRelevantSeconds(whole);
    return unit > 0 ? whole / unit : whole;
}

float RaidGui::BarFill(const Raid& raid) {
    switch (raid.state()) {
        case Raid::State::NotStarted:
            return 0.0f;
        case Raid::State::Running:
            return raid.progress();
        default:
            return 1.0f;
    }
}

void RaidGui::ShowTime(const Raid& raid, const Engine::Ref<Engine::Text>& text, const Engine::Ref<Engine::Image>& icon,
                       const Engine::Ref<Engine::Image>& bar, const Tarnwick::Core::LocalizationModule& localization) {
    const Raid::State state = raid.state();
    const bool finished = state == Raid::State::Completed || state == Raid::State::Claimed;
    if (icon) icon->SetColor(finished ? KelvoColors::azure() : KelvoColors::orangeTime());
    if (bar) {
        bar->SetSprite(finished ? "kelvo-menu-modes-time-progress" : "kelvo-menu-modes-time-progress-yellow");
        bar->SetFillAmount(BarFill(raid));
    }
    // The icon and the bar are already up to date here, so a caller without a text still gets
    // both.
    if (!text) return;
    // A raid not sent shows its length in the icon's orange; a running or finished one its time in white.
    text->SetColor(state == Raid::State::NotStarted ? KelvoColors::orangeTime() : KelvoColors::white());
    if (finished)
        text->SetText(localization.Localize("ID_Finished"));
    else if (state == Raid::State::Running)
        text->SetText(NumberFormatting::FormatTime(static_cast<int>(raid.remainingTime()), localization));
    else
        text->SetText(NumberFormatting::FormatTime(static_cast<int>(raid.duration()), localization));
}

void RaidGui::ShowButton(const Engine::Ref<Engine::Button>& button, bool on) {
    if (button) button->gameObject().SetActive(on);
}

namespace {

// Clearing the handle after the kill lets a later call find nothing left to stop.
void Stop(Engine::Tween& tween) {
    if (tween.IsActive()) tween.Kill();
    tween = {};
}

}  // namespace

// The old tween is stopped before anything else, so calling this twice with on never leaves two
// fades working on one image.
void RaidGui::SetHighlight(const Engine::Ref<Engine::GameObject>& highlight, Engine::Tween& breath, bool on) {
    Stop(breath);
    if (!highlight) return;
    highlight->SetActive(on);
    const auto image = highlight->GetComponent<Engine::Image>();
    if (!image) return;
    // A stopped breath can leave the alpha anywhere between 1 and 0.5, so it is made whole before
    // the next fade starts from it.
    image->SetAlpha(1);
    if (on) breath = Engine::UiTweens::Fade(*image, 0.5f, 0.6f).SetLoops(-1, Engine::LoopType::Yoyo);
}

// Both tweens last 0.6 s and restart together, so each ring begins small and half visible. Scale
// and alpha are reset first because the tweens start from them, and a stopped pulse may have left
// them midway.
void RaidGui::SetTimePulse(const Engine::Ref<Engine::Image>& pulse, Engine::Tween& fade, Engine::Tween& growth,
                           bool on) {
    Stop(fade);
    Stop(growth);
    if (!pulse) return;
    pulse->transform().SetLocalScale({1, 1, 1});
    pulse->SetAlpha(on ? 0.5f : 0.0f);
    if (!on) return;
    fade = Engine::UiTweens::Fade(*pulse, 0, 0.6f).SetLoops(-1, Engine::LoopType::Restart);
    growth =
        Engine::UiTweens::ScaleTo(pulse->transform(), {1.4f, 1.4f, 1}, 0.6f).SetLoops(-1, Engine::LoopType::Restart);
}

}  // namespace Kelvo
