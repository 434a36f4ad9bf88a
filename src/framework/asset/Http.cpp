/*
 * Performs a GET with a libcurl handle of its own per call, gathering the body in a vector.
 * Transfer errors and HTTP error statuses both become a Failure with a readable text.
 */
#include "framework/asset/Http.h"

#include <curl/curl.h>

#include <mutex>

namespace framework {
namespace {

// curl may call this many times per response. Returning any other number than the bytes offered
// would make it abort the transfer.
size_t Append(char* data, size_t size, size_t count, void* out) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(out);
    bytes->insert(bytes->end(), data, data + size * count);
    return size * count;
}

void InitOnce() {
    static std::once_flag once;
    // Global set-up must come before the first handle, and call_once lets several worker threads
    // arrive here together.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

engine::Result<std::vector<uint8_t>> HttpGet(const std::string& url,
                                             std::chrono::milliseconds timeout) {
    InitOnce();
    CURL* curl = curl_easy_init();
    if (!curl) return engine::Failure{"cannot start a request"};
    std::vector<uint8_t> body;
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout.count()));
    // Keeps curl from using signals for time-outs, which is needed when requests run on several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK) {
        // The buffer starts zeroed, so an empty first character means curl gave no detail and the
        // general text is used.
        return engine::Failure{error[0] ? std::string(error) : curl_easy_strerror(code)};
    }
    // A file address has no HTTP status and leaves 0 here, so it passes.
    if (status >= 400) return engine::Failure{"HTTP status " + std::to_string(status)};
    return body;
}

}  // namespace framework
