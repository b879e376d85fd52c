/*
 * Builds the about dialog entirely in its constructor: an OK button that closes it, the program
 * icon scaled into a square, and seven labels made in one loop from a design table paired by index
 * with a text table. Places are given in twips and turned into pixels for the parent's screen. The
 * client height then grows to hold the lowest label before the size is fixed. Label finds a built
 * label again by its object name.
 */
#include "games/qt/AboutForm.h"

#include <algorithm>

#include <QLabel>
#include <QPushButton>

#include "content/Credits.h"
#include "engine/Engine.h"
#include "engine/MediaFiles.h"
#include "games/AboutBox.h"
#include "uikit/Fonts.h"
#include "uikit/FormServices.h"
#include "uikit/Twips.h"

namespace tavro {

namespace {

QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

const QColor kBlue(0, 0, 255);
constexpr int kBottomMargin = 120;  // twips below the lowest block
const QColor kRed(255, 0, 0);

// A label's design: place and size in twips (size 0: sized to its text), colour, alignment.
struct LabelDesign {
  const char* name;
  int left, top, width, height;
  QColor colour;
  Qt::Alignment alignment;
  bool boxed;  // white background with a single border
};

}  // namespace

AboutForm::AboutForm(const Engine& engine, const FormServices& services, QWidget* parent)
    : BaseForm(parent, Closing::OnlyByButton) {
  const VolumeContent& volume = engine.volume();
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setObjectName("AboutForm");
  setWindowRole("AboutForm");
  setWindowTitle(FromView(volume.aboutCaption));
  setFont(SansFont(8.25, true));
  SetBackground(QImage(), palette().color(QPalette::Window));
  const int tpp = TwipsPerPixel(parent ? parent->screen() : nullptr);
  auto px = [tpp](int twips) { return Px(twips, tpp); };
  QSize size = ClientSize(design::kAboutForm, tpp);

  ok_ = new QPushButton("OK", this);
  ok_->setObjectName("Command3D1");
  ok_->setGeometry(px(360), px(240), px(735), px(495));
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &AboutForm::CloseByButton);

  auto* icon = new QLabel(this);
  icon->setObjectName("Image1");
  icon->setGeometry(px(2880), px(240), px(480), px(480));
  const QImage picture = services.Picture(files::kProgramIcon);
  // With no icon file the label stays empty. Scaling keeps the aspect ratio, so a picture that is
  // not square fills only one side of the label.
  if (!picture.isNull()) {
    icon->setPixmap(QPixmap::fromImage(picture.scaled(icon->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  }

  // The loop reads texts[i] for designs[i], so both tables must keep the same order and count.
  // Label1's zero width marks it as sized to its text; its left edge is 1650 twips for volume 1
  // and 1356 for any other.
  const LabelDesign designs[] = {
      {"Label1", volume.number == 1 ? 1650 : 1356, 360, 0, 0, kBlue, Qt::AlignCenter, false},
      {"Label2", 1380, 600, 1080, 195, kRed, Qt::AlignRight | Qt::AlignVCenter, false},
      {"Label5", 1080, 840, 1815, 255, kRed, Qt::AlignLeft | Qt::AlignVCenter, false},
      {"Label3", 480, 1200, 2775, 195, kBlue, Qt::AlignCenter, false},
      {"Label6", 1005, 1440, 1725, 195, kBlue, Qt::AlignCenter, false},
      {"Label4", 360, 1920, 3075, 1050, Qt::black, Qt::AlignCenter, true},
      {"Label7", 360, 3120, 3075, 1275, Qt::black, Qt::AlignCenter, true},
  };
  const QString texts[] = {
      FromView(volume.caption),        FromView(about::kVersion),         FromView(about::kEdition),
      FromView(credits::kAboutNotice), FromView(credits::kAboutRights),   QString::fromStdString(MakerContactBlock()),
      QString::fromStdString(PublisherContactBlock()),
  };
  // Each label raises the form's height to its bottom edge plus kBottomMargin. QRect::bottom is
  // top + height - 1, so 1 is added back: a label at 200 px that is 70 px high needs 270 px before
  // the margin.
  for (std::size_t i = 0; i < std::size(designs); ++i) {
    const LabelDesign& design = designs[i];
    auto* label = new QLabel(texts[i], this);
    label->setObjectName(design.name);
    label->setAlignment(design.alignment);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, design.colour);
    label->setPalette(colours);
    // A label paints its Window colour only with auto-fill on, which gives the white box behind
    // the frame.
    if (design.boxed) {
      label->setAutoFillBackground(true);
      colours.setColor(QPalette::Window, Qt::white);
      label->setPalette(colours);
      label->setFrameStyle(QFrame::Box | QFrame::Plain);
      label->setLineWidth(1);
    }
    // Text-sized labels get their own bold 9-point Times New Roman. adjustSize comes after setFont
    // so the size fits that font, and move then keeps that size.
    if (design.width == 0) {
      QFont times("Times New Roman");
      times.setPointSizeF(9);
      times.setBold(true);
      label->setFont(times);
      label->adjustSize();
      label->move(px(design.left), px(design.top));
    } else {
      label->setGeometry(px(design.left), px(design.top), px(design.width), px(design.height));
    }
    // The design's lowest block reaches past the client area; the box grows to hold it.
    size.setHeight(std::max(size.height(), label->geometry().bottom() + 1 + px(kBottomMargin)));
  }
  setFixedSize(size);
}

QLabel* AboutForm::Label(const char* name) const { return findChild<QLabel*>(name); }

}  // namespace tavro
