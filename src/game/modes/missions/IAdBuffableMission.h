#pragma once
#include "game/start/ads/BuffType.h"

namespace Kelvo {

/// A mission that can start with the bonus of a mission-buff ad; its feature sets the buff when the player starts
/// it after a paid-out ad.
class IAdBuffableMission {
public:
    virtual ~IAdBuffableMission() = default;
    virtual BuffType adBuff() const = 0;
    virtual void adBuff(BuffType buff) = 0;
};

}  // namespace Kelvo
