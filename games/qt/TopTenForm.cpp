/*
 * Shows the top-ten table as two large texts, names and slot, each a coloured label over a black
 * shadow offset to the lower left. The constructor opens TopTen, takes the title from its view and
 * renders it. A 2.5 s timer then advances TopTen and renders again. Render copies the view's texts
 * to all four labels and flashes only the coloured names label. The Close button stops the timer
 * before closing TopTen, so no tick reaches a closed table.
 */
#include "games/qt/TopTenForm.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "engine/Engine.h"
#include "engine/MediaFiles.h"
#include "games/TopTen.h"
#include "uikit/Fonts.h"
#include "uikit/FormServices.h"
#include "uikit/Twips.h"

namespace tavro {

namespace {

constexpr int kNameTimerMs = 2500;
const QColor kLightCyan(0, 255, 255);  // palette entry 11
const QColor kBrightRed(255, 0, 0);    // palette entry 12
const QColor kLightYellow(255, 255, 128);

QLabel* BigLabel(QWidget* parent, const QColor& colour) {
  auto* label = new QLabel(parent);
  label->setAlignment(Qt::AlignCenter);
  label->setFont(SansFont(24, true));
  // A see-through background lets the shadow behind show between the letters.
  label->setAttribute(Qt::WA_TranslucentBackground);
  QPalette colours = label->palette();
  colours.setColor(QPalette::WindowText, colour);
  label->setPalette(colours);
  return label;
}

void SetColour(QLabel* label, const QColor& colour) {
  QPalette colours = label->palette();
  colours.setColor(QPalette::WindowText, colour);
  label->setPalette(colours);
}

}  // namespace

TopTenForm::TopTenForm(const Engine& engine, TopTen& topTen, const FormServices& services, QWidget* parent)
    : BaseForm(parent, Closing::OnlyByButton), topTen_(topTen) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle("Top Ten");
  setFont(SansFont(8.25, true));
  const QScreen* where = parent ? parent->screen() : nullptr;
  const int tpp = TwipsPerPixel(where);
  const Layout layout = LayoutFor(engine.session().StartupWidth);
  const bool small = layout == Layout::Small;
  setFixedSize(ClientSize(design::kTopTen.In(layout), tpp));
  SetBackground(services.Picture(files::kTopTenBackground), QColor(0, 0, 128));

  // Shadows first, so the coloured texts lie above them.
  names_[1] = BigLabel(this, Qt::black);
  names_[0] = BigLabel(this, kLightCyan);
  slot_[1] = BigLabel(this, Qt::black);
  slot_[0] = BigLabel(this, kLightYellow);
  names_[0]->setObjectName("Names");
  slot_[0]->setObjectName("Slot");
  // Shadow boxes sit 30 twips left of and below their texts; the pixel moves below keep the same
  // shape with 2 pixels.
  names_[0]->setGeometry(Px(120, tpp), Px(3120, tpp), Px(9375, tpp), Px(615, tpp));
  names_[1]->setGeometry(Px(90, tpp), Px(3150, tpp), Px(9405, tpp), Px(495, tpp));
  slot_[0]->setGeometry(Px(1320, tpp), Px(3840, tpp), Px(6975, tpp), Px(495, tpp));
  slot_[1]->setGeometry(Px(1290, tpp), Px(3870, tpp), Px(6975, tpp), Px(495, tpp));
  if (ScreenSizeText(where) == "1024 x 768" || small) {
    names_[0]->move(-70, 200);
    names_[1]->move(-72, 202);
    slot_[0]->move(40, 250);
    slot_[1]->move(38, 252);
  }
  // The shadow's box is shorter than the text's; give both the text's height so
  // neither clips the large letters.
  names_[1]->resize(names_[1]->width(), names_[0]->height());

  close_ = new QPushButton("Close", this);
  close_->setObjectName("Command3D1");
  close_->setGeometry(14, 408, 73, 33);
  close_->setDefault(true);
  // Enter closes the table; a Space still held from the last drop must not.
  close_->setFocusPolicy(Qt::NoFocus);
  connect(close_, &QPushButton::clicked, this, [this] {
    // A second click after closing must not call Close on the table again.
    if (ClosedByButton()) return;
    nameTimer_.stop();
    topTen_.Close();
    CloseByButton();
  });

  // Open must come before the first Show, which supplies the title that replaces "Top Ten".
  topTen_.Open();
  setWindowTitle(QString::fromStdString(topTen_.Show().Caption));
  Render();

  nameTimer_.setInterval(kNameTimerMs);
  connect(&nameTimer_, &QTimer::timeout, this, [this] {
    topTen_.NameTimerTick();
    Render();
  });
  nameTimer_.start();
}

void TopTenForm::Render() {
  const TopTenView& show = topTen_.Show();
  const QString names = QString::fromStdString(show.Names);
  const QString slot = QString::fromStdString(show.Slot);
  for (QLabel* label : names_) label->setText(names);
  for (QLabel* label : slot_) label->setText(slot);
  // Only the coloured names label flashes red; the shadow and the slot labels keep their colours.
  SetColour(names_[0], show.NamesFlash ? kBrightRed : kLightCyan);
}

}  // namespace tavro
