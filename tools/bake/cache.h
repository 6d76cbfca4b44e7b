#pragma once

#include <functional>

#include "common/files.h"

namespace tt {

// A short name for a run of bytes.
std::string fingerprint(std::string_view bytes);

// Baked results, filed under a fingerprint of all that went into them. Every checkout of a user shares it.
class Cache {
public:
    explicit Cache(fs::path folder) : folder_(std::move(folder)) {}

    std::optional<std::string> find(std::string_view inputs) const;
    void store(std::string_view inputs, std::string_view result) const;

    // What is filed under `inputs`, made and filed now if nothing is.
    std::string remember(std::string_view inputs, const std::function<std::string()>& make) const;

    // Keeps the folder to half a gigabyte, by removing what was asked for longest ago.
    void tidy() const;

private:
    fs::path folder_;
};

}  // namespace tt
