#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace tt {

// Calls `work` for every item, on all cores. It must not throw.
template <class Item, class Work>
void inParallel(const std::vector<Item>& items, Work work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t i = next++; i < items.size(); i = next++) work(items[i]);
        });
    }
}

}  // namespace tt
