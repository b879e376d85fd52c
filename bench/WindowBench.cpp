// What one tick of each play timer costs the main thread through the real main
// window on the offscreen platform: the engine's tick, the window's render and
// the paint that follows. The CPU column is the main thread's own time.
//
// The program directory (media) comes from TAVRO_PROGRAM_DIR, else the build's
// Volume 1 directory, so the field shows the real background and tiles.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include "content/VolumeContent.h"
#include "tests/support/EngineTestAccess.h"
#include "engine/Engine.h"
#include "games/qt/LevelsForm.h"
#include "programs/App.h"
#include "shell/qt/MainForm.h"
#include "tests/support/SilentSoundSystem.h"
#include "uikit/Fonts.h"
#include "uikit/Twips.h"

namespace tavro {
namespace {

std::string ProgramDir() {
  if (const char* dir = std::getenv("TAVRO_PROGRAM_DIR")) return dir;
  return TAVRO_BENCH_PROGRAM_DIR;
}

// Lets queued events, repaints included, run now.
void Settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// One program in play: shown, a theme chosen on the real theme form, GO pressed,
// the play timers held so that only the benchmark ticks.
struct Playing {
  SilentSoundSystem sound;
  App app{Volume1(), ProgramDir(), sound, StartupWidthFor(TwipsPerPixel())};
  Engine& engine = app.engine;
  MainForm& form = app.Window();

  Playing() {
    app.host.waitHook = [](double) {};
    app.host.randomHook = [] { return 0.999; };  // the word's highest letter: no help, no special tile
    engine.ApplySettings(1, 1);
    engine.ShowTitle();
    form.Render();
    form.show();
    Settle();
    auto* chooser = new QTimer;
    chooser->setInterval(5);
    QObject::connect(chooser, &QTimer::timeout, [chooser] {
      if (auto* levels = qobject_cast<LevelsForm*>(QApplication::activeModalWidget())) {
        chooser->stop();
        chooser->deleteLater();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(levels->ThemeArea(0), &press);
        QCoreApplication::sendEvent(levels->ThemeArea(0), &release);
      }
    });
    chooser->start();
    form.Action(MenuItem::NewGame)->trigger();
    engine.PressGo();
    form.Render();
    Settle();
    form.SuspendTimers(true);
  }

  // What the timer's connection runs, then the repaint it asked for.
  static void Tick(QTimer& timer) {
    QMetaObject::invokeMethod(&timer, "timeout", Qt::DirectConnection);
    QCoreApplication::sendPostedEvents();
  }
};

Playing& Game() {
  static Playing game;
  return game;
}

void BM_PointsTick(benchmark::State& state) {
  Playing& game = Game();
  for (auto _ : state) {
    if (game.engine.session().WordPoints < 10'000) {
      state.PauseTiming();
      Arrange(game.engine).session().WordPoints = kWordPointsStart;
      state.ResumeTiming();
    }
    Playing::Tick(game.form.PointsTimer());
  }
  if (game.engine.session().WordPoints == kWordPointsStart) state.SkipWithError("the points timer did not tick");
}
BENCHMARK(BM_PointsTick)->MinTime(2.0);

// The pair steps down one row of an open well; before it lands it goes back up.
void BM_FallTick(benchmark::State& state) {
  Playing& game = Game();
  Engine& engine = game.engine;
  for (auto _ : state) {
    if (engine.well().PairRow[0] >= kRows - 2 || engine.well().PairRow[1] >= kRows - 2) {
      state.PauseTiming();
      for (std::size_t box = 0; box < 2; ++box) {
        Arrange(engine).well().PairRow[box] = 1;
        Arrange(engine).model().MainBox[box].top = CellY(1);
      }
      game.form.Render();
      QCoreApplication::sendPostedEvents();
      state.ResumeTiming();
    }
    Playing::Tick(game.form.GameTimer());
  }
  if (engine.well().PairRow[0] == 1) state.SkipWithError("the pair did not fall");
}
BENCHMARK(BM_FallTick)->MinTime(2.0);

}  // namespace
}  // namespace tavro

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  tavro::InstallFontSubstitutions();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
