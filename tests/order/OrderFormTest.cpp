// The two order forms through the real window under the offscreen platform:
// the focus order, Enter, the card fields, the totals on every click, the
// description panel, the order check, Print to File's bytes and the printer's
// failure, and the Cancel button.

#include <filesystem>
#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "order/qt/DefaultPrinter.h"
#include "order/qt/OrderForm.h"
#include "tests/support/FileBytes.h"
#include "tests/support/WhenModal.h"
#include "uikit/Fonts.h"

using namespace tavro;
using order::Edition;

namespace {

// Pins the form's today to one date, so whatever the form takes from the date is the same on every
// run and saved orders can match the golden files byte for byte.
class FixedDate : public order::DateSource {
 public:
  order::CalendarDate Today() const override { return {1996, 5, 26}; }
};

// Keeps each job instead of printing and answers with `failure`: left empty, the form treats the
// print as done, as printerFailureIsShown shows, and any other text reaches the user as the
// printer's reason.
class FakePrinter : public order::LinePrinter {
 public:
  std::string failure;
  // One entry per Print call, in call order, holding that job's whole list of lines.
  std::vector<std::vector<std::string>> jobs;
  std::string Print(const std::vector<std::string>& lines) override {
    jobs.push_back(lines);
    return failure;
  }
};

// One open form over a private directory.
struct Open {
  QTemporaryDir dir;
  FixedDate date;
  FakePrinter printer;
  // Declared last because members are built in declaration order: dir, date and printer must exist
  // before the form's constructor receives them, and the form is destroyed before them.
  OrderForm form;

  // Activation need not be finished when this returns, so each test checks Ready() before it looks
  // at focus or sends keys.
  explicit Open(Edition edition) : form(edition, date, printer, dir.path().toStdString()) {
    form.show();
    form.activateWindow();
  }
  // False means the form did not become active within QTest's timeout, and the test stops at its
  // QVERIFY.
  bool Ready() { return QTest::qWaitForWindowActive(&form); }
  // The form is given the temporary directory as its own, so its saved order lands there, apart
  // from other tests' files.
  std::string Saved() const { return testing::ReadAll(std::filesystem::path(dir.path().toStdString()) / "Order.txt"); }
};

// Answers the next message box, remembering "title: text".
void AnswerMessage(QString& seen) {
  // Registered before the click that raises the box; the handler records what the box showed and
  // presses OK for the user.
  WhenModal<QMessageBox>([&seen](QMessageBox* box) {
    // " [!]" is added only for a warning icon, so the printer failure's expected text ends with it
    // and the missing-data refusal's does not.
    seen = box->windowTitle() + ": " + box->text() + (box->icon() == QMessageBox::Warning ? " [!]" : "");
    box->button(QMessageBox::Ok)->click();
  });
}

// The names of the controls that Tab visits from the name field round to it again.
QStringList TabRound(OrderForm& form) {
  // Every round starts from FirstName, so positions are comparable between rounds and mid() can
  // pick out one stretch of the chain.
  form.Field(order::FirstName)->setFocus();
  QStringList names;
  // 60 bounds the walk: a chain that never returns to FirstName stops after 60 names and the
  // comparison fails instead of hanging.
  for (int i = 0; i < 60; ++i) {
    names << QApplication::focusWidget()->objectName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    if (QApplication::focusWidget() == form.Field(order::FirstName)) break;
  }
  return names;
}

// Same order as TotalsTest's texts: sub-total, tax, shipping, total.
QStringList Amounts(OrderForm& form) {
  return {form.SubTotalLabel()->text(), form.TaxLabel()->text(), form.ShippingLabel()->text(),
          form.TotalLabel()->text()};
}

// Types `text` key by key, letters outside ASCII included.
void Type(QWidget* widget, const QString& text) {
  for (QChar c : text) {
    // Characters from 0x80 up, such as the ë in the U.K. name, go as a key event with no key code
    // that carries only the character as its text.
    if (c.unicode() < 0x80) QTest::keyClick(widget, c.toLatin1());
    else QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

// Clicks 6 pixels from the left edge, half way down, instead of QTest's default point in the
// middle of the widget.
void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2)); }

