#include "local/server/socket/ChatSocket.h"

#include "engine/core/Log.h"
#include "local/server/socket/ChatSession.h"
#include "local/server/socket/SocketConnection.h"

namespace Kelvo::Local {

namespace {

/// Messages bigger than this end the connection: a chat frame is a few hundred bytes.
constexpr size_t kMaxMessage = 64 * 1024;

}  // namespace

void ServeChatSocket(int descriptor, const FormPost& upgrade, ChatHub& hub, const std::string& playerId) {
    auto peer = SocketConnection::Accept(descriptor, upgrade, kMaxMessage);
    if (!peer) return;
    ChatSession session(hub, playerId, peer);
    if (!hub.Join(peer, playerId)) return;
    Engine::Log::Info("#LocalServer# player {} opened the push channel", playerId);
    peer->Run([&](const std::string& text) { session.Receive(text); });
    hub.Leave(peer);
}

}  // namespace Kelvo::Local
