/*
 * Shows the countdown of one super sale by handing its end time to a shared countdown helper,
 * forced once on Initialize and unforced on each later update.
 */
#include "game/menu/widgets/sales/SuperSaleTimerGui.h"

#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/sales/Sale.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(SuperSaleTimerGui);

void SuperSaleTimerGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                  Engine::Optional<Engine::Ref<PlayerManager>> playerManager) {
    m_Localization = std::move(localization.value);
    m_PlayerManager = std::move(playerManager.value);
}

void SuperSaleTimerGui::Initialize(const Sales::Sale& data) {
    m_EndTimeStamp = data.endTimestamp();
    // A new sale may fall on the step already drawn, so the first text is written regardless.
    Draw(true);
}

void SuperSaleTimerGui::Update() {
    // The end time is zero until Initialize, so nothing is drawn before a sale is given.
    if (m_EndTimeStamp > 0) Draw(false);
}

void SuperSaleTimerGui::Draw(bool force) {
    m_Countdown.Draw(m_TimeText.get(), "ID_SuperSalesEndsInX", m_EndTimeStamp, m_Localization.get(),
                     m_PlayerManager.get(), force);
}

}  // namespace Kelvo
