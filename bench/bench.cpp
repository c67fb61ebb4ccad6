// Times the dearest thing that a user can ask of each program, in yardsticks: the time of 158,580
// bare exponentials on the same machine. A notification, key or paint should take at most 3, and
// the explorer's start-up drawing at most 10. The windows' times include their repaint.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "gallery/form1.h"
#include "soliton/programs.h"
#include "soliton/viewer/unit1.h"
#include "spin/programs.h"
#include "spin/viewer/unit1.h"
#include "tests/explorer/scripted_console.h"
#include "tests/support/form_driver.h"

namespace {

void Yardstick(benchmark::State& state) {
  constexpr int kExponentials = 4 * 881 * 45;
  std::vector<long double> arguments(kExponentials), results(kExponentials);
  for (int i = 0; i < kExponentials; ++i) arguments[i] = i * 1e-4L - 8;
  benchmark::DoNotOptimize(results.data());
  for (auto _ : state) {
    std::ranges::transform(arguments, results.begin(), [](long double x) { return std::exp(x); });
    benchmark::ClobberMemory();
  }
}
BENCHMARK(Yardstick);

// A move inside the band passes both tests: four drawings.
void SolitonMove(benchmark::State& state, soliton::Program (*program)()) {
  soliton::TForm1 form(program());
  support::FormDriver user(form);
  int move = 0;
  for (auto _ : state) user.Scroll("TrackBar2", 240 + move++ % 20);
}
BENCHMARK_CAPTURE(SolitonMove, Quellarin, soliton::Quellarin);
BENCHMARK_CAPTURE(SolitonMove, Tervolan, soliton::Tervolan);
BENCHMARK_CAPTURE(SolitonMove, Duvessin, soliton::Duvessin);

// The largest spin, and two drawings.
void SpinMove(benchmark::State& state, spin::Program (*program)()) {
  spin::TForm1 form(program());
  support::FormDriver user(form);
  user.Click("RadioButton" + std::to_string(program().spins.size()));
  int move = 0;
  for (auto _ : state) user.Scroll("TrackBar1", 10 + move++ % 180);
}
BENCHMARK_CAPTURE(SpinMove, Brendasko, spin::Brendasko);
BENCHMARK_CAPTURE(SpinMove, Gastorel, spin::Gastorel);

void ExplorerArrowKey(benchmark::State& state) {
  explorer::Session session;
  int move = 0;
  for (auto _ : state) session.explorer.Serve(explorer::KeyOf("><"[move++ % 2]));
}
BENCHMARK(ExplorerArrowKey);

void ExplorerStartUp(benchmark::State& state) {
  explorer::ScriptedConsole console;
  for (auto _ : state) benchmark::DoNotOptimize(explorer::Explorer(console));
}
BENCHMARK(ExplorerStartUp);

void GalleryPaint(benchmark::State& state) {
  gallery::Form1 form;
  support::FormDriver user(form);
  int click = 0;
  for (auto _ : state) user.Click("Option" + std::to_string(1 + click++ % 16));
}
BENCHMARK(GalleryPaint);

class YardstickReporter : public benchmark::ConsoleReporter {
 public:
  YardstickReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> measured = runs;
    for (Run& run : measured) {
      if (run.benchmark_name() == "Yardstick") yardstick_ = run.GetAdjustedRealTime();
      if (yardstick_ > 0) run.counters["yardsticks"] = run.GetAdjustedRealTime() / yardstick_;
    }
    ConsoleReporter::ReportRuns(measured);
  }

 private:
  double yardstick_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const forms::TApplication application = support::OffscreenApplication();
  benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  YardstickReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
}
