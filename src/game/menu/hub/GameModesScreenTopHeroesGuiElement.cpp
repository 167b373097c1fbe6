/*
 * Places the picture once per enabling, by asking the section manager whether it has features to
 * show; a list that changes later counts at the next enabling.
 */
#include "game/menu/hub/GameModesScreenTopHeroesGuiElement.h"

#include "game/menu/features/section/FeatureSectionManager.h"

namespace Kelvo {

KELVO_REGISTER(GameModesScreenTopHeroesGuiElement);

void GameModesScreenTopHeroesGuiElement::Construct(
    Engine::Optional<Engine::Ref<FeatureSectionManager>> featureSectionManager) {
    m_FeatureSectionManager = std::move(featureSectionManager.value);
}

void GameModesScreenTopHeroesGuiElement::OnEnable() {
    if (!m_ImageRectTransform) return;
    // No manager or an empty list gives y = -468, a filled list -362.
    const bool hasFeatures = m_FeatureSectionManager && !m_FeatureSectionManager->FeaturesToShow().empty();
    const float y = hasFeatures ? kPositionWithFeatures : kPositionWithoutFeatures;
    m_ImageRectTransform->SetAnchoredPosition({m_ImageRectTransform->anchoredPosition().x, y});
}

}  // namespace Kelvo
