/*
 * Compares a signature of each frame with the last one to tell whether the frame needs drawing.
 */
#include "engine/render/RedrawGate.h"

#include <algorithm>

#include "engine/render/GpuContent.h"

namespace Engine {

RedrawGate& RedrawGate::Shared() {
    static RedrawGate gate;
    return gate;
}

void RedrawGate::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    // The last signature is not updated while the gate is off, so the first frame after a switch
    // must not rely on it.
    m_Forced = true;
}

int RedrawGate::AddSigner(Signer signer) {
    m_Signers.push_back({m_NextId, std::move(signer)});
    return m_NextId++;
}

void RedrawGate::RemoveSigner(int id) {
    std::erase_if(m_Signers, [id](const Entry& entry) { return entry.id == id; });
    m_Forced = true;
}

void RedrawGate::EnsureDrawn() {
    if (m_Drawing || !m_Redraw) return;
    Force();
    m_Redraw();
}

bool RedrawGate::Decide() {
    if (!m_Enabled) return m_Drawing = true;
    FrameSignature signature;
    // By place, since a signer may add another while it runs.
    for (size_t i = 0; i < m_Signers.size(); ++i) {
        // Copied because a signer that adds another can make the list reallocate, which would
        // destroy the function while it runs.
        const Signer signer = m_Signers[i].signer;
        signer(signature);
    }
    signature.Add(GpuContent::changes());
    m_Drawing = m_Forced || signature.value() != m_Last;
    m_Forced = false;
    m_Last = signature.value();
    return m_Drawing;
}

}  // namespace Engine
