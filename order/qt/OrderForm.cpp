/*
 * Builds the modal order form of one edition from twip rectangles scaled to pixels, and keeps it
 * in step with the buyer. Each product or sales-tax click rebuilds an OrderState from the widgets
 * through State() and refreshes the four totals labels. Each payment change enables or disables
 * the card fields. The print, file and close buttons hand over to commands_, which is constructed
 * with the form itself. Tab and Enter walk a fixed per-edition list of widget names, and hovering
 * a product shows its catalogue description in label6_.
 */
#include "order/qt/OrderForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "order/Totals.h"
#include "order/qt/DefaultPrinter.h"
#include "uikit/Fonts.h"
#include "uikit/Twips.h"

namespace tavro {

using order::Edition;

namespace {

// Colours of the design.
const QColor kFormGrey(128, 128, 128);
const QColor kPanelGrey(192, 192, 192);
const QColor kDarkRed(128, 0, 0);

// A place in twips: left, top, width, height.
struct Rect {
  // Twips. Place scales each value by the screen's twips per pixel, and the result is a geometry
  // relative to the widget's parent: the panel, a group box, or the form.
  int left, top, width, height;
};

// The panel on the form. The field rects below are in the panel's coordinates, except the three
// card fields, which Build parents to the form itself.
constexpr Rect kPanel{120, 120, 9375, 6270};
// The text boxes in the panel, by field; USA first, then U.K. (no State there).
constexpr std::array<Rect, order::kFields> kUsaFields{{
    {120, 120, 5655, 285}, {120, 360, 5652, 285}, {120, 600, 2772, 285}, {2880, 600, 1332, 285},
    {4200, 600, 1572, 285}, {120, 870, 2772, 285}, {2880, 870, 2895, 285},
    {255, 5200, 3372, 285}, {255, 5520, 3372, 285}, {3960, 5520, 1572, 285}}};
// The zero rect in the State slot is used only if the edition gives that field a placeholder.
// Build skips fields whose placeholder is empty, and their fields_ entry stays null.
constexpr std::array<Rect, order::kFields> kUkFields{{
    {120, 120, 5655, 285}, {120, 360, 5652, 285}, {120, 600, 3135, 285}, {0, 0, 0, 0},
    {3240, 600, 2535, 285}, {120, 870, 3135, 285}, {3240, 870, 2535, 285},
    {255, 5200, 3372, 285}, {255, 5520, 3372, 285}, {3960, 5520, 1572, 285}}};
constexpr Rect kLabel6{120, 1200, 5655, 855};
constexpr Rect kFrame1{120, 2160, 2415, 735};
constexpr Rect kDisk{240, 300, 2055, 255};
constexpr Rect kFrame2{120, 2955, 2415, 2040};
// Shared by all payment options; each option's top comes from its PaymentOption entry. Product
// boxes below take their top from the catalogue in the same way.
constexpr int kOptionLeft = 240;
constexpr int kOptionWidth = 2055;
constexpr int kOptionHeight = 240;
constexpr Rect kFrame4{2640, 2160, 3135, 2840};
constexpr Rect kFrame3{5880, 120, 3375, 3495};
constexpr int kProductLeft = 240;
constexpr int kProductWidth = 3075;
constexpr int kProductHeight = 240;
constexpr Rect kPrintReorder{5880, 3720, 3375, 735};
constexpr Rect kFileButton{5880, 4560, 3375, 735};
constexpr Rect kCancel{5880, 5400, 3375, 735};
constexpr Rect kLabel2{120, 5760, 5655, 390};

// The totals frame: captions on the left, amounts right-aligned on the right.
constexpr int kCaptionLeft = 120;
// Caption column runs from 120 to 2020 and the amount column from 2040 to 3015, leaving a 20-twip
// gap and ending inside Frame4's width of 3135.
constexpr int kCaptionWidth = 1900;
constexpr int kAmountLeft = 2040;
constexpr int kAmountWidth = 975;
constexpr int kRowHeight = 240;
// Tops, in twips within Frame4, of each totals row. The UK's salesTaxSwitch is not read, because
// kCheck1 takes the USA value.
struct TotalsLayout {
  int subTotal, taxCaption, tax, shipping, note, total, salesTaxSwitch;
};
// The USA tax caption spans two rows, 720 to 1200, and its amount at 840 to 1080 shares the
// caption's middle at 960. The UK caption is one row, so caption and amount both sit at 1080.
constexpr TotalsLayout kUsaTotals{480, 720, 840, 1320, 1560, 1920, 2280};
constexpr TotalsLayout kUkTotals{720, 1080, 1080, 1440, 1680, 2160, 0};
constexpr Rect kSwitchText{120, 2280, 2535, 480};
constexpr Rect kCheck1{2760, kUsaTotals.salesTaxSwitch, 255, 255};

// The order of Tab and Enter, by control name.
constexpr const char* kUsaFocusOrder[] = {
    "FirstName",  "Address",    "City",       "State",      "Zip",        "DayPhone",   "Option4(0)",
    "Option4(2)", "Option4(3)", "CardName",   "CardNum",    "CardExp",    "Option4(1)", "Option4(4)",
    "EMail",      "Option4(6)", "PrintReorder", "FileButton", "Cancel",   "Product(0)", "Product(2)",
    "Product(1)", "Product(3)", "Product(4)", "Product(5)", "Product(6)", "Check1",     "Product(7)",
    "Product(8)", "Product(9)", "Product(10)", "Product(11)", "Product(12)"};
// Each name must equal an objectName set in Build, or BuildFocusOrder drops it. Every option
// button of a group is listed, but focusNextPrevChild lets only the checked one take the focus.
constexpr const char* kUkFocusOrder[] = {
    "FirstName",  "Address",    "City",       "Zip",        "DayPhone",   "CardName",    "CardNum",
    "CardExp",    "Option4(1)", "EMail",      "PrintReorder", "FileButton", "Cancel",    "Product(0)",
    "Product(2)", "Product(1)", "Product(3)", "Product(4)", "Product(5)", "Product(6)",  "Option4(7)",
    "Option4(5)", "Option4(6)", "Option4(4)", "Option4(3)", "Option4(2)", "Option4(0)",  "Product(10)",
    "Product(9)", "Product(8)", "Product(7)", "Product(11)", "Product(12)"};

// Indexed by field number, in the same order as the rect arrays and OrderState::fields.
constexpr const char* kFieldNames[order::kFields] = {"FirstName", "Address", "City",     "State",   "Zip",
                                                      "DayPhone",  "EMail",   "CardName", "CardNum", "CardExp"};

// Passes the length explicitly, so the view need not be null-terminated.
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Labels show a doubled "&" as one; buttons and frames do that themselves.
QString LabelText(std::string_view text) { return Q(text).replace("&&", "&"); }

void Place(QWidget* widget, const Rect& r, int tpp) {
  widget->setGeometry(Px(r.left, tpp), Px(r.top, tpp), Px(r.width, tpp), Px(r.height, tpp));
}

// Changes one role in the widget's own palette copy and leaves the other roles as they were.
void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent, std::string_view text, const Rect& r, int tpp,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
  auto* label = new QLabel(LabelText(text), parent);
  label->setAlignment(align);
  label->setWordWrap(true);
  Place(label, r, tpp);
  return label;
}

}  // namespace

