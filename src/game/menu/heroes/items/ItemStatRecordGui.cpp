/*
 * Fills one row of an item's statistics and plays a short highlight over it. Initialize chooses
 * the texts, the height and which of the maximum and upgrade parts show, while Animate and
 * HideAnimation share m_TweenList: the first adds its tweens, the second kills those still active
 * and puts the flash back to rest. HideAnimation also runs when the component is destroyed, so the
 * tweens do not outlive the row.
 */
#include "game/menu/heroes/items/ItemStatRecordGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/items/ItemStatistic.h"

namespace Kelvo {

KELVO_REGISTER(ItemStatRecordGui);

void ItemStatRecordGui::Describe(Engine::Type<ItemStatRecordGui>& type) {
    type.Name("Kelvo::ItemStatRecordGui")
        .Base<Engine::Component>()
        .Field("m_StatRectTransform", &ItemStatRecordGui::m_StatRectTransform)
        .Field("m_StatName", &ItemStatRecordGui::m_StatName)
        .Field("m_StatValue", &ItemStatRecordGui::m_StatValue)
        .Field("m_UpgradeValue", &ItemStatRecordGui::m_UpgradeValue)
        .Field("m_UpgradePart", &ItemStatRecordGui::m_UpgradePart)
        .Field("m_UpgradeBackground", &ItemStatRecordGui::m_UpgradeBackground)
        .Field("m_MaxPart", &ItemStatRecordGui::m_MaxPart)
        .Field("m_Flash", &ItemStatRecordGui::m_Flash);
}

void ItemStatRecordGui::Initialize(bool isMaxUpgraded, const ItemStatistic& statistic, bool isBigLook) {
    // A fully upgraded item gets the dark background and no upgrade part, even if its statistic
    // still lists an increase.
    const bool showIncrease = !isMaxUpgraded && statistic.hasIncrease();
    gameObject().SetActive(true);
    if (m_StatRectTransform) {
        const float height = isBigLook ? kBigHeight : kSmallHeight;
        // Only the height changes, to 93 or 63; the width the layout gave is kept.
        m_StatRectTransform->SetSizeDelta({m_StatRectTransform->sizeDelta().x, height});
    }
    if (m_StatName) m_StatName->SetText(statistic.localizedName());
    if (m_StatValue) m_StatValue->SetText(statistic.value());
    if (m_MaxPart) m_MaxPart->SetActive(isMaxUpgraded);
    if (m_UpgradePart) m_UpgradePart->SetActive(showIncrease);
    if (m_UpgradeBackground)
        m_UpgradeBackground->SetColor(showIncrease ? KelvoColors::greenUpgrade() : KelvoColors::black32());
    if (showIncrease && m_UpgradeValue) m_UpgradeValue->SetText(statistic.increase());
}

void ItemStatRecordGui::Animate(float dur) {
    if (!m_Flash) return;
    // An earlier run leaves the flash faded and 1.1 times as large, so each run first sets its own
    // start.
    m_Flash->SetColor(KelvoColors::white());
    m_Flash->transform().SetLocalScale({1, 1, 1});
    m_TweenList.push_back(Engine::UiTweens::Fade(*m_Flash, 0, dur).SetUpdate(true));
    m_TweenList.push_back(Engine::UiTweens::ScaleTo(m_Flash->transform(), {1.1f, 1.1f, 1}, dur).SetUpdate(true));
}

void ItemStatRecordGui::HideAnimation() {
    for (auto& tween : m_TweenList)
        if (tween.IsActive()) tween.Kill();
    m_TweenList.clear();
    if (!m_Flash) return;
    // The tweens are gone by now, so none can write over this resting pose.
    m_Flash->SetColor(KelvoColors::transparent());
    m_Flash->transform().SetLocalScale({1, 1, 1});
}

}  // namespace Kelvo