std::string Golden(const char* name) { return testing::ReadAll(std::filesystem::path(TAVRO_ORDER_GOLDEN) / name); }

}  // namespace

class OrderFormTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }
  void tabFollowsTheFormsOrder();
  void enterMovesOnExceptInTheEMailField();
  void cardFieldsFollowThePayment();
  void totalsOnEveryClick();
  void taxSwitchStandsOnTheLineOfItsText();
  void descriptionFollowsTheMouse();
  void emptyOrderIsRefused();
  void printToFileWritesTheDocument();
  void printerFailureIsShown();
  void noDefaultPrinterIsAFailure();
  void onlyCancelCloses();
};

void OrderFormTest::tabFollowsTheFormsOrder() {
  // Tab order is not index order here: Product(2) comes before Product(1), in both editions.
  const QStringList products = {"Product(0)", "Product(2)", "Product(1)", "Product(3)", "Product(4)", "Product(5)",
                                "Product(6)"};
  {
    Open usa(Edition::USA);
    QVERIFY(usa.Ready());
    QCOMPARE(QApplication::focusWidget(), usa.form.Field(order::FirstName));
    // Card fields disabled and unselected options passed over.
    QCOMPARE(TabRound(usa.form), QStringList({"FirstName", "Address", "City", "State", "Zip", "DayPhone",
                                              "Option4(0)", "Option4(1)", "EMail", "PrintReorder", "FileButton",
                                              "Cancel"}) +
                                     products +
                                     QStringList({"Check1", "Product(7)", "Product(8)", "Product(9)", "Product(10)",
                                                  "Product(11)", "Product(12)"}));
    // Option4(2) takes Option4(0)'s place at index 6 and the three card fields follow it, moving
    // Option4(1) from index 7 to 10.
    Click(usa.form.Payment(2));  // VISA
    QCOMPARE(TabRound(usa.form).mid(5, 6), QStringList({"DayPhone", "Option4(2)", "CardName", "CardNum", "CardExp",
                                                        "Option4(1)"}));
    Click(usa.form.Payment(4));  // Discover
    // With Discover, CardExp moves from index 9 to 8 and Option4(6) comes straight after EMail.
    QCOMPARE(TabRound(usa.form).mid(8, 4), QStringList({"CardExp", "Option4(1)", "EMail", "Option4(6)"}));
  }
  {
    Open uk(Edition::UK);
    QVERIFY(uk.Ready());
    // No State field, and after the shared seven the products run 10, 9, 8, 7, with Option4(0) in
    // front of them.
    QCOMPARE(TabRound(uk.form), QStringList({"FirstName", "Address", "City", "Zip", "DayPhone", "Option4(1)", "EMail",
                                             "PrintReorder", "FileButton", "Cancel"}) +
                                    products +
                                    QStringList({"Option4(0)", "Product(10)", "Product(9)", "Product(8)",
                                                 "Product(7)", "Product(11)", "Product(12)"}));
    Click(uk.form.Payment(3));  // Amex
    QCOMPARE(TabRound(uk.form).mid(4, 5),
             QStringList({"DayPhone", "CardName", "CardNum", "CardExp", "Option4(1)"}));
    // The card fields push Product(6) from index 16 to 19, and Option4(7) now follows it where
    // Option4(0) stood.
    QCOMPARE(TabRound(uk.form).mid(19, 2), QStringList({"Product(6)", "Option4(7)"}));
  }
}

