#pragma once
// The base of the game's modal forms: it centres itself on its screen, paints
// its background picture over a back colour, and shows the model again at every
// refresh of the host, so an animation run by the engine is seen step by step.
// A form that must be closed through its own button refuses Escape and the
// window's close request until CloseByButton.

#include <vector>

#include <QColor>
#include <QDialog>
#include <QImage>

namespace tavro {

class BaseForm : public QDialog {
  Q_OBJECT

 public:
  enum class Closing { Freely, OnlyByButton };

  BaseForm(QWidget* parent, Closing closing);
  ~BaseForm() override;

  // Copies what the form shows from the model into its controls; a form whose
  // content never changes while it is open has nothing to do.
  virtual void Render() {}

  // Every open form: Render and repaint now. The host calls it at each refresh.
  static void RefreshOpenForms();

 public slots:
  void reject() override;

 protected:
  // The picture painted at the top left, over `back`; a null picture shows `back` only.
  void SetBackground(const QImage& picture, const QColor& back);
  const QImage& BackgroundPicture() const { return picture_; }
  // Centres the window on its screen; showing it does this too.
  void CentreOnScreen();
  // Accepts the form; the one way out of an OnlyByButton form.
  void CloseByButton();
  bool ClosedByButton() const { return closed_; }

  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  Closing closing_;
  QImage picture_;
  QColor back_{Qt::black};
  bool closed_ = false;

  static std::vector<BaseForm*>& OpenForms();
};

}  // namespace tavro
