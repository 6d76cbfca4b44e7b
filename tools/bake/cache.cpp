/*
 * Keeps baked results as files named by a hash of their inputs. A hit in find renews the file's
 * time, and tidy goes by those times to drop the results unused for longest.
 */
#include "bake/cache.h"

#include <xxhash.h>

#include <map>

namespace tt {
namespace {

constexpr std::uintmax_t kMostBytes = 512 << 20;

}  // namespace

std::string fingerprint(std::string_view bytes) {
    const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
    return std::to_string(hash.high64) + "-" + std::to_string(hash.low64);
}

std::optional<std::string> Cache::find(std::string_view inputs) const {
    const fs::path file = folder_ / fingerprint(inputs);
    std::error_code missing;
    // Marks the result as just used, for tidy. The error for a file that is not there is dropped,
    // as a miss is no failure.
    fs::last_write_time(file, fs::file_time_type::clock::now(), missing);
    return tryReadFile(file);
}

void Cache::store(std::string_view inputs, std::string_view result) const {
    writeFile(folder_ / fingerprint(inputs), result);
}

std::string Cache::remember(std::string_view inputs, const std::function<std::string()>& make) const {
    if (auto known = find(inputs)) return std::move(*known);
    std::string result = make();
    store(inputs, result);
    return result;
}

void Cache::tidy() const {
    std::error_code gone;  // another bake may be at work here too
    std::multimap<fs::file_time_type, fs::path, std::greater<>> newestFirst;
    for (const auto& entry : fs::directory_iterator(folder_, gone)) {
        newestFirst.emplace(entry.last_write_time(gone), entry);
    }
    std::uintmax_t total = 0;
    for (const auto& [lastUsed, file] : newestFirst) {
        const std::uintmax_t size = fs::file_size(file, gone);
        // Once the total passes the limit, this file and every older one go: with 300, 200 and 100
        // MiB, newest first, only the last is removed.
        if (!gone && (total += size) > kMostBytes) fs::remove(file, gone);
    }
}

}  // namespace tt
