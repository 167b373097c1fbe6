#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "local/server/host/FormHost.h"
#include "local/server/socket/ChatHub.h"

namespace Kelvo::Local {

/// One accepted web-socket connection of the server, text messages both ways: one read at a time, writes queued
/// from any thread and sent in order, all on the serving thread's own context.
class SocketConnection : public ChatPeer {
public:
    /// Completes the handshake of `upgrade`, read on `descriptor` (which stays the caller's to close); none when
    /// it fails. A message bigger than `maxMessage` ends the connection.
    static std::shared_ptr<SocketConnection> Accept(int descriptor, const FormPost& upgrade, size_t maxMessage);

    /// Sends the text once `milliseconds` have passed; texts sent with one delay keep their order.
    virtual void SendLater(std::string text, int milliseconds) = 0;
    /// Serves the connection on the calling thread, handing each message to `receive`, until either side closes.
    virtual void Run(std::function<void(const std::string&)> receive) = 0;
};

}  // namespace Kelvo::Local
