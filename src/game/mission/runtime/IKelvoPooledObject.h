#pragma once
#include "framework/core/pools/ObjectPool.h"

namespace Kelvo {

/// A pooled object that wants to know when it leaves its pool and when it goes back.
class IKelvoPooledObject : public Tarnwick::Core::IPooledObject {
public:
    /// After the rent has taken and activated it, before the renter receives it.
    virtual void OnRented() = 0;
    /// Before it goes back, while it is still active.
    virtual void OnReturned() = 0;
};

}  // namespace Kelvo
