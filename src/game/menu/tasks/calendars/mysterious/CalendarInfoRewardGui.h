#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Kelvo {

class GameReward;
class RewardCardGui;

/// A reward tile of the mysterious calendar's info dialog: the reward's card, without day, rarity or claim marks.
/// A tap explains the reward as a calendar day's card does.
class CalendarInfoRewardGui : public Engine::Component {
public:
    static void Describe(Engine::Type<CalendarInfoRewardGui>& type);

    void Initialize(const Engine::Ref<GameReward>& reward);
    void BeforeHide();

private:
    Engine::Ref<RewardCardGui> m_Card;
};

}  // namespace Kelvo
