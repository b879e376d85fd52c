#pragma once
// A host for tests: records every call in order as one line of text, answers
// dialogs and forms from a script, and never really waits.
//
// Log lines:
//   refresh | wait 0.09 | events | timer Game on | cue Click.wav async |
//   music file Midi1.mid | music Stop | message <title>: <text> | input <title>: <prompt> |
//   form TopTen | minimise | reseed | picture GS1-1.bmp | settings 1,1,0 |
//   file open <filters> <index> | file save <filters> <index>

#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/Host.h"

namespace tavro::testing {

// The colour every pixel of tile image n has in the fake tile strip.
std::uint32_t TileColour(int image);
// The fake background of a picture file: a pattern unique to its name.
Image FakePicture(const std::string& file, int width, int height);

class FakeHost : public Host {
 public:
  FakeHost();

  std::vector<std::string> log;
  bool logRefreshes = true;
  double clock = 0;  // seconds waited so far

  std::deque<double> randoms;  // served first; then a seeded generator
  std::deque<Answer> answers;  // message box answers; Ok or Yes when empty
  std::deque<std::string> inputs;
  std::function<void()> onInput;  // runs while an input box is open, before it answers
  std::deque<std::string> files;  // file dialog answers; cancelled ("") when empty
  std::function<void(Form)> onForm;                     // runs while a form is "open"
  std::function<void(std::string_view, CueMode)> onCue;  // runs when a cue plays
  std::function<void()> onRefresh;                      // runs at every refresh, after logging it
  long musicPosition = 0;
  long musicLength = 1;
  bool settingsWritable = true;  // what WriteSettings answers
  std::map<std::string, Image> pictures;  // overrides; a name mapped to an empty image is missing
  bool missingPictures = false;           // every picture not in `pictures` is missing

  // Log lines that start with any of the prefixes, in order.
  std::vector<std::string> Lines(std::initializer_list<std::string_view> prefixes) const;
  void ClearLog() { log.clear(); }

  void Refresh() override;
  void Wait(double seconds) override;
  void DoEvents() override;
  void TimerSwitched(Timer which, bool on) override;
  void PlayCue(std::string_view file, CueMode mode) override;
  void MusicFileName(std::string_view file) override;
  void MusicCommand(std::string_view command) override;
  long MusicPosition() override { return musicPosition; }
  long MusicLength() override { return musicLength; }
  bool WriteSettings(int soundsOn, int musicOn) override;
  Answer MessageBox(std::string_view text, std::string_view title, Buttons buttons, Icon icon) override;
  std::string InputBox(std::string_view prompt, std::string_view title, std::string_view initial) override;
  std::string FileDialog(FileDialogMode mode, std::string_view title, std::string_view filters,
                         int filterIndex) override;
  void ShowForm(Form form) override;
  void MinimiseMainWindow() override;
  Image LoadPicture(std::string_view file) override;
  double Random() override;
  void Reseed() override;

 private:
  std::mt19937 generator_{12345};
};

std::string_view FormName(Form form);

}  // namespace tavro::testing
