#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Kelvo {

class DatabaseReward;

/// A counted objective with a target, progress, a claimed flag and rewards, whichever record it lives in.
class IObjectiveData {
public:
    virtual ~IObjectiveData() = default;
    virtual int32_t targetX() const = 0;
    virtual const std::string& targetY() const = 0;
    virtual bool claimed() const = 0;
    virtual void SetClaimed(bool value) = 0;
    virtual int32_t current() const = 0;
    virtual void SetCurrent(int32_t value) = 0;
    virtual const std::vector<Engine::Ref<DatabaseReward>>& rewards() const = 0;
};

}  // namespace Kelvo
