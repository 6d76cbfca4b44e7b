/*
 * Leaves each download to the page's script and keeps the script's request object, which advance()
 * polls; once `done` is true, the status, error and body are copied out and given to finish().
 */
#include "platform/http.h"
#include "platform/web/page.h"

namespace tt {
namespace {

class WebDownload final : public Download {
public:
    WebDownload(const std::string& url, std::size_t mostBytes)
        : request_(page().call<emscripten::val>("download", url, kDownloadSeconds, mostBytes)) {}
    // Called whether or not the request is done, so `cancel` also reaches finished ones.
    ~WebDownload() override { request_.call<void>("cancel"); }

private:
    void advance() override {
        if (!request_["done"].as<bool>()) return;
        finish({.status = request_["status"].as<int>(),
                .error = request_["error"].as<std::string>(),
                .body = request_["body"].as<std::string>()});
    }

    emscripten::val request_;
};

class WebHttp final : public Http {
    std::shared_ptr<Download> start(const std::string& url, std::size_t mostBytes) override {
        return std::make_shared<WebDownload>(url, mostBytes);
    }
};

}  // namespace

std::unique_ptr<Http> makeHttp() {
    return std::make_unique<WebHttp>();
}

}  // namespace tt
