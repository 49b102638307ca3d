// float_roundtrip_check: textToFloat(floatToText(bits)) == bits over the zero and normal binary32
// patterns, all of them or a deterministic sample.
//
//   float_roundtrip_check --all         every one of the 4,261,412,866 patterns, on every core
//   float_roundtrip_check --sample N    every exponent and sign, N fractions each (CTest: N = 64)
//
// Negative zero (0x80000000) is counted among the zeros, but its text is "0", which reads back as
// positive zero: that is its expected result. (The FLT field names it "Zero" and never asks
// floatToText for it.) Exit status: 0 when every pattern comes back, 1 on any failure, 2 on a
// usage error.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "tools/float_sample_patterns.h"
#include "value/float_class.h"
#include "value/float_text.h"

namespace {

constexpr uint32_t FIRST_NORMAL = 0x00800000u;
constexpr uint32_t END_OF_FINITE = 0x7F800000u;  // magnitudes below this and from FIRST_NORMAL are normal
constexpr unsigned MAX_REPORTED_FAILURES = 10;

uint32_t expectedRoundTrip(uint32_t bits) { return bits == NEGATIVE_ZERO ? 0u : bits; }

struct Failures {
  std::mutex lock;
  std::vector<uint32_t> first;
  std::atomic<uint64_t> count{0};

  void add(uint32_t bits) {
    std::lock_guard<std::mutex> guard(lock);
    ++count;
    if (first.size() < MAX_REPORTED_FAILURES) first.push_back(bits);
  }
};

// Checks one pattern; returns true when it comes back.
inline bool roundTrips(uint32_t bits) {
  char text[FLOAT_TEXT_SIZE];
  floatToText(bits, text);
  uint32_t back;
  return textToFloat(text, &back) && back == expectedRoundTrip(bits);
}

void reportFailures(Failures& failures) {
  for (uint32_t bits : failures.first) {
    char text[FLOAT_TEXT_SIZE];
    floatToText(bits, text);
    uint32_t back = 0;
    const bool accepted = textToFloat(text, &back);
    if (accepted)
      std::printf("  FAIL 0x%08X -> \"%s\" -> 0x%08X\n", bits, text, back);
    else
      std::printf("  FAIL 0x%08X -> \"%s\" -> rejected\n", bits, text);
  }
  const uint64_t count = failures.count.load();
  if (count > failures.first.size())
    std::printf("  ... and %llu more\n", static_cast<unsigned long long>(count - failures.first.size()));
}

int finish(uint64_t checked, Failures& failures, std::chrono::steady_clock::time_point start) {
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("checked %llu patterns, %llu failures, %.1f s\n", static_cast<unsigned long long>(checked),
              static_cast<unsigned long long>(failures.count.load()), seconds);
  reportFailures(failures);
  return failures.count == 0 ? 0 : 1;
}

// Every zero and normal pattern. The magnitudes are cut into chunks that the threads take in
// turn; each magnitude is checked with both signs.
int checkAll() {
  const auto start = std::chrono::steady_clock::now();
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  constexpr uint32_t CHUNK = 1u << 20;
  constexpr uint32_t CHUNKS = END_OF_FINITE / CHUNK;  // 2040 chunks of magnitudes
  static_assert(END_OF_FINITE % CHUNK == 0);
  std::atomic<uint32_t> nextChunk{0};
  std::atomic<uint64_t> checked{0};
  std::atomic<uint32_t> chunksDone{0};
  Failures failures;
  std::mutex printLock;
  std::printf("checking all 4261412866 zero and normal patterns on %u threads\n", threads);
  std::fflush(stdout);

  auto worker = [&]() {
    for (uint32_t chunk; (chunk = nextChunk.fetch_add(1)) < CHUNKS;) {
      uint64_t local = 0;
      const uint32_t begin = std::max(chunk * CHUNK, FIRST_NORMAL);
      const uint32_t end = chunk * CHUNK + CHUNK;
      if (chunk == 0) {  // the two zeros; the denormals in between are not checked
        for (uint32_t bits : {0u, NEGATIVE_ZERO}) {
          if (!roundTrips(bits)) failures.add(bits);
          ++local;
        }
      }
      for (uint32_t magnitude = begin; magnitude < end; ++magnitude) {
        if (!roundTrips(magnitude)) failures.add(magnitude);
        if (!roundTrips(magnitude | FLOAT_SIGN_MASK)) failures.add(magnitude | FLOAT_SIGN_MASK);
        local += 2;
      }
      checked += local;
      const uint32_t done = ++chunksDone;
      if (done % (CHUNKS / 20) == 0) {  // every 5 %
        std::lock_guard<std::mutex> guard(printLock);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("  %3u %%  %llu checked, %llu failures, %.0f s\n", done * 100 / CHUNKS,
                    static_cast<unsigned long long>(checked.load()),
                    static_cast<unsigned long long>(failures.count.load()), seconds);
        std::fflush(stdout);
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned i = 0; i < threads; ++i) pool.emplace_back(worker);
  for (std::thread& t : pool) t.join();
  return finish(checked.load(), failures, start);
}

// A deterministic sample: the two zeros, and for every exponent field 1 .. 254 and both signs,
// N fractions: the extremes first, then a fixed pseudo-random spread.
int checkSample(unsigned perExponent) {
  const auto start = std::chrono::steady_clock::now();
  Failures failures;
  uint64_t checked = 0;
  for (uint32_t bits : {0u, NEGATIVE_ZERO}) {
    if (!roundTrips(bits)) failures.add(bits);
    ++checked;
  }
  forEachSamplePattern(perExponent, 0x2545F491u, [&](uint32_t bits) {
    if (!roundTrips(bits)) failures.add(bits);
    ++checked;
  });
  return finish(checked, failures, start);
}

void usage(FILE* to) {
  std::fputs(
      "usage: float_roundtrip_check --all | --sample N | --help\n"
      "Checks that textToFloat(floatToText(bits)) gives bits back for binary32 zero and normal\n"
      "patterns (negative zero reads back as positive zero, by design).\n"
      "  --all        every one of the 4,261,412,866 zero and normal patterns, on all cores\n"
      "               (several minutes); progress every 5 %\n"
      "  --sample N   the two zeros, and N fractions for every exponent 1..254 and both signs,\n"
      "               the extremes (0, 0x7FFFFF, 1, 0x7FFFFE, ...) first, then a fixed spread\n"
      "Prints the number checked, the failures (the first ten patterns with their text) and the\n"
      "time taken. Exit status 0 when all come back, 1 on any failure, 2 on a usage error.\n",
      to);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    usage(stdout);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--all") == 0) return checkAll();
  if (argc == 3 && std::strcmp(argv[1], "--sample") == 0) {
    char* end = nullptr;
    const unsigned long n = std::strtoul(argv[2], &end, 10);
    if (end != argv[2] && *end == '\0' && n >= 1 && n <= (1ul << 23)) return checkSample(static_cast<unsigned>(n));
  }
  usage(stderr);
  return 2;
}
