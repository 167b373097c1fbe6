#pragma once
#include <typeinfo>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/menu/hub/PagedStrip.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIModule;
class GUISwipeDetection;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class FeatureData;
class FeatureSectionManager;
class FeatureWidgetRecord;

/// The hub's feature carousel: one card per feature the feature section offers, a row of page dots under it, a step
/// every 4 seconds, and sideways swipes or a dot to move. With nothing to offer it hides.
class FeatureWidget : public Engine::Component {
public:
    static void Describe(Engine::Type<FeatureWidget>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<FeatureSectionManager>> featureSectionManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule);

    void Initialize();
    /// Shows card i without moving the stepping position.
    void ShowFeature(int index);
    bool hasFeatures() const { return !m_Features.empty(); }
    const std::vector<Engine::Ref<FeatureWidgetRecord>>& cards() const { return m_GuiFeatures; }
    int currentIndex() const { return m_Strip.current(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnNumberOfFeaturesChanged();
    void FillCards();
    void ReuseCards();
    void ReturnCards(std::vector<Engine::Ref<FeatureWidgetRecord>>& cards);
    static const std::type_info& CardClassFor(const FeatureData& data);
    std::vector<Engine::Ref<FeatureData>> FeaturesToShow() const;
    Engine::Ref<FeatureWidgetRecord> RentCard(const FeatureData& data);
    void SetUpRecord(FeatureWidgetRecord& record, const Engine::Ref<FeatureData>& data);
    void ConnectEvents(bool connect);

    Engine::Ref<Engine::GameObject> m_LookPart;
    Engine::Ref<Engine::RectTransform> m_FeatureParentRectTransform;
    Engine::Ref<Tarnwick::Core::GUISwipeDetection> m_SwipeDetection;
    Engine::Ref<Engine::RectTransform> m_BottomBackground;
    Engine::Ref<Engine::RectTransform> m_IndicatorsParent;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<FeatureSectionManager> m_FeatureSectionManager;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    std::vector<Engine::Ref<FeatureData>> m_Features;
    std::vector<Engine::Ref<FeatureWidgetRecord>> m_GuiFeatures;
    PagedStrip m_Strip;
    bool m_ConnectedEvents = false;
};

}  // namespace Kelvo
