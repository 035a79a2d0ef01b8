#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

// Runs fn(i) for i in [0, count) on all cores. Each index is handled by exactly one thread;
// results must go to per-index slots, so the outcome does not depend on the scheduling.
class ParallelFor
{
public:
    static void run(int count, const std::function<void(int)> &fn)
    {
        const int threads = std::max(1, std::min<int>(count, int(std::thread::hardware_concurrency())));
        std::atomic<int> next{0};
        std::vector<std::thread> pool;
        pool.reserve(threads);
        for (int t = 0; t < threads; ++t)
            pool.emplace_back([&] {
                for (int i = next++; i < count; i = next++)
                    fn(i);
            });
        for (std::thread &th : pool)
            th.join();
    }
};
