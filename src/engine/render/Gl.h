#pragma once
#include <GLES3/gl3.h>

#include <string_view>

namespace Engine {

/// The few checks every GL call site shares.
class Gl {
public:
    /// Drains GL's error flags; logs one error line naming `where` when there were any. True when clean.
    static bool Check(std::string_view where);
    /// Clears error flags left by someone else, so that the next check blames the right call.
    static void ClearErrors();
};

}  // namespace Engine