void OrderFormTest::enterMovesOnExceptInTheEMailField() {
  Open usa(Edition::USA);
  QVERIFY(usa.Ready());
  QLineEdit* name = usa.form.Field(order::FirstName);
  // qWait(0) lets pending events run before the selection is read; by then the whole placeholder
  // must be selected, so typing replaces it.
  name->setFocus(Qt::TabFocusReason);
  QTest::qWait(0);
  QCOMPARE(name->selectedText(), QString("(Enter Your Full Name)"));
  QTest::keyClicks(name, "Ada Byron");
  QCOMPARE(name->text(), QString("Ada Byron"));
  // Return in an ordinary field moves focus on to the next one, which selects its placeholder in
  // turn.
  QTest::keyClick(name, Qt::Key_Return);
  QLineEdit* address = usa.form.Field(order::Address);
  QCOMPARE(QApplication::focusWidget(), address);
  QTest::qWait(0);
  QCOMPARE(address->selectedText(), QString("(Address)"));  // the placeholder is typed over

  // A click selects the whole text as well.
  QLineEdit* zip = usa.form.Field(order::Zip);
  // Near the right end a plain line edit would only place the cursor; the form still selects all
  // the text.
  QTest::mouseClick(zip, Qt::LeftButton, {}, QPoint(zip->width() - 4, zip->height() / 2));
  QTest::qWait(0);
  QCOMPARE(zip->selectedText(), QString("(Zip)"));

  QLineEdit* email = usa.form.Field(order::EMail);
  email->setFocus();
  // Neither the main Return key nor the keypad's Enter moves focus out of EMail or closes the
  // form.
  QTest::keyClick(email, Qt::Key_Return);
  QTest::keyClick(email, Qt::Key_Enter);
  QCOMPARE(QApplication::focusWidget(), email);
  QVERIFY(usa.form.isVisible());
}

void OrderFormTest::cardFieldsFollowThePayment() {
  // The payment indices that enable the card fields in each edition; every other index must leave
  // them disabled.
  const struct {
    Edition edition;
    QList<int> cardPositions;
  } editions[] = {{Edition::USA, {2, 3, 4}}, {Edition::UK, {2, 3, 4, 5, 6}}};
  for (const auto& e : editions) {
    Open open(e.edition);
    QVERIFY(open.Ready());
    QLineEdit* cardNum = open.form.Field(order::CardNum);
    QVERIFY(!cardNum->isEnabled());
    for (int p = 0; p < static_cast<int>(order::TextsOf(e.edition).payments.size()); ++p) {
      Click(open.form.Payment(p));
      const bool card = e.cardPositions.contains(p);
      for (auto f : {order::CardName, order::CardNum, order::CardExp})
        QVERIFY2(open.form.Field(f)->isEnabled() == card, qPrintable(open.form.Payment(p)->text()));
      if (card) {
        // Selecting first makes each card payment replace the text, so the field ends holding one
        // "4111".
        cardNum->selectAll();
        QTest::keyClicks(cardNum, "4111");
      }
    }
    // Leaving card payment disables the fields without clearing them.
    Click(open.form.Payment(1));  // a cheque again: the fields keep their text
    QVERIFY(!cardNum->isEnabled());
    QCOMPARE(cardNum->text(), QString("4111"));
  }
}

