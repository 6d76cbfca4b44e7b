#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace tt {

constexpr int kDownloadSeconds = 30;
constexpr std::size_t kDownloadBytes = 8 << 20;

// One GET. Dropping it gives the request up.
class Download {
public:
    struct Result {
        int status = 0;        // 0 when no server answered
        std::string error{};   // empty exactly when the whole body came with a 2xx status
        std::string body{};    // bytes, whatever the status; empty when the transfer failed
        bool arrived = false;  // the whole answer came, perhaps with an error status

        bool ok() const { return error.empty(); }
    };

    virtual ~Download() = default;

    // Moves the transfer on without waiting: ask once a frame.
    bool isDone() { return done_ || (advance(), done_); }
    const Result& result() const { return result_; }

protected:
    virtual void advance() = 0;
    void finish(Result result);

private:
    bool done_ = false;
    Result result_;
};

// Fetches http and https addresses only, redirects included, with certificates checked.
class Http {
public:
    virtual ~Http() = default;

    // Never null: a refused address gives a download that has already failed. One of more than `mostBytes`
    // fails as "too large".
    std::shared_ptr<Download> get(const std::string& url, std::size_t mostBytes = kDownloadBytes);

protected:
    virtual std::shared_ptr<Download> start(const std::string& url, std::size_t mostBytes) = 0;
};

bool isWebAddress(std::string_view url);
std::shared_ptr<Download> finishedDownload(Download::Result result);

// The backend of the platform being built for.
std::unique_ptr<Http> makeHttp();

}  // namespace tt
