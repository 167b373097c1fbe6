#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Kelvo {

class GameReward;
class GameRewardParsing;
class OperationPackConfigRow;

/// One step of a pack's road as its sheet lays it out: an operation's rewards, or, right after it, its bonus.
class ConfigOperation : public Engine::Object {
public:
    ConfigOperation(Engine::Ref<OperationPackConfigRow> row, bool isBonusReward, const GameRewardParsing& parsing);

    int32_t number() const;
    /// The first reward of the step; none when its list is empty or unreadable.
    const Engine::Ref<GameReward>& topReward() const { return m_TopReward; }
    bool isBonusReward() const { return m_IsBonusReward; }
    /// Whether a sheet's bonus column names rewards at all: shorter than three characters it is an empty list.
    static bool HasBonus(const OperationPackConfigRow& row);

private:
    Engine::Ref<OperationPackConfigRow> m_OperationPackConfigRow;
    Engine::Ref<GameReward> m_TopReward;
    bool m_IsBonusReward = false;
};

}  // namespace Kelvo
