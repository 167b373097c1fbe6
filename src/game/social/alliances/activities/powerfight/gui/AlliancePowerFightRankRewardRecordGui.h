#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class EventRewardCardsGui;

namespace Alliances {
class AlliancePowerFightManager;
class PowerFightRank;
}  // namespace Alliances

/// One rank of the power-fight group in the rank rewards list: its icon and name, its rewards, and for the rank
/// the alliance holds now a highlight, "your alliance is here" and, with too few points of the member's own, a
/// warning. Better ranks are drawn fainter, worse ranks fainter still.
class AlliancePowerFightRankRewardRecordGui : public Engine::Component {
public:
    static void Describe(Engine::Type<AlliancePowerFightRankRewardRecordGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> manager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
        m_Manager = std::move(manager.value);
        m_Localization = std::move(localization.value);
    }

    /// `current` is the rank the alliance holds now; none when no rank is known for its place.
    void Initialize(const Engine::Ref<Alliances::PowerFightRank>& rank,
                    const Engine::Ref<Alliances::PowerFightRank>& current);
    void BeforeHide();

private:
    void OnDestroy() override { BeforeHide(); }

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::Image> m_Highlight;
    Engine::Ref<Engine::GameObject> m_PurpleHighlight;
    Engine::Ref<Engine::Image> m_Border;
    Engine::Ref<Engine::Image> m_RankIcon;
    Engine::Ref<Engine::Text> m_RankText;
    Engine::Ref<Engine::GameObject> m_AllianceIsHere;
    Engine::Ref<Engine::GameObject> m_LowContribution;
    Engine::Ref<EventRewardCardsGui> m_Rewards;

    Engine::Ref<Alliances::AlliancePowerFightManager> m_Manager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
};

}  // namespace Kelvo
