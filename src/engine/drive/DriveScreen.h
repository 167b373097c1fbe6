#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/drive/Scenario.h"

namespace Engine {

class GameObject;

/// Something a finder saw on screen: where to touch it, in window pixels from the bottom left, and the object
/// that shows it with its path ("Canvas/Dialog/Ok/Label") for messages.
struct DriveMatch {
    Vector2 pixel{0};
    std::string path;
    Ref<GameObject> object;
};

/// What the topmost touch target at a point is.
struct DriveHit {
    std::string path;
    bool interactable = true;
    Ref<GameObject> object;
    /// A widget that answers touches (a button, a toggle), not only a picture that stops them.
    bool widget = false;
    /// Why a touch here would not reach the object though nothing is drawn over it (the game holds its input back
    /// for a while); empty when it would.
    std::string heldBack;
};

/// The windows and texts a player can see now, for waits and failure reports.
struct DriveScreenSummary {
    std::vector<std::string> windows;
    std::vector<std::string> texts;
};

/// Feeds the game the touches, keys and typing of a script, as a player's fingers would.
class DriveInput : public Object {
public:
    virtual void Press(Vector2 pixel) = 0;
    virtual void Move(Vector2 pixel) = 0;
    virtual void Release(Vector2 pixel) = 0;
    virtual void Back() = 0;
    virtual void Type(const std::string& text) = 0;
};

/// What the driver knows of the screen, from the features that draw it: finders that look a target up by a
/// visible text, a window class or `Window.field`; the hit test that says what a touch would land on; and the
/// input a script feeds. Each feature registers its own finder, so a window class becomes findable when the
/// feature that shows windows arrives.
class DriveScreen {
public:
    /// Every object on screen that shows a target, topmost first where the finder can tell.
    using Finder = std::function<std::vector<DriveMatch>(const ScenarioWord& target)>;
    using Lister = std::function<void(DriveScreenSummary& summary)>;
    using HitTest = std::function<std::optional<DriveHit>(Vector2 pixel)>;
    /// Why a touch on what the hit test found would not reach it, where a later layer decides what takes a touch;
    /// empty when it would.
    using TouchGate = std::function<std::string(const DriveHit& hit)>;

    /// Adds or replaces a finder by name.
    static void AddFinder(const std::string& name, Finder find, Lister list);
    static void SetHitTest(HitTest hitTest);
    /// Adds or replaces a gate by name; every hit passes each gate, and the first reason holds it back.
    static void AddTouchGate(const std::string& name, TouchGate gate);
    static void SetInput(Ref<DriveInput> input);
    /// Drops every finder, gate, the hit test and the input, for tests.
    static void Reset();
    /// Adds the finders and gates that later layers registered statically (the windows of a GUI framework).
    static void InstallRegistered();

    /// What shows a target: of all the finders' matches, the first that a touch would reach, else the first;
    /// nothing when no finder sees it. Two buttons may read "PLAY" while a dialog covers one.
    static std::optional<DriveMatch> Find(const ScenarioWord& target);
    /// The topmost target under a point, with the gates' word on it; nothing there, or no hit test, gives none.
    static std::optional<DriveHit> HitAt(Vector2 pixel);
    static bool hasHitTest();
    /// The input, or none when no feature feeds it yet.
    static Ref<DriveInput> input();
    static DriveScreenSummary Summary();
    /// True when a touch on `hit` reaches what `match` found: the same object, or one holding the other. Objects
    /// are compared where both sides name one, since two scenes may hold the same path; else the paths.
    static bool Reaches(const DriveHit& hit, const DriveMatch& match);
};

/// Registers a finder from a layer the engine does not know, at static initialisation; the driver installs
/// every registered one when it starts.
struct DriveFinderRegistration {
    DriveFinderRegistration(std::string name, DriveScreen::Finder find, DriveScreen::Lister list);
};

/// Registers a touch gate from a layer the engine does not know, at static initialisation, as a finder's
/// registration does.
struct DriveTouchGateRegistration {
    DriveTouchGateRegistration(std::string name, DriveScreen::TouchGate gate);
};

}  // namespace Engine
