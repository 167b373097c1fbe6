#pragma once
#include <string>

#include "engine/net/HttpRequest.h"
#include "local/server/host/FormHost.h"

namespace Engine {
class DriveSession;
}

namespace Kelvo::Local {

/// A control request of the driver's: to the game's own server in-process, else to the server that the run's
/// `--server` names. Waits for the answer.
FormReply DriveControl(Engine::DriveSession& session, const std::string& verb, const Engine::HttpFields& form);

/// Fails the scenario step `step` with the server's reason unless the control request was done.
void ExpectControlDone(const FormReply& reply, const std::string& step);

}  // namespace Kelvo::Local
