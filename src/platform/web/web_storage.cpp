/*
 * Keeps the document as one string under a fixed key, reached through the page's script; a null
 * from there becomes an empty optional.
 */
#include "platform/storage.h"
#include "platform/web/page.h"

namespace tt {
namespace {

const std::string kEntry = "tippertown.preferences";

class WebStorage final : public Storage {
public:
    std::optional<std::string> read() override {
        const auto stored = page().call<emscripten::val>("read", kEntry);
        return stored.isNull() ? std::nullopt : std::optional(stored.as<std::string>());
    }

    bool write(std::string contents) override { return page().call<bool>("write", kEntry, contents); }

    void setAside() override {
        // This copies: the entry itself stays, and a later call uses the same second key.
        if (const auto contents = read()) page().call<void>("write", kEntry + ".unreadable", *contents);
    }
};

}  // namespace

std::unique_ptr<Storage> openStorage(const std::string&) {
    return std::make_unique<WebStorage>();
}

}  // namespace tt
