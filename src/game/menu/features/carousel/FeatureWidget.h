#pragma once
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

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
class FeatureIndicatorGui;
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

    static constexpr float m_SwitchTime = 4.0f;
    static constexpr float kIndicatorWidth = 48;
    static constexpr float kIndicatorMargin = 70;

    void Initialize();
    /// Shows card i without moving the stepping position.
    void ShowFeature(int index);
    void NextFeature();
    void PreviousFeature();
    void OnSwipe(Engine::Vector2 direction);
    bool hasFeatures() const { return !m_Features.empty(); }
    const std::vector<Engine::Ref<FeatureWidgetRecord>>& cards() const { return m_GuiFeatures; }
    int currentIndex() const { return m_CurrentIndex; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnNumberOfFeaturesChanged();
    void InitializeIndicators(int count);
    void FillCards();
    void ReuseCards();
    void ReturnCards(std::vector<Engine::Ref<FeatureWidgetRecord>>& cards);
    static const std::type_info& CardClassFor(const FeatureData& data);
    std::vector<Engine::Ref<FeatureData>> FeaturesToShow() const;
    Engine::Ref<FeatureWidgetRecord> RentCard(const FeatureData& data);
    void SetUpRecord(FeatureWidgetRecord& record, const Engine::Ref<FeatureData>& data);
    void ConnectSwipe(bool connect);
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
    std::vector<Engine::Ref<FeatureIndicatorGui>> m_FeatureIndicators;
    int m_CurrentIndex = 0;
    bool m_ConnectedSwipe = false;
    bool m_ConnectedEvents = false;
    bool m_RunningSwitching = false;
    float m_Time = 0;
};

}  // namespace Kelvo
