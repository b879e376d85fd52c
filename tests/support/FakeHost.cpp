/*
 * Implements the test host by turning each Host call into one log line. Scripted queues (randoms,
 * answers, inputs, files) are taken from the front, with a fixed default once they run dry. Hooks
 * run after the call's line is logged, so a test can check or change state in the middle of a
 * call. Wait moves a virtual clock instead of sleeping. Pictures are made up: a strip of flat
 * colours for the tiles, or a pattern derived from the name, so a pixel tells a tile from
 * background.
 */
#include "tests/support/FakeHost.h"

#include <cstdio>

#include "engine/GameTables.h"
#include "engine/MediaFiles.h"

namespace tavro::testing {

// Image 1 gives red 6, green 254 and blue 0x22, so 0xFF06FE22. Blue 0x22 is what keeps it apart
// from FakePicture pixels.
std::uint32_t TileColour(int image) {
  // Distinct, fully opaque, and never equal to a fake background pixel (those have blue 0x11).
  return 0xFF000000u | (static_cast<std::uint32_t>(image * 6) << 16) | (static_cast<std::uint32_t>(255 - image) << 8) | 0x22u;
}

Image FakePicture(const std::string& file, int width, int height) {
  std::uint32_t seed = 0;
  // A base-31 hash of the name's bytes, so most pairs of names give different patterns. Red then
  // varies by x*7 + y*13 within the picture, green is the seed's second byte, and blue is fixed at
  // 0x11.
  for (char c : file) seed = seed * 31 + static_cast<unsigned char>(c);
  Image picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture.Set(x, y, 0xFF000000u | ((seed + x * 7 + y * 13) & 0xFF) << 16 | ((seed >> 8) & 0xFF) << 8 | 0x11u);
  return picture;
}

FakeHost::FakeHost() = default;

std::vector<std::string> FakeHost::Lines(std::initializer_list<std::string_view> prefixes) const {
  std::vector<std::string> lines;
  // Log order is kept. The break stops a line matching several prefixes from being added twice,
  // and an empty prefix matches every line.
  for (const auto& line : log)
    for (auto prefix : prefixes)
      if (std::string_view(line).substr(0, prefix.size()) == prefix) {
        lines.push_back(line);
        break;
      }
  return lines;
}

void FakeHost::Refresh() {
  // With logRefreshes off, the line is skipped but the hook still runs.
  if (logRefreshes) log.emplace_back("refresh");
  if (onRefresh) onRefresh();
}

void FakeHost::Wait(double seconds) {
  char text[32];
  // %g keeps short values short: 0.09 logs as "wait 0.09".
  std::snprintf(text, sizeof text, "wait %g", seconds);
  log.emplace_back(text);
  clock += seconds;
}

void FakeHost::DoEvents() { log.emplace_back("events"); }

void FakeHost::TimerSwitched(Timer which, bool on) {
  log.push_back(std::string("timer ") + (which == Timer::Game ? "Game" : "Points") + (on ? " on" : " off"));
}

void FakeHost::PlayCue(std::string_view file, CueMode mode) {
  log.push_back("cue " + std::string(file) + (mode == CueMode::Sync ? " sync" : " async"));
  if (onCue) onCue(file, mode);
}

void FakeHost::MusicFileName(std::string_view file) { log.push_back("music file " + std::string(file)); }

void FakeHost::MusicCommand(std::string_view command) { log.push_back("music " + std::string(command)); }

bool FakeHost::WriteSettings(int soundsOn, int musicOn) {
  log.push_back("settings " + std::to_string(soundsOn) + "," + std::to_string(musicOn) + ",0");
  return settingsWritable;
}

Answer FakeHost::MessageBox(std::string_view text, std::string_view title, Buttons buttons, Icon) {
  log.push_back("message " + std::string(title) + ": " + std::string(text));
  // An unscripted box answers Yes to a Yes/No question and Ok to anything else.
  if (answers.empty()) return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
  Answer answer = answers.front();
  answers.pop_front();
  return answer;
}

std::string FakeHost::InputBox(std::string_view prompt, std::string_view title, std::string_view) {
  log.push_back("input " + std::string(title) + ": " + std::string(prompt));
  // The hook runs before the queue is read, so it may push the answer this very box returns.
  if (onInput) onInput();
  if (inputs.empty()) return "";
  std::string text = inputs.front();
  inputs.pop_front();
  return text;
}

std::string FakeHost::FileDialog(FileDialogMode mode, std::string_view, std::string_view filters, int filterIndex) {
  log.push_back(std::string(mode == FileDialogMode::Open ? "file open " : "file save ") + std::string(filters) + " " +
                std::to_string(filterIndex));
  if (files.empty()) return "";
  std::string file = files.front();
  files.pop_front();
  return file;
}

std::string_view FormName(Form form) {
  switch (form) {
    case Form::OverFrm: return "OverFrm";
    case Form::TopTen: return "TopTen";
    case Form::Levels: return "Levels";
    case Form::AboutForm: return "AboutForm";
    case Form::AskName: return "AskName";
  }
  return "?";
}

void FakeHost::ShowForm(Form form) {
  log.push_back("form " + std::string(FormName(form)));
  if (onForm) onForm(form);
}

void FakeHost::MinimiseMainWindow() { log.emplace_back("minimise"); }

Image FakeHost::LoadPicture(std::string_view file) {
  const std::string name(file);
  log.push_back("picture " + name);
  // Lookup order: overrides first (an empty image there means missing), then missingPictures, then
  // the built-in tile strip, then a field-sized pattern. Every call is logged either way.
  if (auto it = pictures.find(name); it != pictures.end()) return it->second;
  if (missingPictures) return {};
  if (name == files::kTiles) {
    Image strip(files::kTilesWidth, files::kTilesHeight);
    // Image n fills the 16x16 square starting at x = 16(n-1); image 3 covers x 32 to 47.
    for (int n = 1; n <= kTileImageCount; ++n) strip.Fill(16 * (n - 1), 0, 16, 16, TileColour(n));
    return strip;
  }
  return FakePicture(name, kFieldWidth, kFieldHeight);
}

double FakeHost::Random() {
  if (!randoms.empty()) {
    double value = randoms.front();
    randoms.pop_front();
    return value;
  }
  // The generator has a fixed seed, so values after the scripted ones are the same on every run.
  return std::uniform_real_distribution<double>(0.0, 1.0)(generator_);
}

// Only logged; the generator is not reseeded.
void FakeHost::Reseed() { log.emplace_back("reseed"); }

}  // namespace tavro::testing
