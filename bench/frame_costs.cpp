// What a frame of the plugin costs: time, native calls and heap allocations. The time runs from the loader resuming
// the script to its next wait, and so includes the stand-in's answers and two fiber switches.
//
// Times depend on the machine and are only reported. The counts do not: missing their budgets fails the program.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "game/powerups.h"
#include "heap.h"
#include "helpers/feed.h"
#include "persistence/ped_list.h"
#include "standin/driver.h"
#include "standin/loader.h"
#include "support/harness.h"
#include "support/random_player.h"

using namespace standin;

namespace {

constexpr int frameMilliseconds = 17;
constexpr int framesMeasured = 20'000;

bool budgetMissed = false;

void expect(benchmark::State& state, bool holds, const char* budget) {
  if (holds) return;
  budgetMissed = true;
  state.SkipWithError(budget);
}

double timedFrame() {
  advanceWorld();
  pluginHeap.scriptRunning = true;
  const auto start = std::chrono::steady_clock::now();
  runScript();
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  pluginHeap.scriptRunning = false;
  world.justPressedControls.clear();
  return taken.count();
}

struct FrameCosts {
  double nativeCalls;
  double allocations;
};

template <typename Action = void (*)()>
FrameCosts measure(
    benchmark::State& state, Action betweenFrames = [] {}) {
  world.frameMilliseconds = frameMilliseconds;
  world.callCount = 0;
  pluginHeap.allocations = 0;
  for ([[maybe_unused]] auto frame : state) {
    betweenFrames();
    state.SetIterationTime(timedFrame());
  }
  const auto frameCount = static_cast<double>(state.iterations());
  const FrameCosts costs{static_cast<double>(world.callCount) / frameCount,
                         static_cast<double>(pluginHeap.allocations) / frameCount};
  state.counters["natives"] = costs.nativeCalls;
  state.counters["allocations"] = costs.allocations;
  return costs;
}

void idle(benchmark::State& state) {
  const GameProcess process;
  const FrameCosts costs = measure(state);
  expect(state, costs.nativeCalls == 4 && costs.allocations == 0,
         "an idle frame makes 4 native calls and no allocation");
}

void startWithEnemies(int count) {
  openMenu();
  settings.game.throngfallStartPeds = settings.game.throngfallMaxPeds = count;
  settings.game.spawnBreakInterval = 0;
  settings.powerup.timedPowerupsDuration = intMax;
  startGameFromMenu();
  runFor((count + 5) * 1100);
}

void game(benchmark::State& state) {
  const GameProcess process;
  startWithEnemies(static_cast<int>(state.range(0)));
  expect(state, measure(state).allocations == 0, "a game frame makes no allocation");
  state.counters["enemies"] = static_cast<double>(heldEnemies().size());
}

// The costliest power-up, with its full share of the enemies converted.
void gameWithMindControl(benchmark::State& state) {
  const GameProcess process;
  startWithEnemies(static_cast<int>(state.range(0)));
  gameState.powerupPool = {PowerupId::MindControl};
  mysteryBoxReward();
  runUntil([] { return std::ranges::count(gameState.mindControlledPeds, 0) == 0; }, 600'000, "the conversions");
  measure(state);
}

void fullSettingsPage(benchmark::State& state) {
  const GameProcess process;
  open({"Advanced Settings", "Pickup Settings", "Powerup Settings"});
  goTo("- Probability Multiplier");
  measure(state);
}

void measureLargestCategory(benchmark::State& state) {
  open({"Bodyguard Settings", "Bodyguard Models", "Add Model", "All Game Models"});
  select(std::ranges::max(pedListCategories, {}, [](const PedListCategory& each) { return each.entries.size(); }).name);
  state.counters["rows"] = screen().rowCount;
  measure(state);
}

void largestCataloguePage(benchmark::State& state) {
  const GameProcess process;
  installShippedCatalogue();
  measureLargestCategory(state);
}

// A player's own catalogue need not be split up as ours is.
void cataloguePageOf(benchmark::State& state) {
  const GameProcess process;
  std::string peds;
  for (int i = 0; i < state.range(0); ++i) peds += "<Ped name='a_c_cow' caption='Cow " + std::to_string(i) + "'/>";
  putFile(cataloguePath, "<PedList><Category name='All'>" + peds + "</Category></PedList>");
  measureLargestCategory(state);
}

// The most that the plugin holds on the heap in the first and in the last quarter of an hour of random play.
void memoryOverAnHour(benchmark::State& state) {
  const GameProcess process;
  installShippedCatalogue();
  const std::int64_t before = pluginHeap.bytesHeld;
  pluginHeap.scriptRunning = true;
  loadPedList();  // read at some moment of the hour otherwise, which would look like growth
  pluginHeap.scriptRunning = false;

  RandomPlayer someone(1);
  std::int64_t peaks[4] = {};
  std::int64_t frame = 0;
  measure(state, [&] {
    std::int64_t& peak = peaks[frame++ * 4 / state.max_iterations];
    peak = std::max(peak, pluginHeap.bytesHeld - before);
    someone.act();
  });
  state.counters["bytesFirstQuarter"] = static_cast<double>(peaks[0]);
  state.counters["bytesLastQuarter"] = static_cast<double>(peaks[3]);
  expect(state, peaks[3] <= peaks[0] + peaks[0] / 10, "memory stays flat");
}

void perFrame(benchmark::internal::Benchmark* measured) {
  measured->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(framesMeasured);
}

}  // namespace

BENCHMARK(idle)->Apply(perFrame);
BENCHMARK(game)->Arg(24)->Arg(240)->Apply(perFrame);
BENCHMARK(gameWithMindControl)->Arg(24)->Arg(240)->Apply(perFrame);
BENCHMARK(fullSettingsPage)->Apply(perFrame);
BENCHMARK(largestCataloguePage)->Apply(perFrame);
BENCHMARK(cataloguePageOf)->Arg(14)->Arg(1000)->Apply(perFrame);
BENCHMARK(memoryOverAnHour)->Apply(perFrame)->Iterations(3'600'000 / frameMilliseconds);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return budgetMissed ? 1 : 0;
}
