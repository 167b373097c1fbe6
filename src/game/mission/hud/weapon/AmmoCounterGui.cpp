/*
 * Writes the ammunition count and the magazine size as one line of rich text. Initialize
 * subscribes to a WeaponFireSetup; its events then lead through OnAmmoChanged or
 * OnBonusAmmoReceived to UpdateColor and WriteAmmo, in that order, because the text embeds the
 * colour string. m_CurrentAmmo remembers the last count, with -1 for none.
 */
#include "game/mission/hud/weapon/AmmoCounterGui.h"

#include "engine/ui/Text.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/mission/weapons/fire/WeaponFireSetup.h"

namespace Kelvo {

KELVO_REGISTER(AmmoCounterGui);

namespace {
constexpr int32_t kLargestShownMagazine = 1000000;
const char* const kInfinite = "oo";
}  // namespace

void AmmoCounterGui::Describe(Engine::Type<AmmoCounterGui>& type) {
    type.Name("Kelvo::AmmoCounterGui").Base<Engine::Component>().Field("m_Text", &AmmoCounterGui::m_Text);
}

void AmmoCounterGui::Initialize(Engine::Ref<WeaponFireSetup> setup) {
    // Forgetting the old count lets the new setup's first report through, even when both counts
    // are equal.
    m_CurrentAmmo = -1;
    UnhookEvents();
    m_Setup = std::move(setup);
    if (!m_Setup) return;
    m_Setup->AmmoChanged.Add(this, &AmmoCounterGui::OnAmmoChanged);
    m_Setup->BonusAmmoReceived.Add(this, &AmmoCounterGui::OnBonusAmmoReceived);
    // Comes after both subscriptions, so a count raised here finds its handlers.
    m_Setup->ReportAmmo();
}

void AmmoCounterGui::UnhookEvents() {
    if (!m_Setup) return;
    m_Setup->AmmoChanged.Remove(this, &AmmoCounterGui::OnAmmoChanged);
    m_Setup->BonusAmmoReceived.Remove(this, &AmmoCounterGui::OnBonusAmmoReceived);
    // With the setup dropped, a second call returns at once.
    m_Setup = {};
}

AmmoCounterGui::AmmoColor AmmoCounterGui::GetColorType(int32_t count, int32_t magazineSize, int32_t successBonus) {
    // With a magazine of 30 and a bonus of 5, 36 is green, 31 to 35 azure and 30 white.
    if (count > magazineSize + successBonus) return AmmoColor::Green;
    if (count > magazineSize) return AmmoColor::Azure;
    return AmmoColor::White;
}

const std::string& AmmoCounterGui::text() const {
    static const std::string none;
    return m_Text ? m_Text->text() : none;
}

void AmmoCounterGui::OnAmmoChanged(int32_t current, int32_t /*max*/) {
    if (m_Setup->unlimitedAmmo) {
        // Once ammunition is limited again, any real count differs from -1 and replaces the sign.
        m_CurrentAmmo = -1;
        if (m_Text) m_Text->SetText(kInfinite);
        return;
    }
    if (current == m_CurrentAmmo) return;
    m_CurrentAmmo = current;
    UpdateColor();
    WriteAmmo();
}

void AmmoCounterGui::OnBonusAmmoReceived(int32_t currentAmmo, int32_t /*ammoBonus*/) {
    m_CurrentAmmo = currentAmmo;
    UpdateColor();
    WriteAmmo();
}

void AmmoCounterGui::UpdateColor() {
    const AmmoColor type = GetColorType(m_CurrentAmmo, m_Setup->magazineSize, m_Setup->successReloadAmmoBonus);
    if (type == m_AmmoColorType) return;
    m_AmmoColorType = type;
    m_AmmoColor = type == AmmoColor::Green   ? KelvoColors::ammoGreenString()
                  : type == AmmoColor::Azure ? KelvoColors::ammoAzureString()
                                             : KelvoColors::whiteString();
}

void AmmoCounterGui::WriteAmmo() {
    if (!m_Text) return;
    const int32_t magazine = m_Setup->magazineSize;
    // A magazine of 1000000 still shows its digits; 1000001 shows the sign.
    const std::string magazineText = magazine <= kLargestShownMagazine ? std::to_string(magazine) : kInfinite;
    m_Text->SetText("<color=" + m_AmmoColor + ">" + std::to_string(m_CurrentAmmo) + "</color> | " + magazineText);
}

}  // namespace Kelvo
