/*
 * Adds a scenario step that fails unless the guide's bubble is showing and stands clear of a named
 * target. Both rectangles are reduced to upright boxes in world space and tested for overlap, and
 * each way to fail throws a `DriveFailure` with its own message.
 */
#include <algorithm>
#include <array>
#include <string>

#include "engine/drive/DriveScreen.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/tutorial/overlays/TutorialOverlay.h"

// The scenario step that reads where the guide speaks:
//   guide clear of TARGET     the guide's bubble is shown and covers no part of what shows the target ("text",
//                             a window class or Window.field)
namespace Kelvo {

namespace {

using Engine::DriveFailure;

// Upright box in world coordinates, with left <= right and bottom <= top when made by `BoxOf`.
struct Box {
    float left, bottom, right, top;
};

// Takes the extremes of all four corners rather than trusting their order, so a turned or mirrored
// rectangle still gets a box that encloses it.
Box BoxOf(const Engine::RectTransform& rect) {
    const std::array<Engine::Vector3, 4> corners = rect.GetWorldCorners();
    Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const auto& corner : corners) {
        box.left = std::min(box.left, corner.x);
        box.right = std::max(box.right, corner.x);
        box.bottom = std::min(box.bottom, corner.y);
        box.top = std::max(box.top, corner.y);
    }
    return box;
}

bool Overlap(const Box& a, const Box& b) {
    // The comparisons are strict, so boxes that only touch do not overlap: one ending at x 100 is
    // clear of one starting at x 100.
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

void GuideStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    if (step.words.size() != 3 || step.Word(0).text != "clear" || step.Word(1).text != "of")
        throw DriveFailure("guide takes: guide clear of TARGET");
    session.Frame();
    const auto guide = Engine::DriveSteps::FromLoadedScenes<TutorialOverlay>();
    // A hidden guide fails the step instead of passing as clear of everything.
    if (!guide || !guide->isOverlayShown() || !guide->bubble()) throw DriveFailure("guide: the guide says nothing now");
    const auto match = Engine::DriveScreen::Find(step.Word(2));
    if (!match || !match->object) throw DriveFailure("guide: nothing on screen shows " + step.Word(2).text);
    const auto target = match->object->GetComponent<Engine::RectTransform>();
    if (!target) throw DriveFailure("guide: " + step.Word(2).text + " has no rectangle");
    if (Overlap(BoxOf(*guide->bubble()), BoxOf(*target)))
        throw DriveFailure("guide: its bubble covers " + step.Word(2).text);
}

// Constructed before `main` or on loading, which makes the step known by its word without a call
// from elsewhere.
const Engine::DriveStepRegistration g_Step{"guide", "guide clear of TARGET", GuideStep};

}  // namespace

}  // namespace Kelvo