void OrderFormTest::totalsOnEveryClick() {
  Open usa(Edition::USA);
  QVERIFY(usa.Ready());
  QCOMPARE(Amounts(usa.form), QStringList({"$0.00", "$0.00", "$0.00", "$0.00"}));
  Click(usa.form.Product(7));
  // Item 7 is $20; shipping is $4 once anything is ticked, and tax stays zero until the switch is
  // set.
  QCOMPARE(Amounts(usa.form), QStringList({"$20.00", "$0.00", "$4.00", "$24.00"}));
  Click(usa.form.SalesTaxSwitch());
  // 20 × 6.725 % = 1.345, shown as $1.35; the total 25.345 shows as $25.35.
  QCOMPARE(Amounts(usa.form), QStringList({"$20.00", "$1.35", "$4.00", "$25.35"}));
  Click(usa.form.Product(0));
  Click(usa.form.Product(8));
  // Items 0, 7 and 8 make $60; 60 × 6.725 % = 4.035 shows as $4.04, and 68.035 as $68.04.
  QCOMPARE(Amounts(usa.form), QStringList({"$60.00", "$4.04", "$4.00", "$68.04"}));
  // Clicking a ticked product unticks it, so all three come off and even shipping returns to zero.
  for (int p : {0, 7, 8}) Click(usa.form.Product(p));
  QCOMPARE(Amounts(usa.form), QStringList({"$0.00", "$0.00", "$0.00", "$0.00"}));

  Open uk(Edition::UK);
  QVERIFY(uk.Ready());
  // No switch in the U.K. edition: item 7's £10 always carries 17.5 %, £1.75, plus £2 shipping.
  QCOMPARE(uk.form.SalesTaxSwitch(), nullptr);
  Click(uk.form.Product(7));
  QCOMPARE(Amounts(uk.form), QStringList({"£10.00", "£1.75", "£2.00", "£13.75"}));
  Click(uk.form.Product(7));
  Click(uk.form.Product(3));
  Click(uk.form.Product(9));
  // Items 3 and 9 make £40, and 17.5 % of that is £7.00.
  QCOMPARE(Amounts(uk.form), QStringList({"£40.00", "£7.00", "£2.00", "£49.00"}));
  // A button shows "&&" as one literal "&" rather than a shortcut marker.
  QCOMPARE(uk.form.Product(9)->text(), QString("TAVRO Vol. I && Vol. II  £18 + VAT"));  // shown with one "&"
}

void OrderFormTest::taxSwitchStandsOnTheLineOfItsText() {
  Open usa(Edition::USA);
  QVERIFY(usa.Ready());
  auto* check1 = usa.form.findChild<QCheckBox*>("Check1");
  QVERIFY(check1);
  const QLabel* text = nullptr;
  for (const QLabel* label : usa.form.findChildren<QLabel*>())
    if (label->text().startsWith("Missouri Residents")) text = label;
  QVERIFY(text);
  // Top edges compared in the form's coordinates, so the switch sits on the line of its text.
  QCOMPARE(check1->mapTo(&usa.form, QPoint(0, 0)).y(), text->mapTo(&usa.form, QPoint(0, 0)).y());
}

void OrderFormTest::descriptionFollowsTheMouse() {
  Open usa(Edition::USA);
  QVERIFY(usa.Ready());
  QVERIFY(usa.form.Description()->text().startsWith("Catalogue item 3 "));
  QTest::mouseMove(usa.form.Product(9));
  // Polls while events run, since the panel changes only once the hover arrives through the event
  // loop.
  QTRY_VERIFY(usa.form.Description()->text().startsWith("TAVRO-Volumes I & II [Requires Windows 95]:"));
  QTest::mouseMove(usa.form.Product(7));
  QTRY_VERIFY(usa.form.Description()->text().startsWith("TAVRO-Vol I [Requires Windows 95]:"));
}

void OrderFormTest::emptyOrderIsRefused() {
  Open usa(Edition::USA);
  QVERIFY(usa.Ready());
  // Both buttons go through the same check and must refuse an order with nothing ticked, leaving
  // focus in the name field.
  for (QPushButton* button : {usa.form.FileButton(), usa.form.PrintReorder()}) {
    QString seen;
    AnswerMessage(seen);
    Click(button);
    QCOMPARE(seen, QString("Pellimar Software Catalog: Missing data, please complete order form."));
    QCOMPARE(usa.form.focusWidget(), usa.form.Field(order::FirstName));
  }
  // A refused order keeps Cancel's first text; a saved or printed one turns it into "&Exit".
  QCOMPARE(usa.form.CancelButton()->text(), QString("I'll Order Later"));
  QVERIFY(usa.printer.jobs.empty());
  QVERIFY(usa.Saved().empty());
}

