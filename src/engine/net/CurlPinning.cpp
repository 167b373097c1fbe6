/*
 * Sets up a curl transfer so that the check is installed on the TLS context curl creates for its
 * connection.
 */
#include "engine/net/CurlPinning.h"

#include <curl/curl.h>

#include "engine/net/CertificateCheck.h"

namespace Engine {

namespace {

CURLcode InstallCheck(CURL*, void* context, void* check) {
    static_cast<CertificateCheck*>(check)->InstallOn(context);
    return CURLE_OK;
}

}  // namespace

void PinCurlTransfer(void* transfer, CertificateCheck& check) {
    CURL* easy = static_cast<CURL*>(transfer);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // Curl's host name match is off, since the check alone decides.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, InstallCheck);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, &check);
    // The first option avoids an existing connection; the second closes this one afterwards, so no
    // later transfer inherits it.
    curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_SESSIONID_CACHE, 0L);
}

}  // namespace Engine
