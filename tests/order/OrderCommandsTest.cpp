/*
 * Drives OrderCommands' two print actions through fakes: a screen that logs each call as a string,
 * a printer that records each job and returns a set failure text, and a fixed date. Each test
 * compares the log in call order, then the Order.txt saved in a temporary directory for that test,
 * or the recorded jobs. The expected logs show the order the commands keep. An empty order is
 * refused before anything changes. Otherwise the cancel caption changes, the form goes busy, the
 * work is done, the form goes idle, and only then is the buyer told.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "order/OrderCommands.h"
#include "order/OrderDocument.h"
#include "tests/support/FileBytes.h"

namespace tavro::order {
namespace {

class FixedDate : public DateSource {
 public:
  CalendarDate Today() const override { return {1996, 5, 26}; }
};

// Records what the buttons do to the form, one entry per call.
class FakeScreen : public OrderScreen {
 public:
  OrderState state = NewOrder(Edition::USA);
  std::vector<std::string> calls;
  // The starting caption; the refusal test checks that it is still this afterwards.
  std::string cancelCaption = "I'll Order Later";

  OrderState State() const override { return state; }
  void SetCancelCaption(std::string_view caption) override {
    cancelCaption = caption;
    calls.push_back("caption " + std::string(caption));
  }
  void SetBusy(bool busy) override { calls.push_back(busy ? "busy" : "idle"); }
  void FocusName() override { calls.push_back("focus name"); }
  void FocusCancel() override { calls.push_back("focus cancel"); }
  // The "warning " and "message " prefixes let the logs tell the two kinds of box apart.
  void ShowMessage(std::string_view text, std::string_view title, bool warning) override {
    calls.push_back(std::string(warning ? "warning " : "message ") + std::string(title) + ": " + std::string(text));
  }
};

class FakePrinter : public LinePrinter {
 public:
  std::string failure;
  std::vector<std::vector<std::string>> jobs;
  // An empty return means the job went through. Any other text is shown as the printer's reason
  // for failing.
  std::string Print(const std::vector<std::string>& lines) override {
    jobs.push_back(lines);
    return failure;
  }
};

class OrderCommandsTest : public ::testing::Test {
 protected:
  OrderCommandsTest() {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~OrderCommandsTest() override { std::filesystem::remove_all(dir); }

  std::string Saved() const { return testing::ReadAll(dir / "Order.txt"); }
  void Put(const std::string& bytes) const { testing::WriteAll(dir / "Order.txt", bytes); }
  // The product number is the index into the ticked flags.
  void Tick(int product) { screen.state.ticked[static_cast<std::size_t>(product)] = true; }

  // Named after the running test, so each test has its own directory.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("tavro-commands-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  FakeScreen screen;
  FixedDate date;
  FakePrinter printer;
  // Declared after screen, date, printer and dir, so those are already built when commands
  // receives them, as members are built in declaration order.
  OrderCommands commands{screen, date, printer, dir};
};

TEST_F(OrderCommandsTest, NothingTickedIsRefusedBeforeAnythingHappens) {
  commands.PrintToFile();
  commands.PrintToPrinter();
  const std::string refusal =
      "message Pellimar Software Catalog: Missing data, please complete order form.";
  // Each refused command shows the message and puts focus on the name. There is no caption change
  // and no busy state, and nothing is written or printed.
  EXPECT_EQ(screen.calls, (std::vector<std::string>{refusal, "focus name", refusal, "focus name"}));
  EXPECT_EQ(screen.cancelCaption, "I'll Order Later");
  EXPECT_FALSE(std::filesystem::exists(dir / "Order.txt"));
  EXPECT_TRUE(printer.jobs.empty());
}

TEST_F(OrderCommandsTest, PrintToFileReplacesTheOrderFileAndSaysWhere) {
  Put("an earlier order\r\n");
  Tick(7);
  commands.PrintToFile();
  EXPECT_EQ(screen.calls, (std::vector<std::string>{
                              "caption &Exit", "busy", "focus cancel", "idle",
                              "message Pellimar Software Catalog: Your registration form has been saved as "
                              "ORDER.TXT in the directory where this catalog is located."}));
  const std::string first = Saved();
  EXPECT_TRUE(first.starts_with("                   Pellimar Software Order Form  05-26-96\r\n"));

  screen.state.ticked[7] = false;
  Tick(8);
  commands.PrintToFile();
  const std::string second = Saved();
  EXPECT_NE(second.find("TAVRO Vol. II Registration Fee: $20\r\n"), std::string::npos);
  EXPECT_EQ(second.find("TAVRO Vol. I Registration Fee"), std::string::npos);
}

// A write that runs out of room: the system's reason is shown and the earlier
// order stays as it was.
TEST_F(OrderCommandsTest, FailedWriteKeepsTheEarlierFileWhole) {
  const std::string earlier(400, 'x');
  Put(earlier);
  Tick(7);
  // The file-size limit is lowered to 100 bytes so that writing the order fails. SIGXFSZ is
  // ignored so the write returns an error ("File too large") instead of ending the process. Both
  // the limit and the handler are restored before any assertion.
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 100;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  commands.PrintToFile();
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  // On failure there is no "focus cancel", unlike a successful save.
  EXPECT_EQ(screen.calls, (std::vector<std::string>{"caption &Exit", "busy", "idle",
                                                    "warning Unable To Print to File.: File too large"}));
  EXPECT_EQ(Saved(), earlier);
  // Exactly one entry remains in the directory, so no partly written file is left beside
  // Order.txt.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
}

TEST_F(OrderCommandsTest, MissingDirectoryIsReportedNotSaved) {
  OrderCommands elsewhere(screen, date, printer, dir / "gone");
  Tick(7);
  elsewhere.PrintToFile();
  // Four calls: caption, busy, idle, and the warning that carries the system's reason.
  ASSERT_EQ(screen.calls.size(), 4u);
  EXPECT_EQ(screen.calls.back(), "warning Unable To Print to File.: No such file or directory");
}

TEST_F(OrderCommandsTest, PrintToPrinterSendsTheDocumentAsOneJob) {
  screen.state = NewOrder(Edition::UK);
  Tick(3);
  Tick(9);
  commands.PrintToPrinter();
  EXPECT_EQ(screen.calls, (std::vector<std::string>{"caption &Exit", "busy", "focus cancel", "idle"}));
  ASSERT_EQ(printer.jobs.size(), 1u);
  // The single job holds the same lines that OrderDocument gives for this state with a
  // value-initialised date.
  EXPECT_EQ(printer.jobs[0], OrderDocument(screen.state, {}));
}

TEST_F(OrderCommandsTest, PrinterFailureShowsTheSystemsReason) {
  printer.failure = "No default printer";
  Tick(0);
  commands.PrintToPrinter();
  EXPECT_EQ(screen.calls, (std::vector<std::string>{
                              "caption &Exit", "busy", "idle",
                              "warning Unable To Print, Please Check Your Printer: No default printer"}));
}

}  // namespace
}  // namespace tavro::order
