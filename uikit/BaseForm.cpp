/*
 * Each form adds itself to a shared static list when constructed and removes itself when
 * destroyed, so RefreshOpenForms reaches only forms that are alive at that moment. Closing is
 * gated by two things: reject (Escape) goes through only for Freely forms, and closeEvent goes
 * through for Freely forms or once CloseByButton has set closed_.
 */
#include "uikit/BaseForm.h"

#include <algorithm>

#include <QCloseEvent>
#include <QPainter>
#include <QScreen>

namespace tavro {

BaseForm::BaseForm(QWidget* parent, Closing closing) : QDialog(parent), closing_(closing) {
  OpenForms().push_back(this);
}

BaseForm::~BaseForm() { std::erase(OpenForms(), this); }

std::vector<BaseForm*>& BaseForm::OpenForms() {
  // A function-local static exists before the first form registers, whatever order static objects
  // are initialised in.
  static std::vector<BaseForm*> forms;
  return forms;
}

void BaseForm::RefreshOpenForms() {
  for (BaseForm* form : OpenForms()) {
    form->Render();
    // Hidden forms are rendered too, so they are current when shown; only visible ones are
    // repainted now.
    if (form->isVisible()) form->repaint();
  }
}

void BaseForm::SetBackground(const QImage& picture, const QColor& back) {
  picture_ = picture;
  back_ = back;
  update();
}

void BaseForm::CloseByButton() {
  closed_ = true;
  accept();
}

void BaseForm::reject() {
  if (closing_ == Closing::Freely) QDialog::reject();
}

void BaseForm::closeEvent(QCloseEvent* event) {
  if (closing_ == Closing::Freely || closed_)
    QDialog::closeEvent(event);
  else
    event->ignore();
}

void BaseForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreOnScreen();
}

void BaseForm::CentreOnScreen() {
  if (const QScreen* where = screen()) {
    const QRect area = where->geometry();
    move(area.x() + (area.width() - frameGeometry().width()) / 2,
         area.y() + (area.height() - frameGeometry().height()) / 2);
  }
}

void BaseForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), back_);
  if (!picture_.isNull()) painter.drawImage(0, 0, picture_);
}

}  // namespace tavro
