#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Component;

/// The lists of components that update, one per kind, so that a frame touches only those and inactive objects
/// cost nothing. Also the list of components waiting for `Start`. Removal leaves a hole that the next pass closes,
/// so components may enable, disable and destroy each other while a list runs. It joins the frame's phases itself.
class ComponentUpdates {
public:
    enum Kind : uint8_t { Update, FixedUpdate, LateUpdate };

    static void Add(Component& component);
    static void Remove(Component& component);
    /// Drops one kind for good: the component's class does not override that update.
    static void Drop(Component& component, Kind kind);
    /// The kinds of update a component's class may override: all, until one of its instances shows otherwise.
    static uint8_t KindsOf(const Component& component);
    static void AddPendingStart(Component& component);
    static void RemovePendingStart(Component& component);

    /// Runs `Start` for every component waiting for it, then one kind of update.
    static void Run(Kind kind);
    /// Components in a list: for tests and the benchmark.
    static size_t Count(Kind kind);
    /// Puts the lists into the frame's phases; the frame loop calls it, more calls do nothing.
    static void Install();

private:
    static void RunStarts();
    static void Compact(Kind kind);
};

}  // namespace Engine
