/*
 * Returns a copy of a colour with its alpha replaced, leaving the caller's colour as it was.
 */
#pragma once
#include "engine/core/Math.h"

namespace Tarnwick::Core {

/// Colour edits.
class ColorEx {
public:
    static Engine::Color ReplaceA(Engine::Color lhs, float val) {
        lhs.a = val;
        return lhs;
    }
};

}  // namespace Tarnwick::Core
