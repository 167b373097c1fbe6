#pragma once
#include "engine/net/websocket/WebSocket.h"
#include "framework/gui/windows/GUIOverlay.h"

namespace Kelvo {

/// The place where the chat channel's state would be told. The menu hands it every change of the channel's state;
/// the chat itself says what a player needs to know, so this overlay is never shown and leaves the back key alone.
class ChatStateOverlay : public Tarnwick::Core::GUIOverlay {
public:
    static void Describe(Engine::Type<ChatStateOverlay>& type) {
        type.Name("Kelvo::ChatStateOverlay").Base<Tarnwick::Core::GUIOverlay>();
    }

    void ShowOverlay(Engine::WebSocketState) {}
    bool isIncludedInBackButtonSystem() const override { return false; }
};

}  // namespace Kelvo
