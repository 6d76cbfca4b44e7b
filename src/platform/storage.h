#pragma once

#include <memory>
#include <optional>
#include <string>

namespace tt {

// The one document that outlives the game: a file on the desktop, an entry of local storage in a browser.
class Storage {
public:
    virtual ~Storage() = default;

    // What was last written, if anything was.
    virtual std::optional<std::string> read() = 0;

    // Replaces the document, all or nothing, without keeping the caller waiting. Returns false if the device
    // refused it at once, as a browser's full storage does; a device that finds out only later warns once
    // and carries on.
    virtual bool write(std::string contents) = 0;

    // Moves a document that makes no sense out of the way, so that the next write does not destroy it.
    virtual void setAside() = 0;
};

// The device's own storage. An empty `folder` is the usual place; a browser has no other.
std::unique_ptr<Storage> openStorage(const std::string& folder);

}  // namespace tt
