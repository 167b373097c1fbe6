#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/FrameSignature.h"

namespace Engine {

/// Decides, before a frame is drawn, whether its picture can differ from the last one drawn. Each drawing system
/// signs what it is about to draw; a frame whose signature equals the last drawn one's is neither rasterised nor
/// swapped, and the window keeps showing the same picture. A forced frame (the window exposed or resized, a
/// picture asked for) always draws. Main loop only.
class RedrawGate {
public:
    using Signer = std::function<void(FrameSignature&)>;

    /// The gate of the game's window.
    static RedrawGate& Shared();

    /// Off, every frame draws and no signer runs: a run that draws only the pictures it asks for.
    void SetEnabled(bool enabled);
    bool enabled() const { return m_Enabled; }
    /// Signers run in the order added, and may prepare what they sign (upload, lay out) for the draw to use.
    int AddSigner(Signer signer);
    void RemoveSigner(int id);
    /// The next frame draws, whatever it signs.
    void Force() { m_Forced = true; }
    /// Signs this frame; true when it must be drawn, which then counts as the last picture drawn.
    bool Decide();
    /// What the last `Decide` said; true before the first.
    bool drawing() const { return m_Drawing; }
    /// How a frame that was not drawn is drawn after all; set by whoever runs the frames.
    void SetRedraw(std::function<void()> redraw) { m_Redraw = std::move(redraw); }
    /// For a reader of the window's pixels: draws this frame now when it was not drawn, since what a window
    /// holds behind the picture it shows is undefined after a swap.
    void EnsureDrawn();

private:
    struct Entry {
        int id;
        Signer signer;
    };
    std::vector<Entry> m_Signers;
    std::function<void()> m_Redraw;
    int m_NextId = 0;
    bool m_Enabled = false;
    bool m_Forced = true;
    bool m_Drawing = true;
    uint64_t m_Last = 0;
};

}  // namespace Engine
