#pragma once
// The intro window: the logo picture on black under the program's caption, with
// the two publishers' lines in yellow below it, shown while the game gets ready.

#include <functional>

#include "shell/StartupOrder.h"
#include "uikit/BaseForm.h"

class QLabel;

namespace tavro {

class FormServices;
struct VolumeContent;

class IntroForm : public BaseForm {
  Q_OBJECT

 public:
  IntroForm(const VolumeContent& volume, QWidget* parent = nullptr);

  // The outer size in twips; the window is centred again.
  void SetOuterSize(TwipsSize size);
  // A missing picture leaves the black background.
  void SetPicture(const QImage& picture);
  void Unload() { CloseByButton(); }

  // Runs at every resize, the first during the window's load.
  std::function<void()> resized;

  QLabel* PublisherLine(int index) const { return index == 0 ? label2_ : label1_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLabel* label1_;
  QLabel* label2_;
};

}  // namespace tavro
