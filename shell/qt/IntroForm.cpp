/*
 * Builds the intro window at its design size, with two centred yellow publisher lines whose twips
 * positions are converted to pixels for the screen. The loader then gives it its real outer size,
 * the background picture and a resize callback.
 */
#include "shell/qt/IntroForm.h"

#include <QLabel>

#include "content/VolumeContent.h"
#include "uikit/Fonts.h"
#include "uikit/Twips.h"

namespace tavro {

namespace {

// The publishers' lines in twips; they lie below the design height and show
// once the window has its load size.
constexpr int kLineLeft = 960, kLineWidth = 7695, kLineHeight = 255;
// The UK line sits 360 twips below the USA line.
constexpr int kUsaTop = 6120, kUkTop = 6480;

}  // namespace

IntroForm::IntroForm(const VolumeContent& volume, QWidget* parent) : BaseForm(parent, Closing::OnlyByButton) {
  // A title bar with no close, minimise or maximise buttons; the window closes only through
  // Unload.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setObjectName("IntroForm");
  setWindowRole("IntroForm");
  setWindowTitle(QString::fromUtf8(volume.caption.data(), static_cast<qsizetype>(volume.caption.size())));
  setFont(SansFont(8.25, true));
  SetBackground(QImage(), Qt::black);
  const int tpp = TwipsPerPixel(screen());
  auto makeLine = [&](const char* name, int top, std::string_view text) {
    auto* label = new QLabel(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), this);
    label->setObjectName(name);
    label->setGeometry(Px(kLineLeft, tpp), Px(top, tpp), Px(kLineWidth, tpp), Px(kLineHeight, tpp));
    label->setAlignment(Qt::AlignCenter);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, QColor(255, 255, 0));
    label->setPalette(colours);
    return label;
  };
  // label2_ holds the USA line and label1_ the UK line, so PublisherLine(0) returns label2_.
  label2_ = makeLine("Label2", kUsaTop, startup::kIntroPublisherUsa);
  label1_ = makeLine("Label1", kUkTop, startup::kIntroPublisherUk);
  setCursor(Qt::WaitCursor);
  // The design size, before the load sets the real one.
  setFixedSize(ClientSize(design::kIntroDesign, tpp));
}

void IntroForm::SetOuterSize(TwipsSize size) {
  setFixedSize(ClientSize(size, TwipsPerPixel(screen())));
  CentreOnScreen();
}

void IntroForm::SetPicture(const QImage& picture) {
  SetBackground(picture, Qt::black);
  // repaint paints at once rather than on a later pass of the event loop, so the picture is on
  // screen before this returns.
  repaint();
}

void IntroForm::resizeEvent(QResizeEvent* event) {
  BaseForm::resizeEvent(event);
  if (resized) resized();
}

}  // namespace tavro
