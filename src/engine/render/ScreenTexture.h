#pragma once
#include "engine/core/Ref.h"

namespace Engine {

class Texture;
class Window;

/// The picture on the screen as a texture on the GPU, in RGB, for a window that shows a picture of the screen it
/// came from (a raw image shows it upright as it is). Read it once the frame is drawn, at the end of a frame
/// that drew: before the window shows the frame, what the window holds is that frame.
class ScreenTexture {
public:
    /// The window whose frames are read; none before a window opens and after it closes.
    static void SetWindow(Ref<Window> window);
    /// A new texture of the window's last drawn frame; empty, with an error line, without a window.
    static Ref<Texture> Read();
};

}  // namespace Engine
