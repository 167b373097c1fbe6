#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Kelvo {

class ItemStatistic;

/// One statistic of the item detail dialog: its name and value, and the gain of the next level on a green tag.
class ItemStatRecordGui : public Engine::Component {
public:
    static void Describe(Engine::Type<ItemStatRecordGui>& type);

    static constexpr float kBigHeight = 93, kSmallHeight = 63;

    void Initialize(bool isMaxUpgraded, const ItemStatistic& statistic, bool isBigLook);
    void Animate(float dur);
    void HideAnimation();

private:
    void OnDestroy() override { HideAnimation(); }

    Engine::Ref<Engine::RectTransform> m_StatRectTransform;
    Engine::Ref<Engine::Text> m_StatName;
    Engine::Ref<Engine::Text> m_StatValue;
    Engine::Ref<Engine::Text> m_UpgradeValue;
    Engine::Ref<Engine::GameObject> m_UpgradePart;
    Engine::Ref<Engine::Image> m_UpgradeBackground;
    Engine::Ref<Engine::GameObject> m_MaxPart;
    Engine::Ref<Engine::Image> m_Flash;
    std::vector<Engine::Tween> m_TweenList;
};

}  // namespace Kelvo
