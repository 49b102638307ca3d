// float_reading_check: textToFloat gives the binary32 value nearest to the text's exact decimal
// value, ties to even, judged against the answer a text is made with and against glibc's strtof
// (correctly rounded; tests/float_text_reference.h).
//
//   float_reading_check --classes N          texts on and next to the halfway points above
//                                            N magnitudes of every exponent (denormals too):
//                                            9 to 120 digits and the whole expansion, one unit
//                                            up and down, six notations, three signs
//   float_reading_check --random COUNT [SEED]  COUNT random texts (tests/float_random_texts.h),
//                                            on every core
//
// Exit status 0 when every text agrees, 1 on any disagreement, 2 on a usage error.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/float_halfway_texts.h"
#include "tests/float_random_texts.h"
#include "tests/float_text_reference.h"
#include "tools/float_sample_patterns.h"
#include "value/float_class.h"
#include "value/float_text.h"

namespace {

struct Disagreements {
  static constexpr unsigned KEPT = 10;
  std::mutex lock;
  std::vector<std::string> first;
  std::atomic<uint64_t> count{0};

  void add(const std::string& line) {
    std::lock_guard<std::mutex> guard(lock);
    ++count;
    if (first.size() < KEPT) first.push_back(line);
  }
};

// Reads one text and compares: with the reference always, with the answer when it is known.
void judge(const std::string& text, bool known, uint32_t expected, Disagreements& disagreements) {
  uint32_t bits = 0, reference = 0;
  const bool accepted = textToFloat(text.c_str(), &bits);
  const bool referenceAccepted = reference::strtofReading(text.c_str(), &reference);
  if (accepted != referenceAccepted || (accepted && bits != reference) || (known && (!accepted || bits != expected))) {
    char line[96];
    std::snprintf(line, sizeof line, "read %s%08X, strtof %s%08X, made for %s%08X: ", accepted ? "" : "(rejected) ",
                  bits, referenceAccepted ? "" : "(rejected) ", reference, known ? "" : "(unknown) ", expected);
    disagreements.add(line + text);
  }
}

int finish(const char* what, uint64_t texts, Disagreements& disagreements, std::chrono::steady_clock::time_point start) {
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%s: %llu texts, %llu disagreements, %.1f s\n", what, static_cast<unsigned long long>(texts),
              static_cast<unsigned long long>(disagreements.count.load()), seconds);
  for (const std::string& line : disagreements.first) std::printf("  %s\n", line.c_str());
  return disagreements.count == 0 ? 0 : 1;
}

constexpr size_t COUNTS[] = {9, 10, 11, 12, 15, 17, 18, 19, 20, 21, 25, 30, 40, 60, 80, 100, 111, 112, 113, 114, 120};

int checkClasses(unsigned perExponent) {
  const auto start = std::chrono::steady_clock::now();
  Disagreements disagreements;
  uint64_t texts = 0;
  auto around = [&](uint32_t below) {
    halfway::forEachHalfwayText(below, COUNTS, [&](const halfway::Case& c) {
      judge(c.text, true, c.expected, disagreements);
      std::string text = c.text;
      text.insert(text.begin(), '+');
      judge(text, true, c.expected, disagreements);
      text[0] = '-';
      judge(text, true, c.expected | FLOAT_SIGN_MASK, disagreements);
      texts += 3;
    });
  };
  // The magnitudes of the sample, and for exponent field 1 the same fractions as denormals.
  forEachSamplePattern(perExponent, 0x6A09E667u, [&](uint32_t bits) {
    if ((bits & FLOAT_SIGN_MASK) != 0) return;
    around(bits);
    if ((bits >> 23) == 1) around(bits & FLOAT_FRACTION_MASK);
  });
  return finish("halfway classes", texts, disagreements, start);
}

int checkRandom(uint64_t count, uint64_t seed) {
  const auto start = std::chrono::steady_clock::now();
  Disagreements disagreements;
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  std::atomic<uint64_t> done{0}, known{0};
  constexpr uint64_t REPORT_EVERY = 100000000;
  std::printf("%llu random texts from seed %llu on %u threads\n", static_cast<unsigned long long>(count),
              static_cast<unsigned long long>(seed), threads);
  std::fflush(stdout);
  auto worker = [&](unsigned index) {
    random_texts::Stream stream(seed + 0x1000000000000000ull * index);
    const uint64_t share = count / threads + (index < count % threads ? 1 : 0);
    for (uint64_t i = 0; i < share; ++i) {
      const random_texts::Text t = random_texts::next(stream);
      judge(t.text, t.known, t.expected, disagreements);
      if (t.known) ++known;
      if (const uint64_t total = ++done; total % REPORT_EVERY == 0) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("  %llu texts, %llu disagreements, %.0f s\n", static_cast<unsigned long long>(total),
                    static_cast<unsigned long long>(disagreements.count.load()), seconds);
        std::fflush(stdout);
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned i = 0; i < threads; ++i) pool.emplace_back(worker, i);
  for (std::thread& t : pool) t.join();
  std::printf("%llu of them with the answer they are made with\n", static_cast<unsigned long long>(known.load()));
  return finish("random texts", done.load(), disagreements, start);
}

bool parseCount(const char* text, uint64_t* value) {
  char* end = nullptr;
  const unsigned long long n = std::strtoull(text, &end, 10);
  if (end == text || *end != '\0' || n < 1) return false;
  *value = n;
  return true;
}

void usage(FILE* to) {
  std::fputs(
      "usage: float_reading_check --classes N | --random COUNT [SEED] | --help\n"
      "Checks that textToFloat gives the binary32 value nearest to a text's exact decimal value\n"
      "(ties to even), against the answer each text is made with and against glibc's strtof.\n"
      "  --classes N           texts on and next to the halfway points above N magnitudes of every\n"
      "                        exponent and of the denormals: cut to 9..120 digits and whole, one\n"
      "                        unit up and down, six notations, three signs\n"
      "  --random COUNT [SEED] COUNT random texts of the accepted shapes, half of them near a\n"
      "                        halfway point (seed 1 unless given), on all cores; progress every 10^8\n"
      "Prints the texts compared, the disagreements (the first ten with their text) and the time.\n"
      "Exit status 0 when all agree, 1 on any disagreement, 2 on a usage error.\n",
      to);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    usage(stdout);
    return 0;
  }
  unsigned perExponent = 0;
  if (argc == 3 && std::strcmp(argv[1], "--classes") == 0 && parseSampleCount(argv[2], &perExponent))
    return checkClasses(perExponent);
  uint64_t count = 0, seed = 1;
  if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--random") == 0 && parseCount(argv[2], &count) &&
      (argc == 3 || parseCount(argv[3], &seed)))
    return checkRandom(count, seed);
  usage(stderr);
  return 2;
}
