/*
 * Shows the theme-choosing dialog: six ThemeClickArea children lie over the theme pictures of the
 * form's background and report hovers and clicks back to the form. A hover rewrites the Describe
 * label with the theme's name in red, and a move over bare form restores "Choose Theme" in dark
 * blue. Choose shows the theme picture under a wait cursor while NewGame presents the theme, then
 * reports the choice and closes the form. Once chosen_ is set, no hover or click changes anything.
 */
#include "games/qt/LevelsForm.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "engine/Engine.h"
#include "engine/MediaFiles.h"
#include "games/NewGame.h"
#include "uikit/Fonts.h"
#include "uikit/FormServices.h"
#include "uikit/StandIns.h"
#include "uikit/Twips.h"

namespace tavro {

namespace {

const QColor kDarkBlue(0, 0, 128);   // palette entry 1
const QColor kBrightRed(255, 0, 0);  // palette entry 12
constexpr const char* kChooseTheme = "Choose Theme";

// Theme numbers start at 1, so callers pass a click area's index plus one.
QString ThemeName(const Engine& engine, int theme) {
  const auto name = engine.volume().Theme(theme).name;
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// An invisible click area over one theme picture; without the form's picture it
// draws the theme's name so the choice can still be made.
class ThemeClickArea : public QWidget {
 public:
  ThemeClickArea(LevelsForm* form, int index, QString name) : QWidget(form), form_(form), index_(index), name_(std::move(name)) {
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void enterEvent(QEnterEvent*) override { form_->HoverTheme(index_); }
  void mouseMoveEvent(QMouseEvent*) override { form_->HoverTheme(index_); }
  // A click counts only when the left button was pressed here and released inside the area, so
  // dragging off the area before letting go chooses nothing.
  void mousePressEvent(QMouseEvent* event) override { pressed_ = event->button() == Qt::LeftButton; }
  void mouseReleaseEvent(QMouseEvent* event) override {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) form_->Choose(index_);
  }
  void paintEvent(QPaintEvent*) override {
    if (form_->HasPicture()) return;
    QPainter painter(this);
    painter.drawImage(rect(), StandInPanel(width(), height(), name_, qRgb(0, 90, 170)));
  }

 private:
  LevelsForm* form_;
  int index_;
  QString name_;
  bool pressed_ = false;
};

struct Place {
  int left, top, width, height;
};

}  // namespace

LevelsForm::LevelsForm(const Engine& engine, NewGame& newGame, const FormServices& services, QWidget* parent)
    : BaseForm(parent, Closing::OnlyByButton), engine_(engine), newGame_(newGame), services_(services) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(QString::fromUtf8(engine.volume().caption.data(), static_cast<qsizetype>(engine.volume().caption.size())));
  setFont(SansFont(8.25, true));
  setMouseTracking(true);

  const QScreen* where = parent ? parent->screen() : nullptr;
  const int tpp = TwipsPerPixel(where);
  const QString screenText = ScreenSizeText(where);
  const Layout layout = LayoutFor(engine.session().StartupWidth);
  const bool small = layout == Layout::Small;
  QSize size = ClientSize(design::kLevels.In(layout), tpp);
  // An 800 x 600 screen gets its own size, unless the small layout is in use; the small layout
  // keeps its layout size.
  if (screenText == "800 x 600" && !small) size = ClientSize(design::kLevelsAt800, tpp);
  setFixedSize(size);

  // Design places in twips; on a 1024 x 768 screen (or the small layout) in pixels.
  const bool pixelLayout = screenText == "1024 x 768" || small;
  const std::array<Place, 6> designAreas = {{{480, 195, 3045, 1815},
                                             {480, 2400, 3045, 1815},
                                             {480, 4590, 3045, 1800},
                                             {6060, 240, 3000, 1815},
                                             {6060, 2445, 3015, 1815},
                                             {6045, 4620, 3015, 1800}}};
  for (int i = 0; i < 6; ++i) {
    auto* area = new ThemeClickArea(this, i, ThemeName(engine, i + 1));
    area->setObjectName(QString("Label1_%1").arg(i));
    if (pixelLayout) {
      // In pixel places, left is 33 or 404 by column and top comes from the row i % 3. For
      // example, theme area 4 lands at 404, 161, sized 201 x 119.
      area->setGeometry(i < 3 ? 33 : 404, std::array{14, 161, 307}[static_cast<std::size_t>(i % 3)], 201, 119);
    } else {
      const Place& p = designAreas[static_cast<std::size_t>(i)];
      area->setGeometry(Px(p.left, tpp), Px(p.top, tpp), Px(p.width, tpp), Px(p.height, tpp));
    }
    areas_[static_cast<std::size_t>(i)] = area;
  }

  imgPic_ = new QLabel(this);
  imgPic_->setObjectName("ImgPic");
  imgPic_->setFrameStyle(QFrame::Box | QFrame::Plain);
  imgPic_->setGeometry(Px(3000, tpp), Px(2160, tpp), Px(3615, tpp), Px(2535, tpp));
  if (pixelLayout) imgPic_->move(199, 140);
  imgPic_->hide();

  describe_ = new QLabel(this);
  describe_->setObjectName("Describe");
  describe_->setAlignment(Qt::AlignCenter);
  describe_->setGeometry(Px(3540, tpp), Px(3120, tpp), Px(2490, tpp), Px(375, tpp));
  if (pixelLayout) describe_->setGeometry(239, 214, 160, describe_->height());
  describe_->setFont(SansFont(13.5, true));
  SetDescribe(kChooseTheme, kDarkBlue);

  SetBackground(services.Picture(files::kThemeForm), QColor(0, 0, 255));
}

void LevelsForm::SetDescribe(const QString& text, const QColor& colour) {
  // colour.name() gives #rrggbb, so kBrightRed yields color: #ff0000. The grey fill and black
  // border are restated each time because the whole style sheet is replaced.
  describe_->setStyleSheet(QString("QLabel { color: %1; background: #c0c0c0; border: 1px solid #000000; }")
                               .arg(colour.name()));
  describe_->setText(text);
}

void LevelsForm::HoverTheme(int index) {
  if (chosen_) return;
  SetDescribe(ThemeName(engine_, index + 1), kBrightRed);
}

void LevelsForm::HoverForm() {
  if (chosen_) return;
  SetDescribe(kChooseTheme, kDarkBlue);
}

// Runs for moves over the form itself, not over a click area, and puts the prompt back unless a
// theme was chosen.
void LevelsForm::mouseMoveEvent(QMouseEvent*) { HoverForm(); }

void LevelsForm::Choose(int index) {
  if (chosen_) return;
  chosen_ = true;
  const int theme = index + 1;
  newGame_.ThemeCaption(theme);
  describe_->hide();

  QImage picture = services_.Picture(files::ThemePicture(theme));
  if (picture.isNull()) picture = StandInPanel(imgPic_->width() - 2, imgPic_->height() - 2, ThemeName(engine_, theme), qRgb(0, 120, 60));
  imgPic_->setPixmap(QPixmap::fromImage(picture));
  imgPic_->resize(picture.width() + 2, picture.height() + 2);
  imgPic_->show();
  setCursor(Qt::WaitCursor);
  // repaint paints at once rather than queueing, so the picture and the wait cursor are on screen
  // while PresentTheme runs.
  repaint();
  newGame_.PresentTheme(theme);
  imgPic_->hide();
  unsetCursor();

  newGame_.ThemeChosen(theme);
  for (QWidget* area : areas_) area->hide();
  CloseByButton();
}

}  // namespace tavro
