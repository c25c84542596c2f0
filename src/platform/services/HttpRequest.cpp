#include "platform/services/HttpRequest.h"

#include <curl/curl.h>

namespace skerrow {
namespace {

constexpr long MostRedirects = 5;

size_t Discard(char*, size_t size, size_t count, void*) {
    return size * count;
}

} // namespace

HttpRequest::HttpRequest(const std::string& address) : Transfers(curl_multi_init()), Transfer(curl_easy_init()) {
    curl_easy_setopt(Transfer, CURLOPT_URL, address.c_str());
    curl_easy_setopt(Transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(Transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(Transfer, CURLOPT_MAXREDIRS, MostRedirects);
    curl_easy_setopt(Transfer, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(Transfer, CURLOPT_NOSIGNAL, 1L);
    // Otherwise abandoning the request would wait for a name lookup that hangs.
    curl_easy_setopt(Transfer, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(Transfer, CURLOPT_WRITEFUNCTION, &Discard);
    if (curl_multi_add_handle(Transfers, Transfer) != CURLM_OK) {
        Done = true;
        Error = "the request could not be made";
    }
}

HttpRequest::~HttpRequest() {
    curl_multi_remove_handle(Transfers, Transfer);
    curl_easy_cleanup(Transfer);
    curl_multi_cleanup(Transfers);
}

bool HttpRequest::IsDone() {
    if (Done)
        return true;
    int remaining = 0;
    curl_multi_perform(Transfers, &remaining);
    if (const CURLMsg* message = curl_multi_info_read(Transfers, &remaining)) {
        Done = true;
        if (message->data.result != CURLE_OK)
            Error = curl_easy_strerror(message->data.result);
    }
    return Done;
}

int HttpRequest::ResponseCode() const {
    long code = 0;
    curl_easy_getinfo(Transfer, CURLINFO_RESPONSE_CODE, &code);
    return static_cast<int>(code);
}

} // namespace skerrow
