/*
 * Checks addresses before a backend's start() sees them, and settles how a download ends. A
 * refused address becomes a FinishedDownload, so callers ask isDone() and read result() in the
 * same way.
 */
#include "platform/http.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace tt {

namespace {

class FinishedDownload final : public Download {
public:
    explicit FinishedDownload(Result result) { finish(std::move(result)); }

private:
    void advance() override {}
};

}  // namespace

void Download::finish(Result result) {
    // arrived is set before a bad status adds its own error, so a 404 keeps its body and has
    // arrived true with the error "HTTP 404".
    result.arrived = result.ok();
    if (result.arrived && result.status / 100 != 2) result.error = "HTTP " + std::to_string(result.status);
    if (!result.arrived) result.body.clear();
    result_ = std::move(result);
    done_ = true;
}

std::shared_ptr<Download> Http::get(const std::string& url, std::size_t mostBytes) {
    return isWebAddress(url) ? start(url, std::min(mostBytes, kDownloadBytes))
                             : finishedDownload({.error = "not a web address"});
}

bool isWebAddress(std::string_view url) {
    // Without "://" the whole text becomes the scheme, and a bare "http" then fails the length
    // test, as 4 is not above 7.
    std::string scheme(url.substr(0, url.find("://")));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return (scheme == "http" || scheme == "https") && url.size() > scheme.size() + 3 &&
           std::none_of(url.begin(), url.end(), [](unsigned char c) { return std::iscntrl(c); });
}

std::shared_ptr<Download> finishedDownload(Download::Result result) {
    return std::make_shared<FinishedDownload>(std::move(result));
}

}  // namespace tt
