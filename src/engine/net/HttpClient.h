#pragma once
#include <functional>
#include <memory>

#include "engine/net/HttpRequest.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Engine {

/// Sends HTTP requests without ever blocking the main loop: transfers advance when `Poll` runs, once a frame in
/// FramePhase::Input for the shared client, and each result reaches its callback on the main loop.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// The client that the frame loop polls.
    static HttpClient& Shared();

    /// Starts a request; returns its id for `Cancel`. A body file that cannot be read fails the request.
    int Send(HttpRequest request, Callback done);
    /// `Send` as a task: it ends with the response, whatever its status, or as cancelled when the token is.
    /// Cancel the token on the main loop.
    Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken cancellation = {});
    /// Stops a request; its callback receives a response with `cancelled` set, at once.
    void Cancel(int id);
    /// Advances every transfer and delivers the finished ones, in the order they were sent.
    void Poll();
    size_t pending() const;
    /// One transfer at a time, each started once the one before has finished, so that a peer sees the requests
    /// in the order they were sent and answers them one after another. A virtual clock asks for it: its time stands
    /// still while requests are in flight, so the order costs it nothing and makes a run repeat.
    void SendInTurn(bool inTurn);
    /// A reply that has ended waits for the `polls`-th poll that finds it before it is delivered (1, the first, by
    /// default). A virtual clock, whose replies have all ended by the frame after they were sent, holds them back
    /// as long as a reply over the loopback took, for the flows that are not ready for one in the next frame.
    void DeliverAfterPolls(int polls);
    /// Advances the transfers without delivering any; true once every pending one has ended, so that the polls
    /// that follow deliver them.
    bool Settle();
    /// Makes this client poll itself once a frame, in FramePhase::Input.
    void JoinFrame();

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace Engine
