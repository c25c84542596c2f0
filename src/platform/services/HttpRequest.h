#pragma once

#include <string>

namespace skerrow {

/// A GET request whose body is not wanted. No call ever waits, and destroying it abandons it.
class HttpRequest {
public:
    /// Only http and https are spoken.
    explicit HttpRequest(const std::string& address);
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;
    ~HttpRequest();

    /// Moves the request along: ask every frame.
    bool IsDone();
    /// Done, with a status below 400.
    bool Succeeded() const { return Done && Error.empty(); }
    const std::string& ErrorText() const { return Error; }
    /// 0 until there is an answer.
    int ResponseCode() const;

private:
    void* Transfers = nullptr;
    void* Transfer = nullptr;
    bool Done = false;
    std::string Error;
};

} // namespace skerrow
