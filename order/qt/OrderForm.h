#pragma once
// The order form, USA or U.K. edition: the buyer's entries, the catalogue with
// its live totals, and the two buttons that print or save the order. Modal; the
// game goes on behind it. It closes only through its Cancel button.

#include <array>
#include <filesystem>
#include <vector>

#include <QPointer>

#include "order/OrderCommands.h"
#include "uikit/BaseForm.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tavro {

class OrderForm : public BaseForm, public order::OrderScreen {
  Q_OBJECT

 public:
  // The order file is written to `directory`; printing goes to `printer`.
  OrderForm(order::Edition edition, const order::DateSource& dates, order::LinePrinter& printer,
            std::filesystem::path directory, QWidget* parent = nullptr);
  ~OrderForm() override;

  QLineEdit* Field(order::Field field) const { return fields_[field]; }  // null: State on the U.K. form
  QCheckBox* Product(int index) const { return products_.at(static_cast<std::size_t>(index)); }
  // The payment options from top to bottom, as the edition lists them.
  QRadioButton* Payment(int position) const { return payments_.at(static_cast<std::size_t>(position)); }
  QRadioButton* DiskOption() const { return disk_; }
  QCheckBox* SalesTaxSwitch() const { return check1_; }  // null on the U.K. form
  QPushButton* PrintReorder() const { return printReorder_; }
  QPushButton* FileButton() const { return fileButton_; }
  QPushButton* CancelButton() const { return cancel_; }
  QLabel* Description() const { return label6_; }
  QLabel* SubTotalLabel() const { return label1_; }
  QLabel* TaxLabel() const { return taxLabel_; }
  QLabel* ShippingLabel() const { return label7_; }
  QLabel* TotalLabel() const { return label3_; }
  // Every control that Tab visits, in its order, whether it can take the focus now or not.
  const std::vector<QWidget*>& FocusOrder() const { return focusOrder_; }

  // What the order buttons need of the form.
  order::OrderState State() const override;
  void SetCancelCaption(std::string_view caption) override;
  void SetBusy(bool busy) override;
  void FocusName() override;
  void FocusCancel() override;
  void ShowMessage(std::string_view text, std::string_view title, bool warning) override;
  // While the print system is asked: the caption says so and the three buttons
  // wait, so an order is never sent twice; the form goes on repainting.
  void ShowPrinting(bool printing);

 protected:
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build(int twipsPerPixel);
  void BuildTotals(QWidget* frame, int twipsPerPixel);
  void BuildFocusOrder();
  void Recompute();
  void UpdateCardFields();
  void CloseForm();

  order::Edition edition_;
  order::OrderCommands commands_;
  std::array<QLineEdit*, order::kFields> fields_{};
  std::array<QCheckBox*, order::kProducts> products_{};
  std::vector<QRadioButton*> payments_;
  QRadioButton* disk_ = nullptr;
  QCheckBox* check1_ = nullptr;
  QPushButton* printReorder_ = nullptr;
  QPushButton* fileButton_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QLabel* label6_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* taxLabel_ = nullptr;
  QLabel* label7_ = nullptr;
  QLabel* label3_ = nullptr;
  std::vector<QWidget*> focusOrder_;
  int busy_ = 0;
  QPointer<QWidget> focusBeforePrinting_;
};

// Opens the edition's form modally over `parent`, dated by the local clock and
// printing to the system's default printer; returns when the buyer closes it.
void ShowOrderForm(order::Edition edition, const std::filesystem::path& directory, QWidget* parent);

}  // namespace tavro
