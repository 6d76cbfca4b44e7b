/*
 * Fetches web addresses with libcurl without holding up the caller. Each download owns one
 * transfer and a multi handle that carries it; the constructor sets the limits, and every call of
 * advance moves the transfer on as far as it can go without waiting. Arriving bytes collect in
 * received_, and at the end finish gets the status, body and any error.
 */
#include <curl/curl.h>

#include "platform/http.h"

namespace tt {
namespace {

constexpr long kMostRedirects = 8;

class CurlDownload final : public Download {
public:
    CurlDownload(const std::string& url, std::size_t mostBytes) : received_{.mostBytes = mostBytes} {
        curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects have a list of their own, so that a server cannot lead the transfer to another
        // scheme that libcurl knows, such as file.
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT, long{kDownloadSeconds});
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Two things would stall a frame: waiting out the name lookup of a dropped request, and reading the
        // whole certificate bundle. The system's certificate folder holds the same ones, read singly.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_CAINFO, static_cast<const char*>(nullptr));
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlDownload::receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &received_);
        curl_multi_add_handle(multi_, easy_);
    }
    // libcurl holds the address of received_, and a copy would release the same handles twice.
    CurlDownload(const CurlDownload&) = delete;
    CurlDownload& operator=(const CurlDownload&) = delete;

    ~CurlDownload() override {
        // libcurl asks for this order: detach the transfer, free it, then free the multi handle.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_multi_cleanup(multi_);
    }

private:
    struct Received {
        std::size_t mostBytes;
        std::string body{};
    };

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* into) {
        auto& received = *static_cast<Received*>(into);
        // Returning less than was offered makes libcurl stop with CURLE_WRITE_ERROR, which advance
        // reports as "too large". With a limit of 1000 and 900 held, 100 more still fit, 101 do
        // not.
        if (received.body.size() + count > received.mostBytes) return 0;
        received.body.append(bytes, count);
        return count;
    }

    void advance() override {
        int count = 0;
        if (const CURLMcode fault = curl_multi_perform(multi_, &count)) {
            return finish({.error = curl_multi_strerror(fault)});
        }
        // The multi handle carries one transfer, so one message is enough; null means it is still
        // running.
        const CURLMsg* ended = curl_multi_info_read(multi_, &count);
        if (!ended) return;

        // Stays 0 if the transfer failed before a response came.
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        // After a fault the body may hold just the part that had arrived, so error has to be
        // looked at first.
        Result result{.status = static_cast<int>(status), .body = std::move(received_.body)};
        if (const CURLcode fault = ended->data.result) {
            result.error = fault == CURLE_WRITE_ERROR ? "too large" : curl_easy_strerror(fault);
        }
        finish(std::move(result));
    }

    CURL* easy_ = curl_easy_init();
    CURLM* multi_ = curl_multi_init();
    Received received_;
};

class CurlHttp final : public Http {
    std::shared_ptr<Download> start(const std::string& url, std::size_t mostBytes) override {
        return std::make_shared<CurlDownload>(url, mostBytes);
    }
};

}  // namespace

std::unique_ptr<Http> makeHttp() {
    return std::make_unique<CurlHttp>();
}

}  // namespace tt
