#pragma once
// How the program starts: the start-up window (display check, size, text), after
// 250 ms the intro window (settings, the hidden main window, the sound device,
// the logo), then the intro sound, the title picture and a 4-second wait, and
// the main window. The windows belong to the shell; the order is kept here.

#include <array>
#include <string>
#include <string_view>

#include "engine/Layouts.h"
#include "shell/Settings.h"

namespace tavro {

class Engine;
class Host;

namespace startup {
inline constexpr long kColoursNeeded = 256;
inline constexpr std::string_view kColourMessage = "TAVRO needs a video driver which displays 256 colors.";
inline constexpr std::string_view kColourTitle = "TAVRO";
inline constexpr int kStartupTimerMs = 250;
inline constexpr int kIntroTimerMs = 1;
inline constexpr double kIntroWaitSeconds = 4;
// The start-up text between the volume's first line and the notice lines.
inline constexpr std::array<std::string_view, 2> kEditionLines = {"Commercial Version 2.0", "International Edition"};
inline constexpr std::string_view kIntroPublisherUsa = "Published in USA by Pellimar Software";
inline constexpr std::string_view kIntroPublisherUk = "Published in U.K. by The Kestlow Partnership";
}  // namespace startup

// What the order needs from the program around it: the display, the windows,
// one timer, the settings file and the audio output.
class StartupShell {
 public:
  virtual ~StartupShell() = default;

  // Colour planes x 2 to the power of the bits per pixel.
  virtual long DisplayColours() = 0;
  // The start-up window's outer width in twips as it loads.
  virtual int StartupOuterWidth() = 0;
  // The screen's size in pixels as text: "1024 x 768".
  virtual std::string ScreenSizeText() = 0;
  virtual void MakeProgramDirectoryCurrent() = 0;

  // One timer at a time; its tick goes to StartupOrder::Tick.
  virtual void StartTimer(int milliseconds) = 0;
  virtual void StopTimer() = 0;

  // Sizes are outer sizes in twips; a sized window is centred on the screen.
  virtual void SizeStartup(TwipsSize size) = 0;
  virtual void StartupText(const std::string& lines) = 0;
  virtual void ShowStartup() = 0;
  virtual void CloseStartup() = 0;

  virtual void OpenIntro() = 0;
  virtual Settings ReadSettings() = 0;
  // Loads the main window without showing it: its load step runs now.
  virtual void CreateMainWindow() = 0;
  virtual void SizeIntro(TwipsSize size) = 0;
  virtual bool SoundDevicePresent() = 0;
  // A missing picture leaves the window its black background.
  virtual void IntroPicture(std::string_view file) = 0;
  virtual void ShowIntro() = 0;
  // Its first showing plays the title sound.
  virtual void ShowMainWindow() = 0;
  virtual void CloseIntro() = 0;
};

class StartupOrder {
 public:
  enum class Stage { NotStarted, Startup, Intro, Done, Refused };

  StartupOrder(Engine& engine, Host& host, StartupShell& shell);

  // The start-up window's load and showing. False when the display has too few
  // colours: the message has been shown, no window has, and the program ends.
  bool Begin();
  // The tick of the timer the order started: the start-up window's opens the
  // intro, the intro's shows the main window.
  void Tick();
  // The intro window was resized: the start-up window closes if still open.
  void IntroResized();

  Stage stage() const { return stage_; }
  // The start-up window's five lines.
  std::string StartupLines() const;

 private:
  void IntroLoad();
  void IntroTick();

  Engine& engine_;
  Host& host_;
  StartupShell& shell_;
  Stage stage_ = Stage::NotStarted;
  bool startupOpen_ = false;
};

}  // namespace tavro
