/*
 * Switches a row of buttons between two layouts, with and without the watch button, using sizes
 * filled in through the described fields.
 */
#include "game/menu/widgets/BuyOrWatchRow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Kelvo {

KELVO_REGISTER(BuyOrWatchRow);

void BuyOrWatchRow::Describe(Engine::Type<BuyOrWatchRow>& type) {
    type.Name("Kelvo::BuyOrWatchRow")
        .Base<Engine::Component>()
        .Field("m_Buy", &BuyOrWatchRow::m_Buy)
        .Field("m_Watch", &BuyOrWatchRow::m_Watch)
        .Field("m_AloneWidth", &BuyOrWatchRow::m_AloneWidth)
        .Field("m_WithWatchWidth", &BuyOrWatchRow::m_WithWatchWidth)
        .Field("m_BuyWithWatchWidth", &BuyOrWatchRow::m_BuyWithWatchWidth)
        .Field("m_BuyXWithWatch", &BuyOrWatchRow::m_BuyXWithWatch);
}

// Writes absolute widths and positions, so it can be called repeatedly and in either direction.
// Heights and the vertical position are read back and kept. Alone, the row and the buy button
// share m_AloneWidth and the button's x is 0.
void BuyOrWatchRow::Lay(bool withWatch) {
    if (const auto row = GetComponent<Engine::RectTransform>())
        row->SetSizeDelta({withWatch ? m_WithWatchWidth : m_AloneWidth, row->sizeDelta().y});
    if (m_Buy) {
        m_Buy->SetSizeDelta({withWatch ? m_BuyWithWatchWidth : m_AloneWidth, m_Buy->sizeDelta().y});
        m_Buy->SetAnchoredPosition({withWatch ? m_BuyXWithWatch : 0, m_Buy->anchoredPosition().y});
    }
    if (m_Watch) m_Watch->SetActive(withWatch);
}

}  // namespace Kelvo
