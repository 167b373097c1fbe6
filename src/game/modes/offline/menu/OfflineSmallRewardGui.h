#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace Engine {
class Text;
}

namespace Kelvo {

class GameReward;

/// The reward cell of the offline mission dialog: the amount, or the range it may come to.
class OfflineSmallRewardGui : public Engine::Component {
public:
    static void Describe(Engine::Type<OfflineSmallRewardGui>& type) {
        type.Name("Kelvo::OfflineSmallRewardGui")
            .Base<Engine::Component>()
            .Field("m_AmountText", &OfflineSmallRewardGui::m_AmountText);
    }
    void Initialize(const Engine::Ref<GameReward>& reward);
    void BeforeHide() {}
    /// The minimum, or "minimum - maximum" when they differ.
    static std::string RangeText(const GameReward& reward);

private:
    Engine::Ref<Engine::Text> m_AmountText;
};

}  // namespace Kelvo
