#include "games/qt/AskNameForm.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QValidator>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/Files.h"
#include "games/TopTen.h"
#include "uikit/Fonts.h"
#include "uikit/Twips.h"

namespace tavro {

namespace {

// The name box takes only what the top-ten table can store, so the name the
// player sees is the name saved: letters typed with a separate mark are joined
// (NFC), and a character Windows-1252 has no byte for is refused as it is typed,
// with the system's alert.
class StorableName : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& input, int& pos) const override {
    const QString composed = input.normalized(QString::NormalizationForm_C);
    if (composed != input) {
      pos = std::clamp(pos - static_cast<int>(input.size() - composed.size()), 0, static_cast<int>(composed.size()));
      input = composed;
    }
    if (FitsCp1252(input.toStdString())) return Acceptable;
    QApplication::beep();
    return Invalid;
  }
};

}  // namespace

AskNameForm::AskNameForm(TopTen& topTen, QWidget* parent)
    : BaseForm(parent, Closing::OnlyByButton), topTen_(topTen) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle("Enter Your Name");
  const int tpp = TwipsPerPixel(parent ? parent->screen() : nullptr);
  const QSize size = ClientSize(design::kAskNameForm, tpp);
  setFixedSize(size);
  // The panel's bevel takes its shades from the form's grey.
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(128, 128, 128));
  setPalette(grey);
  SetBackground(QImage(), grey.color(QPalette::Window));

  auto* panel = new QFrame(this);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(2);
  panel->setGeometry(rect());

  auto* message = new QLabel("Your score is one of the top ten best!  Please enter your name below.", panel);
  message->setWordWrap(true);
  message->setAlignment(Qt::AlignCenter);
  message->setFont(SerifFont(12));
  message->setStyleSheet("QLabel { color: #ff0000; }");
  message->setGeometry(8, 6, size.width() - 16, 64);

  auto* label = new QLabel("Name:", panel);
  label->setFont(SansFont(8.25, true));
  label->setStyleSheet("QLabel { color: #0000ff; }");
  label->setGeometry(12, 80, 44, 24);

  text1_ = new QLineEdit(panel);
  text1_->setObjectName("Text1");
  text1_->setMaxLength(kNameLength);
  text1_->setValidator(new StorableName(text1_));
  text1_->setFont(SansFont(12, true));
  text1_->setGeometry(60, 76, size.width() - 72, 30);

  ok_ = new QPushButton("OK", panel);
  ok_->setObjectName("Command3D1");
  ok_->setFont(SansFont(8.25, true));
  ok_->setGeometry(size.width() / 2 - 36, size.height() - 36, 72, 28);
  ok_->setDefault(true);
  // The button never keeps the focus: it goes back to the name box.
  ok_->setFocusPolicy(Qt::NoFocus);
  connect(ok_, &QPushButton::clicked, this, &AskNameForm::Ok);
}

void AskNameForm::Ok() {
  if (ClosedByButton()) return;
  if (!topTen_.SubmitName(text1_->text().toStdString())) {
    text1_->setFocus();
    return;
  }
  text1_->setEnabled(false);
  CloseByButton();
}

void AskNameForm::showEvent(QShowEvent* event) {
  BaseForm::showEvent(event);
  unsetCursor();
  text1_->setFocus();
}

void AskNameForm::changeEvent(QEvent* event) {
  BaseForm::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && text1_->isVisible()) text1_->setFocus();
}

}  // namespace tavro
