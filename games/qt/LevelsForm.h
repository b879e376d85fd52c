#pragma once
// The theme form: "Levels.bmp" with six click areas over its theme pictures and
// one line of text that names the theme under the mouse. It cannot be closed
// without choosing a theme.

#include <array>

#include "uikit/BaseForm.h"

class QLabel;

namespace tavro {

class Engine;
class FormServices;
class NewGame;

class LevelsForm : public BaseForm {
  Q_OBJECT

 public:
  LevelsForm(const Engine& engine, NewGame& newGame, const FormServices& services, QWidget* parent);

  QWidget* ThemeArea(int index) const { return areas_.at(static_cast<std::size_t>(index)); }
  QLabel* Describe() const { return describe_; }
  bool HasPicture() const { return !BackgroundPicture().isNull(); }

  // Hover and click on theme area i (0 to 5).
  void HoverTheme(int index);
  void HoverForm();
  void Choose(int index);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void SetDescribe(const QString& text, const QColor& colour);

  const Engine& engine_;
  NewGame& newGame_;
  const FormServices& services_;
  std::array<QWidget*, 6> areas_{};
  QLabel* describe_ = nullptr;
  QLabel* imgPic_ = nullptr;
  bool chosen_ = false;
};

}  // namespace tavro
