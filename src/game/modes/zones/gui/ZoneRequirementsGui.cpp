/*
 * Fills the requirements row of a zone mission's dialog and answers its two buttons. ShowTeam
 * takes the slots' sums and uses them twice: ShowPower writes the number, at once or counting up,
 * and ShowRequirements compares the total with the required power and sets the marks, the colour
 * and the part shown below. That comparison also leaves the two flags behind hasEnoughPower and
 * hasRecommendedPower, so they are as fresh as the last ShowRequirements. The total and the
 * missing power go to the dialog cache too, and OnDestroy stops a count still running.
 */
#include "game/modes/zones/gui/ZoneRequirementsGui.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/shell/ScreenCache.h"
#include "game/model/heroes/Hero.h"
#include "game/modes/campaign/dialog/CampaignDialog.h"
#include "game/modes/campaign/dialog/MissionDialogParts.h"
#include "game/modes/campaign/records/GuiParts.h"

namespace Kelvo {

KELVO_REGISTER(ZoneRequirementsGui);

namespace {
using GuiParts::SetActive;
using GuiParts::SetText;
using PowerState = CampaignDialog::PowerState;
using Tarnwick::Core::NumberFormatting;
constexpr const char* kReqYes = "kelvo-menu-mission-detail-req-yes";
constexpr const char* kReqNo = "kelvo-menu-mission-detail-req-no";
constexpr const char* kReqWarning = "kelvo-menu-raid-exclamation-mark";

void SetSprite(const Engine::Ref<Engine::Image>& image, const std::string& sprite) {
    if (image) image->SetSprite(sprite);
}
}  // namespace

void ZoneRequirementsGui::Describe(Engine::Type<ZoneRequirementsGui>& type) {
    using G = ZoneRequirementsGui;
    type.Name("Kelvo::ZoneRequirementsGui")
        .Base<Engine::Component>()
        .Field("m_TeamPower", &G::m_TeamPower)
        .Field("m_RequiredPower", &G::m_RequiredPower)
        .Field("m_PowerMark", &G::m_PowerMark)
        .Field("m_TeamMark", &G::m_TeamMark)
        .Field("m_TeamMarkIcon", &G::m_TeamMarkIcon)
        .Field("m_BestTeamPart", &G::m_BestTeamPart)
        .Field("m_AutoFillButton", &G::m_AutoFillButton)
        .Field("m_UpgradeButton", &G::m_UpgradeButton);
}

void ZoneRequirementsGui::Construct(Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                    Engine::Optional<Engine::Ref<ScreenCache>> screenCache,
                                    Engine::Optional<Engine::Ref<Menu>> menu) {
    m_DialogCache = std::move(dialogCache.value);
    m_ScreenCache = std::move(screenCache.value);
    m_Menu = std::move(menu.value);
}

// This can be called again: both callbacks are replaced on each call, while the click handlers are
// added once, under m_Connected. A second subscription would make one tap run the auto-fill twice.
void ZoneRequirementsGui::Connect(std::function<void()> onAutoFill, std::function<Team()> team) {
    m_OnAutoFill = std::move(onAutoFill);
    m_Team = std::move(team);
    if (m_Connected) return;
    if (m_AutoFillButton)
        m_AutoFillButton->onClick.Add(this, [this] {
            // The member is read at the click rather than captured, so a handler given by a later
            // Connect is the one that runs.
            if (m_OnAutoFill) m_OnAutoFill();
        });
    if (m_UpgradeButton) m_UpgradeButton->onClick.Add(this, &ZoneRequirementsGui::OnUpgradeClicked);
    m_Connected = true;
}

void ZoneRequirementsGui::ShowPower(int32_t power, int32_t bonus, bool counted) {
    // The cache gets the full sum at once, even when the label starts without the bonus: with 900
    // and 100 it is told 1000 before the count has got there.
    if (m_DialogCache) m_DialogCache->SetTeamPowerValue(power + bonus);
    m_Power.Show(this, m_TeamPower, power, bonus, counted, MissionDialogParts::kFlashDelay);
}

void ZoneRequirementsGui::StopCounting() { m_Power.Stop(); }

void ZoneRequirementsGui::ShowRequirements(const Requirements& requirements) {
    SetSprite(m_TeamMark, requirements.anySlotFilled ? kReqYes : kReqNo);
    GuiParts::SetActive(m_TeamMarkIcon, !requirements.markIcon.empty());
    if (!requirements.markIcon.empty()) SetSprite(m_TeamMarkIcon, requirements.markIcon);
    const PowerState state = CampaignDialog::PowerStateOf(requirements.teamPower, requirements.requiredPower,
                                                          requirements.recommendedMultiplier);
    m_HasEnoughPower = state != PowerState::TooLow;
    m_HasRecommendedPower = state == PowerState::Recommended;
    // A plain difference, so it goes negative for a team above the requirement: 1000 required
    // against a team of 1200 gives -200.
    if (m_DialogCache) m_DialogCache->SetMissingPower(requirements.requiredPower - requirements.teamPower);
    SetText(m_RequiredPower, NumberFormatting::Format(requirements.requiredPower));
    if (m_RequiredPower)
        m_RequiredPower->SetColor(state == PowerState::Recommended ? KelvoColors::azure()
                                  : state == PowerState::Enough    ? KelvoColors::orangeRecommended()
                                                                   : KelvoColors::redRecommended());
    SetSprite(m_PowerMark, state == PowerState::Recommended ? kReqYes
                           : state == PowerState::Enough    ? kReqWarning
                                                            : kReqNo);
    // These three conditions exclude each other and leave no case out. Any team but the
    // auto-filled one gets the auto-fill button; the auto-filled one gets the best-team part if it
    // is strong enough and the upgrade button if not.
    SetActive(m_BestTeamPart, requirements.autoFilled && m_HasEnoughPower);
    SetActive(m_AutoFillButton, !requirements.autoFilled);
    SetActive(m_UpgradeButton, requirements.autoFilled && !m_HasEnoughPower);
}

void ZoneRequirementsGui::ShowTeam(const ZoneTeamSlots::Shown& shown, const Team& team, const Team& autoFill,
                                   std::string markIcon, int32_t requiredPower, float recommendedMultiplier) {
    ShowPower(shown.power, shown.bonus, shown.flashed);
    // An empty slot is a null reference, so a team of slots without a hero counts as unfilled. The
    // requirements are judged on power plus bonus from the start, however far the label has
    // counted.
    ShowRequirements({.anySlotFilled = std::any_of(team.begin(), team.end(),
                                                   [](const auto& hero) { return static_cast<bool>(hero); }),
                      .markIcon = std::move(markIcon),
                      .teamPower = shown.power + shown.bonus,
                      .requiredPower = requiredPower,
                      .recommendedMultiplier = recommendedMultiplier,
                      .autoFilled = ZoneTeamSlots::IsAutoFill(team, autoFill)});
}

void ZoneRequirementsGui::OnUpgradeClicked() {
    // The team is asked for at the click, so changes made since Connect are included; without a
    // supplier it is an empty team.
    const Team team = m_Team ? m_Team() : Team{};
    if (m_ScreenCache) m_ScreenCache->SetHighlightHeroes(&team);
    if (m_DialogCache) m_DialogCache->HideAllUnImportantDialogues();
    if (m_Menu) m_Menu->ShowScreenNamed("Kelvo::HeroSelectScreen");
}

void ZoneRequirementsGui::OnDestroy() {
    StopCounting();
    if (m_AutoFillButton) m_AutoFillButton->onClick.RemoveAll(this);
    if (m_UpgradeButton) m_UpgradeButton->onClick.RemoveAll(this);
}

}  // namespace Kelvo
