#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class EventRewardCardsGui;
namespace RegularEvents {
class RegularEvent;
class RegularEventRank;
}  // namespace RegularEvents

/// One rank band in the rank list: its icon and name in its look, its rewards, and, on the band the player holds
/// now, a highlight and once the event is over "you finished here". Better bands than the player's stay bright,
/// worse ones fade.
class EventRankRewardRecordGui : public Engine::Component {
public:
    static void Describe(Engine::Type<EventRankRewardRecordGui>& type);
    void Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization) {
        m_Localization = std::move(localization);
    }

    void Initialize(const RegularEvents::RegularEventRank& rank, const RegularEvents::RegularEvent& event,
                    const RegularEvents::RegularEventRank* current);
    void BeforeHide();

    /// The record's opacity: 0.8 for a better band than `referenceIndex`, 1 for it, 0.3 for a worse one.
    static float AlphaOf(int32_t rankIndex, int32_t referenceIndex, bool hasCurrent);

private:
    /// An alliance member below the event's threshold reads on the band held now that it pays nothing.
    void ShowLowContribution(const RegularEvents::RegularEvent& event, bool isCurrent);

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::GameObject> m_Highlight;
    Engine::Ref<Engine::GameObject> m_PurpleHighlight;
    Engine::Ref<Engine::Image> m_Border;
    Engine::Ref<Engine::Image> m_RankIcon;
    Engine::Ref<Engine::Text> m_RankText;
    Engine::Ref<Engine::Text> m_FinishedHereText;
    Engine::Ref<Engine::Text> m_LowContributionText;
    Engine::Ref<EventRewardCardsGui> m_Rewards;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
};

}  // namespace Kelvo
