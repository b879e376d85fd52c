/*
 * Builds the borderless game-over dialog, which may close freely: a picture background with an OK
 * button that Enter presses. It loads the game-over screen and renders the main window before
 * sizing itself. It takes the small size when the session started at the small layout width on a
 * 1024 x 768 or 800 x 600 screen.
 */
#include "games/qt/OverForm.h"

#include <QPushButton>

#include "engine/Engine.h"
#include "engine/MediaFiles.h"
#include "games/GameOverScreen.h"
#include "uikit/Fonts.h"
#include "uikit/FormServices.h"
#include "uikit/StandIns.h"
#include "uikit/Twips.h"

namespace tavro {

OverForm::OverForm(const Engine& engine, GameOverScreen& screen, const FormServices& services, QWidget* parent)
    : BaseForm(parent, Closing::Freely) {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setFont(SansFont(8.25, true));
  const int tpp = TwipsPerPixel(parent ? parent->screen() : nullptr);
  QImage picture = services.Picture(files::kGameOver);
  QSize size = ClientSize(design::kOverForm.normal, tpp, false, false);
  ok_ = new QPushButton("OK", this);
  ok_->setGeometry(Px(4800, tpp), Px(2400, tpp), Px(855, tpp), Px(375, tpp));
  ok_->setDefault(true);
  // Enter closes the screen; a Space still held from the last drop must not.
  ok_->setFocusPolicy(Qt::NoFocus);

  screen.Load();
  services.RenderMainWindow();
  const QString screenText = ScreenSizeText(parent ? parent->screen() : nullptr);
  if ((screenText == "1024 x 768" || screenText == "800 x 600") && engine.session().StartupWidth == kSmallLayoutWidth) {
    size = ClientSize(design::kOverForm.small, tpp, false, false);
    ok_->move(310, 150);
  }
  SetBackground(picture.isNull() ? StandInGameOver(size) : picture, Qt::black);
  setFixedSize(size);
  connect(ok_, &QPushButton::clicked, this, [this, &services] {
    accept();
    services.RepaintMainWindow();
  });
}

}  // namespace tavro
