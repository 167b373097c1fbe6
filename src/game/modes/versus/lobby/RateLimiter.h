#pragma once
#include "engine/core/Object.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"

namespace Kelvo::PVP {

/// Lets waiting requests through one at a time, at least `interval` seconds of real time apart, first come first
/// served. A wait cannot be withdrawn: a waiter whose caller gave up still uses its turn.
class RateLimiter : public Engine::Object {
public:
    static void Describe(Engine::Type<RateLimiter>& type) { type.Name("Kelvo::PVP::RateLimiter"); }
    explicit RateLimiter(double interval = 1) : m_Time(interval) {}

    /// Ends, always with true, at the waiter's turn.
    Engine::Task<bool> Wait();

private:
    double m_Time;
    /// The last turn given, in real seconds since start-up; nothing passes before one interval from the start.
    double m_LastTime = 0;
};

}  // namespace Kelvo::PVP
