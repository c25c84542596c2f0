/*
 * Checks whether a web address answers, using a libcurl that is loaded at run time instead of
 * linked. The constructor only prepares the transfer; repeated calls of IsDone carry it out a
 * little at a time, and the outcome stays in Done and Error. When the library or one of its
 * functions is missing, a request is done from the start, with an error text.
 */
#include "platform/services/HttpRequest.h"

#include <curl/curl.h>
#include <dlfcn.h>

namespace skerrow {
namespace {

// A long, because curl_easy_setopt takes its value as a variadic argument and reads a long for
// this option.
constexpr long MostRedirects = 5;

// Claims to have used every byte: a smaller count would make libcurl abort the transfer, and
// without a callback it would write the body to standard output.
size_t Discard(char*, size_t size, size_t count, void*) {
    return size * count;
}

/// The transfer library, loaded on the first request: most players never set up an online service, and loading it
/// and the two dozen libraries it needs would hold up every launch.
struct TransferLibrary {
    TransferLibrary() {
        Handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        // One missing function makes the whole library count as missing, so a non-null Handle
        // guarantees that all the pointers below are set.
        if (Handle && !(Find(EasyInit, "curl_easy_init") && Find(EasySetOption, "curl_easy_setopt") &&
                        Find(EasyInfo, "curl_easy_getinfo") && Find(EasyCleanup, "curl_easy_cleanup") &&
                        Find(EasyErrorText, "curl_easy_strerror") && Find(MultiInit, "curl_multi_init") &&
                        Find(MultiAdd, "curl_multi_add_handle") && Find(MultiRemove, "curl_multi_remove_handle") &&
                        Find(MultiPerform, "curl_multi_perform") && Find(MultiRead, "curl_multi_info_read") &&
                        Find(MultiCleanup, "curl_multi_cleanup")))
            Handle = nullptr;
    }

    template <class Function>
    bool Find(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(dlsym(Handle, name));
        return function != nullptr;
    }

    void* Handle = nullptr;
    // decltype takes each signature from the curl header without creating a link-time reference to
    // the function.
    decltype(curl_easy_init)* EasyInit = nullptr;
    decltype(curl_easy_setopt)* EasySetOption = nullptr;
    decltype(curl_easy_getinfo)* EasyInfo = nullptr;
    decltype(curl_easy_cleanup)* EasyCleanup = nullptr;
    decltype(curl_easy_strerror)* EasyErrorText = nullptr;
    decltype(curl_multi_init)* MultiInit = nullptr;
    decltype(curl_multi_add_handle)* MultiAdd = nullptr;
    decltype(curl_multi_remove_handle)* MultiRemove = nullptr;
    decltype(curl_multi_perform)* MultiPerform = nullptr;
    decltype(curl_multi_info_read)* MultiRead = nullptr;
    decltype(curl_multi_cleanup)* MultiCleanup = nullptr;
};

/// Null when the library is missing, which leaves the game offline.
const TransferLibrary* Curl() {
    // Loading is tried once, on the first call, and its result holds until the program ends, even
    // if it failed.
    static const TransferLibrary library;
    return library.Handle ? &library : nullptr;
}

} // namespace

HttpRequest::HttpRequest(const std::string& address) {
    const TransferLibrary* curl = Curl();
    if (!curl) {
        Done = true;
        Error = "the library for online requests, libcurl, is missing";
        return;
    }
    // Even for a single transfer the multi interface is used, because curl_easy_perform would
    // block until the transfer ended.
    Transfers = curl->MultiInit();
    Transfer = curl->EasyInit();
    curl->EasySetOption(Transfer, CURLOPT_URL, address.c_str());
    curl->EasySetOption(Transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl->EasySetOption(Transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl->EasySetOption(Transfer, CURLOPT_MAXREDIRS, MostRedirects);
    // Turns a status of 400 or more into a transfer error, on which Succeeded relies. After a 404,
    // Error is filled and ResponseCode still gives 404.
    curl->EasySetOption(Transfer, CURLOPT_FAILONERROR, 1L);
    // Keeps libcurl from using signals, which would affect the whole process.
    curl->EasySetOption(Transfer, CURLOPT_NOSIGNAL, 1L);
    // Otherwise abandoning the request would wait for a name lookup that hangs.
    curl->EasySetOption(Transfer, CURLOPT_QUICK_EXIT, 1L);
    curl->EasySetOption(Transfer, CURLOPT_WRITEFUNCTION, &Discard);
    if (curl->MultiAdd(Transfers, Transfer) != CURLM_OK) {
        Done = true;
        Error = "the request could not be made";
    }
}

HttpRequest::~HttpRequest() {
    const TransferLibrary* curl = Curl();
    if (!curl)
        return;
    // The transfer has to leave the multi handle before either is cleaned up. Without the library
    // neither handle was ever made.
    curl->MultiRemove(Transfers, Transfer);
    curl->EasyCleanup(Transfer);
    curl->MultiCleanup(Transfers);
}

bool HttpRequest::IsDone() {
    // This also covers a missing library, for which the constructor set Done, so curl is not null
    // below.
    if (Done)
        return true;
    int remaining = 0;
    const TransferLibrary* curl = Curl();
    curl->MultiPerform(Transfers, &remaining);
    // A message appears only once the transfer has ended, well or badly. The count in remaining is
    // not needed.
    if (const CURLMsg* message = curl->MultiRead(Transfers, &remaining)) {
        Done = true;
        if (message->data.result != CURLE_OK)
            Error = curl->EasyErrorText(message->data.result);
    }
    return Done;
}

int HttpRequest::ResponseCode() const {
    // libcurl writes a long through this pointer, so an int would be too small where long is
    // wider.
    long code = 0;
    if (const TransferLibrary* curl = Curl(); curl && Transfer)
        curl->EasyInfo(Transfer, CURLINFO_RESPONSE_CODE, &code);
    return static_cast<int>(code);
}

} // namespace skerrow
