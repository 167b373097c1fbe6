#include "game/menu/shop/crates/CrateRecord.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/crates/CrateData.h"
#include "game/liveops/crates/CratesData.h"
#include "game/liveops/sales/Sale.h"
#include "game/menu/presets/CrateTypePreset.h"
#include "game/menu/shop/crates/CrateOpenButton.h"

namespace Kelvo {

KELVO_REGISTER(CrateRecord);

void CrateRecord::Initialize(Engine::Ref<CrateData> crate, Engine::Ref<Sales::Sale> heroCrateSale, Actions actions) {
    m_CrateData = std::move(crate);
    m_Actions = std::move(actions);
    if (!m_CrateData) return;
    m_CrateSale = m_CrateData->type() == CratesData::HERO_CRATE ? std::move(heroCrateSale) : nullptr;
    if (m_Badge) m_Badge->SetActive(m_CrateData->hasNotification());
    if (const auto& preset = m_CrateData->crateType()) {
        if (m_Title && m_Localization) m_Title->SetText(m_Localization->Localize(preset->localizationId));
        if (m_Picture) m_Picture->SetSprite(preset->iconSpriteName);
    }
    UpdateCountdown(true);
    if (m_OpenOneCrateButton) m_OpenOneCrateButton->Initialize(*m_CrateData, 1, false, m_CrateSale);
    if (m_OpenMultipleCratesButton) {
        m_OpenMultipleCratesButton->gameObject().SetActive(m_CrateData->hasMultipleConfigRows());
        if (m_CrateData->hasMultipleConfigRows())
            m_OpenMultipleCratesButton->Initialize(*m_CrateData, 2, false, m_CrateSale);
    }
    Connect();
}

void CrateRecord::UpdateCountdown(bool forced) {
    if (!m_CrateData) return;
    const bool free = m_CrateData->hasFreeCrate();
    const int64_t seconds = free ? std::max<int64_t>(0, m_CrateData->timeTillNextCrate()) : -1;
    if (!forced && seconds == m_RemainingSeconds) return;
    m_RemainingSeconds = seconds;
    if (m_OneButtonPart) m_OneButtonPart->SetActive(free && seconds == 0);
    if (m_TwoButtonsPart) m_TwoButtonsPart->SetActive(!free || seconds > 0);
    if (!m_TimeAndHintText || !m_Localization) return;
    std::string text;
    if (free) {
        text = seconds == 0
                   ? m_Localization->Localize("ID_FreeCrateIsReadyToOpen")
                   : m_Localization->LocalizeFormat(
                         "ID_NextFreeCrateInX",
                         {Tarnwick::Core::NumberFormatting::FormatTime(static_cast<int>(seconds), *m_Localization)});
    } else if (m_CrateData->hasBonusReward() && m_CrateData->serverDataForBonus()) {
        const auto& bonus = *m_CrateData->serverDataForBonus();
        text = m_Localization->LocalizeFormat("ID_OpenXMoreForBonusReward",
                                              {std::max(0, bonus.bonusRequired - bonus.bonusProgress)});
    }
    m_TimeAndHintText->SetText(text);
}

void CrateRecord::Connect() {
    if (m_ConnectedButtons) return;
    m_ConnectedButtons = true;
    if (m_Button) m_Button->onClick.Add(this, &CrateRecord::OnInfo);
    if (m_FreeOpenButton) m_FreeOpenButton->onClick.Add(this, &CrateRecord::OnFree);
    if (m_OpenOneCrateButton && m_OpenOneCrateButton->button())
        m_OpenOneCrateButton->button()->onClick.Add(this, &CrateRecord::OnBuyOne);
    if (m_OpenMultipleCratesButton && m_OpenMultipleCratesButton->button())
        m_OpenMultipleCratesButton->button()->onClick.Add(this, &CrateRecord::OnBuyMultiple);
}

void CrateRecord::BeforeHide() {
    if (m_ConnectedButtons) {
        for (const auto& button : {m_Button, m_FreeOpenButton})
            if (button) button->onClick.RemoveAll(this);
        for (const auto& crateButton : {m_OpenOneCrateButton, m_OpenMultipleCratesButton})
            if (crateButton && crateButton->button()) crateButton->button()->onClick.RemoveAll(this);
        m_ConnectedButtons = false;
    }
    m_CrateData.Reset();
    m_Actions = {};
    m_RemainingSeconds = -1;
}

void CrateRecord::OnInfo() {
    if (m_CrateData && m_Actions.info) m_Actions.info(*m_CrateData);
}

void CrateRecord::OnFree() {
    if (m_CrateData && m_Actions.free) m_Actions.free(*m_CrateData);
}

void CrateRecord::OnBuyOne() {
    if (m_CrateData && m_Actions.buy) m_Actions.buy(*m_CrateData, 1, m_CrateSale);
}

void CrateRecord::OnBuyMultiple() {
    if (m_CrateData && m_Actions.buy) m_Actions.buy(*m_CrateData, 2, m_CrateSale);
}

Engine::Ref<Engine::RectTransform> CrateRecord::openFreeCrateButtonRectTransform() const {
    return m_FreeOpenButton ? Engine::RectTransform::Of(m_FreeOpenButton->gameObject()) : nullptr;
}

}  // namespace Kelvo
