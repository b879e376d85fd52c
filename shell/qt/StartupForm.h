#pragma once
// The start-up window: a small frame without a caption showing five lines of
// text with a one-pixel shadow; Volume 1 on its dark-blue picture, Volume 2 on
// the system's background colour.

#include <QString>

#include "shell/StartupOrder.h"
#include "uikit/BaseForm.h"

class QLabel;

namespace tavro {

class FormServices;
struct VolumeContent;

class StartupForm : public BaseForm {
  Q_OBJECT

 public:
  StartupForm(const VolumeContent& volume, const FormServices& services, QWidget* parent = nullptr);

  // The outer size in twips; the window is centred again.
  void SetOuterSize(TwipsSize size);
  void SetText(const QString& lines);
  // Closes the window from the program; the player cannot.
  void Unload() { CloseByButton(); }

  QLabel* TextLabel() const { return label2_; }
  QLabel* ShadowLabel() const { return label1_; }

 private:
  QLabel* label1_;
  QLabel* label2_;
};

}  // namespace tavro