OrderForm::OrderForm(Edition edition, const order::DateSource& dates, order::LinePrinter& printer,
                     std::filesystem::path directory, QWidget* parent)
    : BaseForm(parent, Closing::OnlyByButton),
      edition_(edition),
      commands_(*this, dates, printer, std::move(directory)) {
  setObjectName(edition == Edition::USA ? "USAOrder" : "UKOrder");
  setWindowTitle(Q(order::TextsOf(edition).formCaption));
  // A fixed dialog frame with a caption only: no close box, no minimise or maximise.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
  setModal(true);
  setFont(SansFont(8.25, true));
  SetBackground(QImage(), kFormGrey);
  Build(TwipsPerPixel(parent ? parent->screen() : nullptr));
  // BuildFocusOrder finds widgets by name, so it must follow Build. Recompute fills the amount
  // labels, which Build leaves blank. UpdateCardFields is needed because Build checks the first
  // payment option before it connects toggled, so nothing has set the card fields yet.
  BuildFocusOrder();
  Recompute();
  UpdateCardFields();
}

// Pops every wait cursor this form still has pushed. QApplication stacks override cursors, so a
// missed pop would leave the wait cursor on after the form is gone.
OrderForm::~OrderForm() {
  while (busy_ > 0) SetBusy(false);
}

