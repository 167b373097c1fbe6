#pragma once

namespace Engine {

class CertificateCheck;

/// Makes a curl transfer (`easy`, a `CURL*`) accept its peer by the check alone, on a connection and a session of
/// its own, since a reused one would skip the check. The check must outlive the transfer.
void PinCurlTransfer(void* easy, CertificateCheck& check);

}  // namespace Engine
