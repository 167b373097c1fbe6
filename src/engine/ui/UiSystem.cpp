/*
 * Adds pointer handling to the frame's Input phase and turns touches and the mouse into samples
 * for the current event system. `Install` and `Uninstall` share the step's id, where 0 means not
 * installed.
 */
#include "engine/ui/UiSystem.h"

#include <vector>

#include "engine/core/Frame.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {

namespace {
int& InputStep() {
    static int id = 0;
    return id;
}
}  // namespace

void UiSystem::Install() {
    // The check keeps a repeated `Install` from adding a second step, which would process the same
    // input twice a frame.
    if (!InputStep()) InputStep() = Frame::Add(FramePhase::Input, [] { ProcessInput(); }, 100);
    LayoutRebuilder::Install();
}

void UiSystem::Uninstall() {
    if (InputStep()) Frame::Remove(InputStep());
    InputStep() = 0;
}

void UiSystem::ProcessInput() {
    EventSystem* events = EventSystem::current();
    if (!events) return;
    // Static so that its storage is reused from frame to frame.
    static std::vector<PointerSample> samples;
    samples.clear();
    for (const Touch& touch : InputSystem::touches())
        samples.push_back(
            {touch.fingerId, touch.position, touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled});
    // A mouse that is not held still hovers, as finger 0.
    if (samples.empty() && !InputSystem::mouseHeld()) samples.push_back({0, InputSystem::mousePosition(), false});
    events->Process(samples, InputSystem::scrollDelta());
}

}  // namespace Engine