void OrderForm::Build(int tpp) {
  const order::EditionTexts& texts = order::TextsOf(edition_);
  const bool usa = edition_ == Edition::USA;

  auto* panel = new QFrame(this);
  panel->setObjectName("Label3D1");
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setAutoFillBackground(true);
  SetColour(panel, QPalette::Window, kPanelGrey);
  SetColour(panel, QPalette::Button, kPanelGrey);
  Place(panel, kPanel, tpp);

  // The designed client area ends a few pixels above the panel's foot: grow it
  // so nothing is clipped, keeping the panel's grey margin all round.
  QSize client = ClientSize(design::kOrderForm, tpp);
  const int margin = Px(kPanel.left, tpp);
  client = client.expandedTo(QSize(panel->geometry().right() + 1 + margin, panel->geometry().bottom() + 1 + margin));
  setFixedSize(client);

  const auto& fieldRects = usa ? kUsaFields : kUkFields;
  for (int f = 0; f < order::kFields; ++f) {
    // A field with an empty placeholder gets no widget and keeps a null slot, which State()
    // checks. The card fields and FirstName are used unchecked below and in later methods, so
    // their placeholders must be non-empty.
    if (texts.placeholders[f].empty()) continue;
    const bool card = f == order::CardName || f == order::CardNum || f == order::CardExp;
    // The card fields sit on the form itself, over the panel's foot.
    auto* edit = new QLineEdit(Q(texts.placeholders[f]), card ? static_cast<QWidget*>(this) : panel);
    edit->setObjectName(kFieldNames[f]);
    Place(edit, fieldRects[f], tpp);
    if (card) {
      QPalette blue = edit->palette();
      // Only the Active and Inactive groups turn blue. The Disabled group keeps its default
      // colour, so a disabled card field still looks greyed.
      for (auto group : {QPalette::Active, QPalette::Inactive}) blue.setColor(group, QPalette::Text, Qt::blue);
      edit->setPalette(blue);
      // UpdateCardFields, run from the constructor, opens them when the chosen payment takes a
      // card.
      edit->setEnabled(false);
    }
    // Feeds eventFilter, which gives select-all on focus and Enter acting as Tab.
    edit->installEventFilter(this);
    fields_[f] = edit;
  }
  // Lay the card fields above the panel that was made before them.
  for (auto f : {order::CardName, order::CardNum, order::CardExp}) fields_[f]->raise();

  // Starts on catalogue entry 3. eventFilter replaces the text when a product is hovered, and
  // nothing puts it back when the pointer leaves.
  label6_ = MakeLabel(panel, order::kCatalogue[3].description, kLabel6, tpp);
  label6_->setObjectName("Label6");
  label6_->setFrameStyle(QFrame::Box | QFrame::Plain);
  label6_->setAutoFillBackground(true);
  SetColour(label6_, QPalette::Window, Qt::white);
  SetColour(label6_, QPalette::WindowText, Qt::red);
  label6_->setMargin(2);

  auto* frame1 = new QGroupBox(Q(order::text::kDiskSize), panel);
  frame1->setObjectName("Frame1");
  Place(frame1, kFrame1, tpp);
  // Qt makes radio buttons exclusive per parent, so this lone button in Frame1 stays checked
  // whatever happens among the payment buttons in Frame2.
  disk_ = new QRadioButton(Q(order::text::kDiskOption), frame1);
  disk_->setObjectName("Option4(1)");
  disk_->setChecked(true);
  Place(disk_, kDisk, tpp);
  connect(disk_, &QRadioButton::clicked, this, &OrderForm::UpdateCardFields);

  auto* frame2 = new QGroupBox(Q(order::text::kPaymentMethod), panel);
  frame2->setObjectName("Frame2");
  Place(frame2, kFrame2, tpp);
  // payments_ keeps the edition's option order, so a button's index here is the value State()
  // stores in OrderState::payment. Its object name uses option.option instead, which is what the
  // focus lists refer to.
  for (const order::PaymentOption& option : texts.payments) {
    auto* button = new QRadioButton(Q(option.caption), frame2);
    button->setObjectName(QString("Option4(%1)").arg(option.option));
    Place(button, {kOptionLeft, option.top, kOptionWidth, kOptionHeight}, tpp);
    payments_.push_back(button);
  }
  payments_.front()->setChecked(true);

  auto* frame4 = new QGroupBox(Q(order::text::kTotalDue), panel);
  frame4->setObjectName("Frame4");
  Place(frame4, kFrame4, tpp);
  BuildTotals(frame4, tpp);

  auto* frame3 = new QGroupBox(Q(order::text::kSendMe), panel);
  frame3->setObjectName("Frame3");
  Place(frame3, kFrame3, tpp);
  for (int i = 0; i < order::kProducts; ++i) {
    auto* box = new QCheckBox(Q(order::Caption(edition_, i)), frame3);
    box->setObjectName(QString("Product(%1)").arg(i));
    box->setFont(SansFont(8.25, false));
    Place(box, {kProductLeft, order::kCatalogue[static_cast<std::size_t>(i)].top, kProductWidth, kProductHeight}, tpp);
    // Without this attribute the box gets no HoverMove events for eventFilter.
    box->setAttribute(Qt::WA_Hover);
    box->installEventFilter(this);
    // clicked comes only from the buyer and not from setChecked, so a change made in code would
    // not refresh the totals.
    connect(box, &QCheckBox::clicked, this, &OrderForm::Recompute);
    products_[static_cast<std::size_t>(i)] = box;
  }

  auto button = [&](std::string_view caption, const char* name, const Rect& r) {
    auto* b = new QPushButton(Q(caption), panel);
    b->setObjectName(name);
    b->setAutoDefault(false);  // Enter in a text box never presses a button
    Place(b, r, tpp);
    return b;
  };
  printReorder_ = button(order::text::kPrintToPrinter, "PrintReorder", kPrintReorder);
  fileButton_ = button(order::text::kPrintToFile, "FileButton", kFileButton);
  cancel_ = button(order::text::kOrderLater, "Cancel", kCancel);
  connect(printReorder_, &QPushButton::clicked, this, [this] { commands_.PrintToPrinter(); });
  connect(fileButton_, &QPushButton::clicked, this, [this] { commands_.PrintToFile(); });
  // Goes through CloseForm, so a wait cursor shows while the form closes.
  connect(cancel_, &QPushButton::clicked, this, &OrderForm::CloseForm);

  auto* label2 = MakeLabel(panel, order::text::kComments, kLabel2, tpp, Qt::AlignCenter);
  label2->setObjectName("Label2");
  label2->setFont(SansFont(12, true));
  label2->setFrameStyle(QFrame::Box | QFrame::Plain);
  SetColour(label2, QPalette::WindowText, Qt::red);

  // A change of option emits toggled on both the old and the new button, so UpdateCardFields runs
  // twice. Each run reads the whole state, so the last one settles the fields.
  for (QRadioButton* option : payments_) connect(option, &QRadioButton::toggled, this, &OrderForm::UpdateCardFields);
}

