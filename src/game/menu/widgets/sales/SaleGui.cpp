/*
 * Fills a sale badge and keeps it alive while it is shown. Initialize writes the icon, the
 * percentage and the first countdown text from the sale, and keeps just the end time. Update then
 * follows the sale controller found among the parents for pulse and sweep, and redraws the
 * countdown on its own account.
 */
#include "game/menu/widgets/sales/SaleGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/sales/Sale.h"
#include "game/menu/widgets/sweep/SaleEffectGuiController.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(SaleGui);

void SaleGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                        Engine::Optional<Engine::Ref<PlayerManager>> playerManager) {
    m_Localization = std::move(localization.value);
    m_PlayerManager = std::move(playerManager.value);
}

void SaleGui::Start() {
    m_Sweep.Enable(*this, m_EffectImage);
    FindController();
}

// Runs from both Start and Initialize, so the badge looks up its controller again whenever it is
// given a sale.
void SaleGui::FindController() {
    m_Controller = GetComponentInParent<SaleEffectGuiController>();
    m_Sweep.FindController(*this);
}

void SaleGui::ShowWithEndTime(SaleGui* badge, const Sales::Sale* sale, bool shown) {
    if (!badge) return;
    badge->gameObject().SetActive(shown && sale);
    if (shown && sale) badge->Initialize(*sale, true);
}

void SaleGui::Initialize(const Sales::Sale& data, bool showEndTime) {
    // Zero stands for no countdown: it hides the time part here and stops the redraw in Update.
    m_EndTimeStamp = showEndTime ? data.endTimestamp() : 0;
    if (m_SaleIcon) {
        m_SaleIcon->SetSprite(data.isDiscount() ? kDiscountIcon : kBonusIcon);
        // Follows the sprite change, so the icon takes the size of the sprite just set.
        m_SaleIcon->SetNativeSize();
    }
    if (m_Text && m_Localization) {
        // The modifier is a factor around 1: a discount of 0.7 gives 0.3, shown as 30 percent, and
        // a bonus of 1.25 gives 0.25, shown as 25 percent.
        const float percent = data.isDiscount() ? 1 - data.modifier() : data.modifier() - 1;
        m_Text->SetText(m_Localization->LocalizeFormat(data.isDiscount() ? "ID_XSale" : "ID_XBonus",
                                                       {Tarnwick::Core::NumberFormatting::FormatPercent(percent)}));
    }
    if (m_TimePart) m_TimePart->SetActive(m_EndTimeStamp > 0);
    // Forced, because the countdown may still remember the same step from an earlier sale and
    // would otherwise keep the old text.
    if (m_EndTimeStamp > 0)
        m_Countdown.Draw(m_TimeText.get(), "ID_SalesEndsInX", m_EndTimeStamp, m_Localization.get(),
                         m_PlayerManager.get(), true);
    FindController();
}

void SaleGui::Update() {
    // Without an enabled controller the icon keeps its last scale and the sweep is not advanced;
    // the countdown below still runs.
    if (m_Controller && m_Controller->isEnabled()) {
        if (m_SaleIcon) {
            const float s = m_Controller->scale();
            m_SaleIcon->transform().SetLocalScale({s, s, 1});
        }
        if (m_RectTransform) m_Sweep.Update(*m_RectTransform, m_Left, m_Right, m_Offset);
    }
    if (m_EndTimeStamp > 0)
        m_Countdown.Draw(m_TimeText.get(), "ID_SalesEndsInX", m_EndTimeStamp, m_Localization.get(),
                         m_PlayerManager.get(), false);
}

}  // namespace Kelvo