void OrderFormTest::printToFileWritesTheDocument() {
  Open usa(Edition::USA);
  QVERIFY(usa.Ready());
  Click(usa.form.Product(7));
  QString seen;
  AnswerMessage(seen);
  Click(usa.form.FileButton());
  QCOMPARE(seen, QString("Pellimar Software Catalog: Your registration form has been saved as ORDER.TXT in the "
                         "directory where this catalog is located."));
  QCOMPARE(usa.Saved(), Golden("UsaItem7Check.txt"));
  QCOMPARE(usa.form.CancelButton()->text(), QString("&Exit"));
  // After saving, focus moves to the relabelled Cancel button and no override cursor is left set.
  QCOMPARE(usa.form.focusWidget(), usa.form.CancelButton());
  QCOMPARE(QApplication::overrideCursor(), nullptr);

  Open uk(Edition::UK);
  QVERIFY(uk.Ready());
  for (int p : {9, 3}) Click(uk.form.Product(p));
  Click(uk.form.Payment(3));  // Amex
  // Indexed by Field value, one entry per field up to kFields; nullptr marks a field the test
  // leaves untouched.
  const char* typed[] = {"Zoë Ashworth-Pryce", "Flat 3, 14 Mill Road", "Tewkesbury", nullptr, "GL20 5AA",
                         "01632 960777", "zoe@example.co.uk", "Z ASHWORTH-PRYCE", "3400 000000 00009", nullptr};
  for (int f = 0; f < order::kFields; ++f) {
    if (!typed[f]) continue;
    QLineEdit* edit = uk.form.Field(static_cast<order::Field>(f));
    // Entered as by Tab so the placeholder is selected and the typing replaces it.
    edit->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    Type(edit, QString::fromUtf8(typed[f]));
  }
  AnswerMessage(seen);
  Click(uk.form.FileButton());
  QCOMPARE(uk.Saved(), Golden("UkItems3And9Amex.txt"));
}

void OrderFormTest::printerFailureIsShown() {
  Open uk(Edition::UK);
  QVERIFY(uk.Ready());
  Click(uk.form.Product(7));
  Click(uk.form.PrintReorder());
  // With `failure` empty the print counts as done: one job, and Cancel becomes "&Exit".
  QCOMPARE(uk.printer.jobs.size(), size_t{1});
  QCOMPARE(uk.form.CancelButton()->text(), QString("&Exit"));

  uk.printer.failure = "The printer \"pdf\" could not start the print job.";
  QString seen;
  AnswerMessage(seen);
  Click(uk.form.PrintReorder());
  QCOMPARE(seen, QString("Unable To Print, Please Check Your Printer: The printer \"pdf\" could not start the "
                         "print job. [!]"));
  QCOMPARE(QApplication::overrideCursor(), nullptr);
  // After a failed print the form stays open and the busy cursor is gone.
  QVERIFY(uk.form.isVisible());
}

// The tests run with CUPS pointed at a server that is not there.
void OrderFormTest::noDefaultPrinterIsAFailure() {
  DefaultPrinter printer;
  // The missing printer is reported through Print's returned text, the channel FakePrinter's
  // `failure` stands in for.
  QCOMPARE(QString::fromStdString(printer.Print({"a line"})), QString("No default printer is set up on this system."));
}

void OrderFormTest::onlyCancelCloses() {
  Open usa(Edition::USA);
  QVERIFY(usa.Ready());
  // Neither Escape nor a close request hides the form; only the Cancel button does.
  QTest::keyClick(&usa.form, Qt::Key_Escape);
  usa.form.close();
  QVERIFY(usa.form.isVisible());
  Click(usa.form.CancelButton());
  QVERIFY(!usa.form.isVisible());
  QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// QTEST_MAIN creates the QApplication the widgets need and runs the slots; the .moc include after
// it is needed because this .cpp declares a Q_OBJECT class.
QTEST_MAIN(OrderFormTest)
#include "OrderFormTest.moc"
