#pragma once
// The walk of the float checks over every zero and normal binary32 pattern: the magnitudes
// FROM..TO, each with both signs, cut into chunks that every core takes in turn. Progress lines
// name the magnitude below which every chunk is done, so that an interrupted run can be resumed
// from there. The patterns that fail are counted, and the first few kept to be shown.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>
#include "value/float_class.h"

struct PatternFailures {
  static constexpr unsigned KEPT = 10;
  std::mutex lock;
  std::vector<uint32_t> first;
  std::atomic<uint64_t> count{0};

  void add(uint32_t bits) {
    std::lock_guard<std::mutex> guard(lock);
    ++count;
    if (first.size() < KEPT) first.push_back(bits);
  }
};

constexpr uint32_t FIRST_NORMAL_MAGNITUDE = 0x00800000u;
constexpr uint32_t LARGEST_FINITE_MAGNITUDE = 0x7F7FFFFFu;

// Calls check(bits) for the magnitudes from..to (inclusive; the denormals between zero and the
// first normal are left out) with both signs, and adds every pattern it refuses to failures.
// Returns the number of patterns checked.
template <class Check>
uint64_t sweepMagnitudes(uint32_t from, uint32_t to, PatternFailures& failures, Check check) {
  const auto start = std::chrono::steady_clock::now();
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  constexpr uint64_t CHUNK = 1u << 20;
  const uint64_t chunks = (uint64_t{to} - from + CHUNK) / CHUNK;
  std::atomic<uint64_t> nextChunk{0};
  std::atomic<uint64_t> checked{0};
  std::vector<uint8_t> done(chunks, 0);
  uint64_t doneBelow = 0;  // every chunk before this index is done
  unsigned reportedPercent = 0;
  std::mutex progressLock;
  std::printf("magnitudes 0x%08X..0x%08X with both signs, on %u threads\n", from, to, threads);
  std::fflush(stdout);

  auto worker = [&]() {
    for (uint64_t chunk; (chunk = nextChunk.fetch_add(1)) < chunks;) {
      const uint64_t begin = from + chunk * CHUNK;
      const uint64_t end = std::min<uint64_t>(begin + CHUNK, uint64_t{to} + 1);
      uint64_t local = 0;
      for (uint64_t m = begin; m < end; ++m) {
        const uint32_t magnitude = static_cast<uint32_t>(m);
        if (magnitude != 0 && magnitude < FIRST_NORMAL_MAGNITUDE) continue;
        if (!check(magnitude)) failures.add(magnitude);
        if (!check(magnitude | FLOAT_SIGN_MASK)) failures.add(magnitude | FLOAT_SIGN_MASK);
        local += 2;
      }
      checked += local;
      std::lock_guard<std::mutex> guard(progressLock);
      done[chunk] = 1;
      while (doneBelow < chunks && done[doneBelow]) ++doneBelow;
      const unsigned percent = static_cast<unsigned>(doneBelow * 100 / chunks);
      if (percent > reportedPercent) {
        reportedPercent = percent;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const uint64_t below = std::min<uint64_t>(from + doneBelow * CHUNK, uint64_t{to} + 1);
        std::printf("  %3u %%  magnitudes below 0x%08llX done, %llu patterns, %llu failing, %.0f s\n", percent,
                    static_cast<unsigned long long>(below), static_cast<unsigned long long>(checked.load()),
                    static_cast<unsigned long long>(failures.count.load()), seconds);
        std::fflush(stdout);
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned i = 0; i < threads; ++i) pool.emplace_back(worker);
  for (std::thread& t : pool) t.join();
  return checked.load();
}
