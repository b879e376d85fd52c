#pragma once
// The theme form: "Levels.bmp" with six click areas over its theme pictures and
// one line of text that names the theme under the mouse. It cannot be closed
// without choosing a theme.

#include <array>

#include <QDialog>
#include <QImage>

class QLabel;

namespace tavro {

class Engine;
class QtHost;

class LevelsForm : public QDialog {
  Q_OBJECT

 public:
  LevelsForm(Engine& engine, QtHost& host, QWidget* parent);

  QWidget* ThemeArea(int index) const { return areas_.at(static_cast<std::size_t>(index)); }
  QLabel* Describe() const { return describe_; }
  bool HasPicture() const { return !picture_.isNull(); }

  // Hover and click on theme area i (0 to 5).
  void HoverTheme(int index);
  void HoverForm();
  void Choose(int index);

 public slots:
  void reject() override;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void SetDescribe(const QString& text, const QColor& colour);

  Engine& engine_;
  QtHost& host_;
  QImage picture_;
  std::array<QWidget*, 6> areas_{};
  QLabel* describe_ = nullptr;
  QLabel* imgPic_ = nullptr;
  bool chosen_ = false;
};

}  // namespace tavro
