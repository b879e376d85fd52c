#pragma once
// Everything the engine does outside its own state and model goes through
// this interface: repaints, timed waits, sounds, music, dialogs, modal forms,
// pictures and random numbers. The Qt host is the real one; tests use a fake
// that records every call in order.

#include <string>
#include <string_view>

#include "engine/Image.h"

namespace tavro {

enum class CueMode { Async, Sync };
enum class Timer { Game, Points };
enum class Buttons { Ok, YesNo };
enum class Icon { None, Question, Exclamation };
enum class Answer { Ok, Yes, No };
enum class Form { OverFrm, TopTen, Levels, AboutForm, AskName };
enum class FileDialogMode { Open, Save };

class Host {
 public:
  virtual ~Host() = default;

  // Show the model now (the field, the boxes, labels, cursor).
  virtual void Refresh() = 0;
  // Wait on a monotonic clock; no events are handled meanwhile.
  virtual void Wait(double seconds) = 0;
  // Let pending window events run.
  virtual void DoEvents() = 0;
  // A play timer was switched on or off; its state is in the model.
  virtual void TimerSwitched(Timer which, bool on) = 0;

  // Plays a sound file from the program's directory. Sync returns when it has finished.
  virtual void PlayCue(std::string_view file, CueMode mode) = 0;

  // The music device: a file name, command words, and the open piece's position and length.
  virtual void MusicFileName(std::string_view file) = 0;
  virtual void MusicCommand(std::string_view command) = 0;
  virtual long MusicPosition() = 0;
  virtual long MusicLength() = 0;

  // Rewrites the settings file with the two flags; false when it could not be written.
  virtual bool WriteSettings(int soundsOn, int musicOn) = 0;

  virtual Answer MessageBox(std::string_view text, std::string_view title, Buttons buttons, Icon icon) = 0;
  // Cancel gives an empty text.
  virtual std::string InputBox(std::string_view prompt, std::string_view title, std::string_view initial) = 0;
  // The standard file dialog in its open or save form. `filters` pairs names and
  // patterns with "|" ("All Files (*.*)|*.*|Game Files (*.gam)|*.gam"), and
  // `filterIndex` (from 1) is the one selected. Returns the chosen path; "" when
  // the player cancels. The current directory is the same afterwards.
  virtual std::string FileDialog(FileDialogMode mode, std::string_view title, std::string_view filters,
                                 int filterIndex) = 0;
  // Opens one of the modal forms and returns when it has closed.
  virtual void ShowForm(Form form) = 0;
  virtual void MinimiseMainWindow() = 0;

  // A picture from the program's directory; an empty image when missing or unreadable.
  virtual Image LoadPicture(std::string_view file) = 0;

  // A uniform random number in [0, 1), and reseeding from the clock.
  virtual double Random() = 0;
  virtual void Reseed() = 0;
};

}  // namespace tavro
