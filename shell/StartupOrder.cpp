/*
 * Runs the start-up as a small state machine on the shell's single timer. Begin checks the display
 * and shows the start-up window, then each Tick advances stage_: Startup loads and shows the
 * intro, and Intro plays the title step and shows the main window. Tick does nothing in
 * NotStarted, Done or Refused. startupOpen_ makes sure the start-up window is closed exactly once,
 * whether IntroLoad or a later resize gets there first.
 */
#include "shell/StartupOrder.h"

#include "content/Credits.h"
#include "engine/Engine.h"
#include "engine/GameTables.h"
#include "engine/Layouts.h"
#include "engine/MediaFiles.h"

namespace tavro {

StartupOrder::StartupOrder(Engine& engine, Host& host, StartupShell& shell)
    : engine_(engine), host_(host), shell_(shell) {}

std::string StartupOrder::StartupLines() const {
  // The volume's line, the two edition lines, the notice and the maker, joined by "\n" with no
  // trailing newline.
  std::string lines(engine_.volume().launchingLine);
  for (std::string_view line : startup::kEditionLines) lines.append("\n").append(line);
  lines.append("\n").append(credits::kStartupNotice);
  lines.append("\n").append(credits::kStartupMaker);
  return lines;
}

bool StartupOrder::Begin() {
  // Recorded before anything else, because the 800 x 600 size choice below reads it back from the
  // session.
  engine_.SetStartupWidth(shell_.StartupOuterWidth());
  shell_.MakeProgramDirectoryCurrent();
  if (shell_.DisplayColours() < startup::kColoursNeeded) {
    host_.MessageBox(startup::kColourMessage, startup::kColourTitle, Buttons::Ok, Icon::None);
    // No window has been shown, and Tick's default branch keeps every later tick inert.
    stage_ = Stage::Refused;
    return false;
  }

  const std::string screen = shell_.ScreenSizeText();
  TwipsSize size = design::kStartup;
  // An exact text match: "1024 x 768" always takes its own size, 800 x 600 takes the small size
  // only with the small layout width, and any other screen keeps kStartup.
  if (screen == "1024 x 768") {
    size = design::kStartupAt1024;
  } else if (screen == "800 x 600" && engine_.session().StartupWidth == kSmallLayoutWidth) {
    size = design::kStartupSmallAt800;
  }
  shell_.SizeStartup(size);
  shell_.StartupText(StartupLines());
  shell_.ShowStartup();
  // Set before the timer starts so that IntroResized closes the window only once.
  startupOpen_ = true;
  stage_ = Stage::Startup;
  shell_.StartTimer(startup::kStartupTimerMs);
  return true;
}

void StartupOrder::Tick() {
  switch (stage_) {
    case Stage::Startup:
      // Stopped first so the 250 ms tick fires once; IntroLoad restarts the timer at 1 ms for the
      // intro's tick.
      shell_.StopTimer();
      stage_ = Stage::Intro;
      shell_.OpenIntro();
      IntroLoad();
      shell_.ShowIntro();
      break;
    case Stage::Intro:
      IntroTick();
      break;
    default:
      break;
  }
}

void StartupOrder::IntroLoad() {
  // Reading the settings sets the main window's check marks, so the main window
  // is created (hidden) at this point and its load step runs first.
  const Settings settings = shell_.ReadSettings();
  shell_.CreateMainWindow();
  engine_.ApplySettings(settings.soundsOn, settings.musicOn);

  const Layout layout = LayoutFor(engine_.session().StartupWidth);
  if (layout == Layout::Small) host_.DoEvents();
  shell_.SizeIntro(design::kIntro.In(layout));
  // Called directly here as well as on the shell's resize notice; startupOpen_ turns the second
  // call into a no-op.
  IntroResized();

  if (!shell_.SoundDevicePresent()) engine_.NoSoundDevice();
  shell_.IntroPicture(files::kLogo);
  // At 1 ms, the intro's tick comes as soon as the event loop runs after the intro is shown.
  shell_.StartTimer(startup::kIntroTimerMs);
}

void StartupOrder::IntroResized() {
  if (!startupOpen_) return;
  startupOpen_ = false;
  shell_.CloseStartup();
}

void StartupOrder::IntroTick() {
  // Only the first tick counts: the rest of the start-up happens within it.
  stage_ = Stage::Done;
  // Sync returns only when the cue has finished, so the title follows the sound.
  if (engine_.session().SoundsOn == 1) host_.PlayCue(cue::kPellimar, CueMode::Sync);
  engine_.ShowTitle();
  host_.Wait(startup::kIntroWaitSeconds);
  shell_.StopTimer();
  shell_.ShowMainWindow();
  shell_.CloseIntro();
}

}  // namespace tavro
