#pragma once
// The property checks of the fuzz targets. A check that fails aborts, so libFuzzer
// keeps the input and the corpus replay fails its test, naming the input.

#include <cstdio>
#include <cstdlib>

namespace tavro::fuzz {

// The corpus file being replayed; null under libFuzzer, which names inputs itself.
inline const char*& CurrentInput() {
  static const char* name = nullptr;
  return name;
}

[[noreturn]] inline void Fail(const char* property, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: property does not hold: %s\n", file, line, property);
  if (CurrentInput()) std::fprintf(stderr, "input: %s\n", CurrentInput());
  std::abort();
}

}  // namespace tavro::fuzz

#define FUZZ_CHECK(property) ((property) ? static_cast<void>(0) : ::tavro::fuzz::Fail(#property, __FILE__, __LINE__))
