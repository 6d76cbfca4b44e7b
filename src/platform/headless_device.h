#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/device.h"

namespace tt {

// Answers from a table and never touches the network.
class CannedHttp final : public Http {
public:
    std::map<std::string, std::string> pages;  // address to body; any other address fails
    std::vector<std::string> requests;

private:
    std::shared_ptr<Download> start(const std::string& url, std::size_t mostBytes) override {
        requests.push_back(url);
        const auto page = pages.find(url);
        if (page == pages.end()) return finishedDownload({.error = "no answer"});
        if (page->second.size() > mostBytes) return finishedDownload({.status = 200, .error = "too large"});
        return finishedDownload({.status = 200, .body = page->second});
    }
};

// The device of tests and tools: it only records what was asked of it.
class HeadlessDevice final : public Device {
public:
    int vibrations = 0;
    std::vector<std::string> openedUrls;
    bool online = false;
    bool textInput = false;
    bool threads = false;  // whether work set aside runs on a thread, as on a desktop, or at once
    PixelSize screen{kStageWidth, kStageHeight};
    CannedHttp web;
    std::unique_ptr<Http> network;  // if set, it answers in place of `web`

    void vibrate() override { ++vibrations; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    bool isOnline() const override { return online; }
    PixelSize screenSize() const override { return screen; }
    void setTextInput(bool on) override { textInput = on; }
    Http& http() override { return network ? *network : web; }
    void runAside(std::function<void()> work) override { threads ? runOnThread(std::move(work)) : work(); }
};

}  // namespace tt