void OrderForm::BuildTotals(QWidget* frame, int tpp) {
  const order::EditionTexts& texts = order::TextsOf(edition_);
  const TotalsLayout& at = edition_ == Edition::USA ? kUsaTotals : kUkTotals;
  auto caption = [&](std::string_view text, int top, int lines = 1) {
    return MakeLabel(frame, text, {kCaptionLeft, top, kCaptionWidth, kRowHeight * lines}, tpp);
  };
  auto amount = [&](const char* name, int top) {
    auto* label = MakeLabel(frame, "", {kAmountLeft, top, kAmountWidth, kRowHeight}, tpp, Qt::AlignRight | Qt::AlignTop);
    label->setObjectName(name);
    return label;
  };
  const bool usa = edition_ == Edition::USA;
  caption(texts.subTotalCaption, at.subTotal);
  label1_ = amount("Label1", at.subTotal);
  // Two rows for the USA caption, one for the UK.
  caption(texts.taxCaption, at.taxCaption, usa ? 2 : 1);
  taxLabel_ = amount(usa ? "Label12" : "Label11", at.tax);
  caption(texts.shippingCaption, at.shipping);
  label7_ = amount("Label7", at.shipping);
  SetColour(label7_, QPalette::WindowText, Qt::red);
  // Spans Frame4's full width from its left edge, centred.
  QLabel* note = MakeLabel(frame, texts.shippingNote, {0, at.note, kFrame4.width, kRowHeight}, tpp, Qt::AlignHCenter | Qt::AlignTop);
  note->setFont(SansFont(8.25, false));
  caption(texts.totalCaption, at.total);
  label3_ = amount("Label3", at.total);
  QFont underlined = SansFont(8.25, true);
  underlined.setUnderline(true);
  label3_->setFont(underlined);
  // Built only when the edition has a switch text. Otherwise check1_ stays null and State() reads
  // the tax as off.
  if (!texts.salesTaxSwitch.empty()) {
    QLabel* switchText = MakeLabel(frame, texts.salesTaxSwitch, kSwitchText, tpp);
    SetColour(switchText, QPalette::WindowText, kDarkRed);
    check1_ = new QCheckBox(frame);
    check1_->setObjectName("Check1");
    Place(check1_, kCheck1, tpp);
    connect(check1_, &QCheckBox::clicked, this, &OrderForm::Recompute);
  }
}

