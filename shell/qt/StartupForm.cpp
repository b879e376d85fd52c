/*
 * Builds the start-up window: a caption-less frame with a background picture for volume 1 or the
 * window colour otherwise, and two word-wrapped labels holding the same text at places 15 twips
 * apart. SetText writes both labels. SetOuterSize fixes the client size from twips for the current
 * screen and centres the window.
 */
#include "shell/qt/StartupForm.h"

#include <QLabel>

#include "content/VolumeContent.h"
#include "engine/MediaFiles.h"
#include "uikit/Fonts.h"
#include "uikit/FormServices.h"
#include "uikit/Twips.h"

namespace tavro {

namespace {

const QColor kDarkBlue(0, 0, 128);

// The two labels' design places in twips.
constexpr int kTextLeft = 120, kShadowLeft = 135, kTextTop = 120, kTextWidth = 2655, kTextHeight = 1335;

}  // namespace

StartupForm::StartupForm(const VolumeContent& volume, const FormServices& services, QWidget* parent)
    : BaseForm(parent, Closing::OnlyByButton) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint);
  setObjectName("Startup");
  setWindowRole("Startup");
  // Twips per pixel of this screen; every design place below goes through Px with it.
  const int tpp = TwipsPerPixel(screen());
  if (volume.number == 1) {
    SetBackground(services.Picture(files::kStartup), kDarkBlue);
  } else {
    SetBackground(QImage(), palette().color(QPalette::Window));
  }

  // Volume 1 uses the larger 9.75-point font.
  const QFont font = SansFont(volume.number == 1 ? 9.75 : 8.25, false);
  auto makeLabel = [&](const char* name, int left, const QColor& colour) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setGeometry(Px(left, tpp), Px(kTextTop, tpp), Px(kTextWidth, tpp), Px(kTextHeight, tpp));
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
    return label;
  };
  // The blue copy lies under the black one, a pixel to its left: a shadow.
  label1_ = makeLabel("Label1", kTextLeft, QColor(0, 0, 255));
  label2_ = makeLabel("Label2", kShadowLeft, Qt::black);
  // The design outer size is applied last, which also centres the window.
  setCursor(Qt::WaitCursor);
  SetOuterSize(design::kStartup);
}

void StartupForm::SetOuterSize(TwipsSize size) {
  setFixedSize(ClientSizeWithoutCaption(size, TwipsPerPixel(screen())));
  CentreOnScreen();
}

void StartupForm::SetText(const QString& lines) {
  label1_->setText(lines);
  label2_->setText(lines);
}

}  // namespace tavro
