#pragma once

namespace Engine {

/// What a component tells layouts about the size its object wants, per axis (0 horizontal, 1 vertical). A value
/// below 0 says nothing. Among the components of one object the highest priority that says something wins.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    /// Computes the sizes of one axis; children have been asked first, and for the vertical axis the widths
    /// have already been set.
    virtual void CalculateLayoutInput(int /*axis*/) {}
    virtual float minSize(int axis) const = 0;
    virtual float preferredSize(int axis) const = 0;
    virtual float flexibleSize(int axis) const = 0;
    virtual int layoutPriority() const { return 0; }
};

/// A component that sets rectangles: its children's (layout groups) or its own (size fitters).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayout(int axis) = 0;
    /// Controllers of the object's own rectangle run before those of its children's.
    virtual bool controlsSelf() const { return false; }
};

}  // namespace Engine