void OrderForm::BuildFocusOrder() {
  const auto names = edition_ == Edition::USA ? std::span<const char* const>(kUsaFocusOrder)
                                              : std::span<const char* const>(kUkFocusOrder);
  for (const char* name : names) {
    auto* widget = findChild<QWidget*>(name);
    // Stops a debug build on a name Build did not create. A release build skips that name, leaving
    // the widget out of Tab and Enter.
    Q_ASSERT(widget);
    if (!widget) continue;
    widget->setFocusPolicy(Qt::StrongFocus);
    focusOrder_.push_back(widget);
  }
}

// Fields without a widget keep an empty string. If several payment buttons are checked the last
// one wins; with none checked, payment stays 0, the first option.
order::OrderState OrderForm::State() const {
  order::OrderState state;
  state.edition = edition_;
  for (int f = 0; f < order::kFields; ++f)
    if (fields_[f]) state.fields[f] = fields_[f]->text().toStdString();
  for (int i = 0; i < order::kProducts; ++i) state.ticked[static_cast<std::size_t>(i)] = Product(i)->isChecked();
  state.salesTax = check1_ && check1_->isChecked();
  for (std::size_t p = 0; p < payments_.size(); ++p)
    if (payments_[p]->isChecked()) state.payment = static_cast<int>(p);
  return state;
}

void OrderForm::Recompute() {
  const order::Totals totals = order::ComputeTotals(State());
  label1_->setText(Q(totals.subTotalText));
  taxLabel_->setText(Q(totals.taxText));
  label7_->setText(Q(totals.shippingText));
  label3_->setText(Q(totals.totalText));
}

void OrderForm::UpdateCardFields() {
  // Payment() falls back to the first option when the stored index is out of range.
  const bool card = State().Payment().card;
  for (auto f : {order::CardName, order::CardNum, order::CardExp}) fields_[f]->setEnabled(card);
}

void OrderForm::SetCancelCaption(std::string_view caption) { cancel_->setText(Q(caption)); }

// busy_ counts the wait cursors this form has pushed. A false call with busy_ at 0 is ignored, so
// an extra call cannot pop a cursor pushed elsewhere.
void OrderForm::SetBusy(bool busy) {
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++busy_;
  } else if (busy_ > 0) {
    QApplication::restoreOverrideCursor();
    --busy_;
  }
}

