#pragma once
// What every window of the game needs from the program around it, so that the
// windows of games/, order/ and shell/ know the program only through the kit.

#include <string_view>

#include <QImage>

class QWidget;

namespace tavro {

class FormServices {
 public:
  virtual ~FormServices() = default;

  // A picture of the program's directory, its name matched without regard to
  // case; a null image when it is missing or unreadable.
  virtual QImage Picture(std::string_view file) const = 0;
  // The window a new dialog opens over: the open modal form, else the main window.
  virtual QWidget* DialogParent() const = 0;

  // The main window shows its model now: for a form that changed the model as
  // it opened.
  virtual void RenderMainWindow() const = 0;
  // The main window paints itself at once: for a form that has just closed over it.
  virtual void RepaintMainWindow() const = 0;
};

}  // namespace tavro
