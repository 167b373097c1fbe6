/*
 * Packs each main loop wait into a `FrameWait` made of its kind, a duration, a condition and the
 * token. Kinds without a duration pass 0, and kinds without a condition pass an empty function.
 */
#include "engine/tasks/Wait.h"

namespace Engine {

using detail::WaitKind;

FrameWait Wait::NextFrame(CancellationToken token) { return {WaitKind::NextFrame, 0, {}, std::move(token)}; }
FrameWait Wait::Seconds(double seconds, CancellationToken token) {
    return {WaitKind::Seconds, seconds, {}, std::move(token)};
}
FrameWait Wait::UnscaledSeconds(double seconds, CancellationToken token) {
    return {WaitKind::UnscaledSeconds, seconds, {}, std::move(token)};
}
FrameWait Wait::RealSeconds(double seconds, CancellationToken token) {
    return {WaitKind::RealSeconds, seconds, {}, std::move(token)};
}
// The condition is kept for later frames, so whatever it captures by reference must live until the
// wait ends.
FrameWait Wait::Until(std::function<bool()> condition, CancellationToken token) {
    return {WaitKind::Until, 0, std::move(condition), std::move(token)};
}
FrameWait Wait::While(std::function<bool()> condition, CancellationToken token) {
    return {WaitKind::While, 0, std::move(condition), std::move(token)};
}
FrameWait Wait::EndOfFrame(CancellationToken token) { return {WaitKind::EndOfFrame, 0, {}, std::move(token)}; }
FrameWait Wait::AfterPhysics(CancellationToken token) { return {WaitKind::AfterPhysics, 0, {}, std::move(token)}; }

// The time runs from the `co_await`, not from this call: the object only stores the seconds until
// it is awaited.
WallClockWait Wait::WallClock(double seconds, CancellationToken token) {
    return WallClockWait(seconds, std::move(token));
}

}  // namespace Engine