// Called with true and then false around DefaultPrinter::Print's wait. That wait runs an event
// loop, so the window still takes clicks. Disabling the three buttons keeps a second print, file
// or close from starting inside it.
void OrderForm::ShowPrinting(bool printing) {
  const QString caption = Q(order::TextsOf(edition_).formCaption);
  setWindowTitle(printing ? caption + " - Printing..." : caption);
  // A disabled button gives its focus away: it comes back afterwards.
  if (printing) focusBeforePrinting_ = QApplication::focusWidget();
  for (QPushButton* button : {printReorder_, fileButton_, cancel_}) button->setEnabled(!printing);
  if (!printing && focusBeforePrinting_) focusBeforePrinting_->setFocus(Qt::OtherFocusReason);
}

void OrderForm::FocusName() { fields_[order::FirstName]->setFocus(Qt::OtherFocusReason); }

void OrderForm::FocusCancel() { cancel_->setFocus(Qt::OtherFocusReason); }

void OrderForm::ShowMessage(std::string_view text, std::string_view title, bool warning) {
  QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::NoIcon, Q(title), Q(text), QMessageBox::Ok, this);
  // Blocks, in its own event loop, until the buyer presses Ok.
  box.exec();
}

void OrderForm::CloseForm() {
  // The wait cursor covers whatever CloseByButton does before control returns.
  SetBusy(true);
  CloseByButton();
  SetBusy(false);
}

// Tab and Enter follow the form's own order: a disabled control is passed over,
// and of a group of options only the selected one takes the focus.
bool OrderForm::focusNextPrevChild(bool next) {
  const int count = static_cast<int>(focusOrder_.size());
  if (count == 0) return BaseForm::focusNextPrevChild(next);
  int at = -1;
  for (int i = 0; i < count; ++i)
    if (focusOrder_[static_cast<std::size_t>(i)] == focusWidget()) at = i;
  // Focus is outside the list here. Starting from the last entry when going forward, or from the
  // first when going back, makes the first step land on index 0 or on the last entry.
  if (at < 0) at = next ? count - 1 : 0;
  for (int step = 1; step <= count; ++step) {
    // The double modulo wraps both ways. With 33 entries, one step back from index 0 gives ((0 -
    // 1) % 33 + 33) % 33 = 32, and one step forward from 32 gives 0.
    QWidget* candidate = focusOrder_[static_cast<std::size_t>(((at + (next ? step : -step)) % count + count) % count)];
    if (!candidate->isEnabled() || !candidate->isVisible()) continue;
    if (auto* option = qobject_cast<QRadioButton*>(candidate); option && !option->isChecked()) continue;
    candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }
  // Returns true even when no widget qualified, so Qt's own focus chain never takes over while the
  // list is non-empty.
  return true;
}

bool OrderForm::eventFilter(QObject* watched, QEvent* event) {
  if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
    if (event->type() == QEvent::FocusIn) {
      // After the click that gave the focus has placed the cursor.
      QTimer::singleShot(0, edit, [edit] {
        if (edit->hasFocus()) edit->selectAll();
      });
    } else if (event->type() == QEvent::KeyPress && edit != fields_[order::EMail]) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        focusNextPrevChild(true);
        return true;
      }
    }
  } else if (event->type() == QEvent::Enter || event->type() == QEvent::HoverMove) {
    for (int i = 0; i < order::kProducts; ++i)
      if (watched == Product(i)) label6_->setText(LabelText(order::kCatalogue[static_cast<std::size_t>(i)].description));
  }
  return BaseForm::eventFilter(watched, event);
}

void ShowOrderForm(Edition edition, const std::filesystem::path& directory, QWidget* parent) {
  const order::LocalDate today;
  // The date source and the printer are declared before the form, so they outlive it. The printing
  // hook is set after construction because it needs the form, and exec blocks until the form
  // closes.
  DefaultPrinter printer;
  OrderForm form(edition, today, printer, directory, parent);
  printer.printing = [&form](bool printing) { form.ShowPrinting(printing); };
  form.exec();
}

}  // namespace tavro
