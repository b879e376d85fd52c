// How long the engine's own work takes, without the animation waits (the fake host
// returns from every wait at once): a spawn over a busy well with its word search,
// the gravity collapse of a scattered well, and a whole level set-up.

#include <benchmark/benchmark.h>

#include "content/VolumeContent.h"
#include "tests/support/EngineTestAccess.h"
#include "engine/Engine.h"
#include "tests/support/FakeHost.h"

namespace tavro {
namespace {

using testing::FakeHost;

struct Bench {
  FakeHost host;
  Engine engine{host, Volume1()};
  Bench() {
    host.logRefreshes = false;
    engine.Reset();
    Arrange(engine).session().Theme = 1;
    Arrange(engine).session().Level = 10;
    Arrange(engine).session().Difficulty = 2;
    Arrange(engine).session().GravityOn = 1;
    engine.SetUpLevel();
    Arrange(engine).session().GameHalted = 0;
    Arrange(engine).model().GoButtonVisible = false;
  }
  // A well half full of letters that spell nothing of the level.
  void FillHalf() {
    for (int row = 10; row <= kRows; ++row)
      for (int column = 1; column <= kColumns; ++column)
        Arrange(engine).well().Board[row][column - 1] = static_cast<char>('Q' + (row * 3 + column) % 5);
  }
};

void BM_SpawnOverBusyWell(benchmark::State& state) {
  Bench bench;
  bench.FillHalf();
  for (auto _ : state) {
    bench.engine.SpawnPair();
    bench.host.log.clear();
  }
}
BENCHMARK(BM_SpawnOverBusyWell);

void BM_GravityCollapseScattered(benchmark::State& state) {
  Bench bench;
  for (auto _ : state) {
    state.PauseTiming();
    for (int row = 1; row <= kRows; ++row)
      for (int column = 1; column <= kColumns; ++column)
        Arrange(bench.engine).well().Board[row][column - 1] = (row * 7 + column * 3) % 4 == 0 ? 'A' : ' ';
    state.ResumeTiming();
    bench.engine.GravityCollapse();
  }
}
BENCHMARK(BM_GravityCollapseScattered);

void BM_LevelSetUp(benchmark::State& state) {
  Bench bench;
  for (auto _ : state) {
    Arrange(bench.engine).session().Level = 5;
    bench.engine.SetUpLevel();
    bench.host.log.clear();
  }
}
BENCHMARK(BM_LevelSetUp);

}  // namespace
}  // namespace tavro

BENCHMARK_MAIN();
