/*
 * Builds a help window over Qt's QHelpEngine for one compiled help file. The constructor checks
 * and registers the file and finds its contents.html page. It then builds the contents, index and
 * search panes and the toolbar, and shows either that page or a notice that help is unavailable.
 * Searches asked for while the engine is still indexing wait in waitingSearch_ and run when
 * indexingFinished arrives. Printing first asks the print system for its default printer on a
 * detached thread and gives up after a few seconds, so a silent print server cannot hold the
 * window.
 */
#include "shell/qt/HelpViewer.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QTimer>

namespace tavro {

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 560;
constexpr int kPaneWidth = 220;
// How long PrintWithDialog waits for the print system before it shows a warning instead of the
// print dialog.
constexpr std::chrono::seconds kPrintSystemWait{5};

// Whether the print system tells its default printer within `within`; the event
// loop runs meanwhile. A question left unanswered goes on on its own thread.
bool PrintSystemAnswers(std::chrono::seconds within) {
  // Shared with the thread, so the flag still exists if the thread is still waiting after this
  // call has timed out and returned.
  auto answered = std::make_shared<std::atomic<bool>>(false);
  std::thread([answered] {
    (void)QPrinterInfo::defaultPrinter();
    *answered = true;
  }).detach();
  QEventLoop loop;
  QTimer look;
  QElapsedTimer clock;
  clock.start();
  // Polled every 20 ms: quits once the thread has answered or `within` has passed, e.g. 5 s gives
  // 5000 ms.
  QObject::connect(&look, &QTimer::timeout, &loop, [&] {
    if (*answered || clock.elapsed() >= std::chrono::milliseconds(within).count()) loop.quit();
  });
  look.start(20);
  QApplication::setOverrideCursor(Qt::BusyCursor);
  loop.exec();
  QApplication::restoreOverrideCursor();
  // On false the thread may still be blocked; it is detached and touches only the shared flag.
  return *answered;
}

// Topics come out of the help file; anything else the page names is not ours to fetch.
class TopicBrowser : public QTextBrowser {
 public:
  TopicBrowser(QHelpEngine* engine, QWidget* parent) : QTextBrowser(parent), engine_(engine) {
    setOpenExternalLinks(false);
  }

  QVariant loadResource(int type, const QUrl& name) override {
    // qthelp URLs are read out of the registered help file through the engine.
    if (name.scheme() == QLatin1String("qthelp")) return engine_->fileData(name);
    if (name.isRelative()) return QTextBrowser::loadResource(type, name);
    // Any other absolute URL, such as an http link or image, loads nothing.
    return {};
  }

 private:
  QHelpEngine* engine_;
};

// Stacks the widgets vertically in a new child of `parent` with 4-pixel margins; the layout makes
// them children of the column.
QWidget* Column(std::initializer_list<QWidget*> widgets, QWidget* parent) {
  auto* column = new QWidget(parent);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(4, 4, 4, 4);
  for (QWidget* widget : widgets) layout->addWidget(widget);
  return column;
}

}  // namespace

HelpViewer::HelpViewer(const QString& helpFile, const QString& collectionFile, QWidget* parent)
    : QMainWindow(parent) {
  // Closing only hides the window, so the HelpDesk that owns it can show the same one again.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setWindowRole("Help");
  engine_ = new QHelpEngine(collectionFile, this);
  // Writable, so the engine can register the file and keep its records in the collection file.
  engine_->setReadOnly(false);
  // Only a regular file is handed to the help engine, which would wait for ever
  // on a FIFO.
  const bool regular = QFileInfo(helpFile).isFile();
  const QString name = regular ? QHelpEngineCore::namespaceName(helpFile) : QString();
  // Each test guards the next: namespaceName runs only for a regular file, setupData runs before
  // the collection's list is read, and registerDocumentation runs only when that namespace is not
  // already registered. An empty namespace fails.
  loaded_ = regular && engine_->setupData() && !name.isEmpty() &&
            (engine_->registeredDocumentations().contains(name) || engine_->registerDocumentation(helpFile));
  if (loaded_) {
    // When more than one page is named contents.html, the last one listed is kept.
    for (const QUrl& page : engine_->files(name, QString(), QStringLiteral("html"))) {
      if (page.fileName() == QLatin1String("contents.html")) contentsPage_ = page;
    }
    // A file without a contents.html page counts as not loaded.
    loaded_ = contentsPage_.isValid();
  }

  browser_ = new TopicBrowser(engine_, this);
  browser_->setObjectName("Topic");
  BuildPanes();
  BuildActions();

  if (loaded_) {
    browser_->setSource(contentsPage_);
    helpTitle_ = browser_->documentTitle();
    setWindowTitle(helpTitle_);
    // The caption names the help and the topic on show.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& topic) {
      // A topic titled "Scoring" in help titled "Guide" gives "Guide - Scoring"; the contents page
      // gives just "Guide".
      setWindowTitle(topic == contentsPage_ ? helpTitle_ : helpTitle_ + " - " + browser_->documentTitle());
    });
    // Builds the word list for the search once; a search asked for meanwhile waits for it.
    indexing_ = true;  // it starts from the event loop; a search before then would find nothing
    engine_->searchEngine()->scheduleIndexDocumentation();
  } else {
    setWindowTitle(tr("Help"));
    // The file name is HTML-escaped so it shows as plain text inside the message.
    browser_->setHtml(tr("<h2>Help is not available</h2><p>The help file %1 is missing from the "
                         "game's folder or cannot be read.</p>")
                          .arg(QFileInfo(helpFile).fileName().toHtmlEscaped()));
  }

  resize(kWidth, kHeight);
  // Beside the game rather than over its middle, so the well stays in sight.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    // The right edge sits 8 pixels in from the work area, centred vertically: on a 1920x1040 area
    // at 0,0, x = 1919 - 640 - 8 = 1271 and y = (1040 - 560) / 2 = 240.
    move(area.right() - kWidth - 8, area.y() + (area.height() - kHeight) / 2);
  }
}

void HelpViewer::BuildPanes() {
  // Tab order is fixed as Contents 0, Index 1 and Search 2; Search and the Ctrl+F action pick the
  // Search pane by index 2.
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("Panes");

  QHelpContentWidget* contents = engine_->contentWidget();
  contents->setHeaderHidden(true);
  connect(contents, &QHelpContentWidget::linkActivated, this, &HelpViewer::ShowTopic);
  // Expand the tree as soon as the engine has read it.
  connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, contents, [contents] {
    // Depth 0 opens the top-level entries so their topics show.
    contents->expandToDepth(0);
  });
  tabs_->addTab(contents, tr("Contents"));

  indexFilter_ = new QLineEdit(this);
  indexFilter_->setObjectName("IndexFilter");
  indexFilter_->setPlaceholderText(tr("Type the first letters of a word"));
  QHelpIndexWidget* index = engine_->indexWidget();
  connect(indexFilter_, &QLineEdit::textChanged, index, [index](const QString& text) { index->filterIndices(text); });
  connect(indexFilter_, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
  connect(index, &QHelpIndexWidget::documentActivated, this,
          [this](const QHelpLink& topic, const QString&) { ShowTopic(topic.url); });
  // A keyword with several topics goes through the chooser dialog of ShowTopics.
  connect(index, &QHelpIndexWidget::documentsActivated, this, &HelpViewer::ShowTopics);
  tabs_->addTab(Column({indexFilter_, index}, this), tr("Index"));

  QHelpSearchEngine* search = engine_->searchEngine();
  connect(search, &QHelpSearchEngine::indexingStarted, this, [this] { indexing_ = true; });
  connect(search, &QHelpSearchEngine::indexingFinished, this, [this] {
    indexing_ = false;
    // The held words are taken and the slot cleared in one step before they run.
    if (!waitingSearch_.isEmpty()) Search(std::exchange(waitingSearch_, QString()));
  });
  QHelpSearchQueryWidget* query = search->queryWidget();
  QHelpSearchResultWidget* results = search->resultWidget();
  connect(query, &QHelpSearchQueryWidget::search, this, [this, query] { Search(query->searchInput()); });
  connect(results, &QHelpSearchResultWidget::requestShowLink, this, &HelpViewer::ShowTopic);
  tabs_->addTab(Column({query, results}, this), tr("Search"));

  auto* split = new QSplitter(this);
  split->addWidget(tabs_);
  split->addWidget(browser_);
  split->setStretchFactor(1, 1);
  // The panes start 220 pixels wide and the topic 420; stretch factor 1 gives any extra width to
  // the topic.
  split->setSizes({kPaneWidth, kWidth - kPaneWidth});
  setCentralWidget(split);
  // Without a loaded file every pane is greyed out, leaving only the notice.
  if (!loaded_) tabs_->setEnabled(false);
}

void HelpViewer::BuildActions() {
  QToolBar* bar = addToolBar(tr("Help"));
  bar->setMovable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);

  QAction* home = bar->addAction(tr("Contents"), this, &HelpViewer::ShowContentsPage);
  home->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
  // The Contents button follows loaded_, since there is no contents page without it.
  home->setEnabled(loaded_);
  back_ = bar->addAction(tr("Back"), browser_, &QTextBrowser::backward);
  back_->setShortcut(QKeySequence::Back);
  // Back and Forward start off and then follow the browser's history signals below.
  back_->setEnabled(false);
  forward_ = bar->addAction(tr("Forward"), browser_, &QTextBrowser::forward);
  forward_->setShortcut(QKeySequence::Forward);
  forward_->setEnabled(false);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
  QAction* print = bar->addAction(tr("Print"), this, &HelpViewer::PrintWithDialog);
  print->setShortcut(QKeySequence::Print);

  // Ctrl+F goes to the search box.
  auto* find = new QAction(this);
  find->setShortcut(QKeySequence::Find);
  connect(find, &QAction::triggered, this, [this] {
    tabs_->setCurrentIndex(2);
    engine_->searchEngine()->queryWidget()->setFocus(Qt::ShortcutFocusReason);
  });
  auto* helpKey = new QAction(this);
  helpKey->setShortcut(QKeySequence(Qt::Key_F1));
  connect(helpKey, &QAction::triggered, this, &HelpViewer::HelpOnHelp);
  auto* closeKey = new QAction(this);
  closeKey->setShortcut(QKeySequence(Qt::Key_Escape));
  // Escape only hides the window, as WA_DeleteOnClose is off.
  connect(closeKey, &QAction::triggered, this, &QWidget::close);
  // Added to the window itself, so their shortcuts work while it has focus without any menu or
  // button.
  addActions({find, helpKey, closeKey});
}

void HelpViewer::ShowContentsPage() {
  // Navigates only when a different page is on show; the window is shown and brought forward
  // either way, even when help failed to load.
  if (loaded_ && browser_->source() != contentsPage_) ShowTopic(contentsPage_);
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

void HelpViewer::ShowTopic(const QUrl& url) {
  // An invalid URL, as from an empty link, leaves the current topic in place.
  if (url.isValid()) browser_->setSource(url);
}

QUrl HelpViewer::CurrentTopic() const { return browser_->source(); }

void HelpViewer::Search(const QString& words) {
  if (!loaded_) return;
  // The query box is filled even when the search must wait, so the words show at once.
  tabs_->setCurrentIndex(2);
  engine_->searchEngine()->queryWidget()->setSearchInput(words);
  if (indexing_) {
    // A later call before indexing ends replaces these words, so only the last search runs.
    waitingSearch_ = words;
    return;
  }
  engine_->searchEngine()->search(words);
}

void HelpViewer::ShowTopics(const QList<QHelpLink>& topics, const QString& keyword) {
  QDialog choose(this);
  choose.setWindowTitle(tr("Topics Found"));
  auto* list = new QListWidget(&choose);
  for (const QHelpLink& topic : topics) list->addItem(topic.title);
  // The first topic is preselected; with an empty list the current row stays -1 and nothing is
  // shown.
  list->setCurrentRow(0);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &choose);
  buttons->addButton(tr("Display"), QDialogButtonBox::AcceptRole);
  connect(buttons, &QDialogButtonBox::accepted, &choose, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, &choose, &QDialog::reject);
  connect(list, &QListWidget::itemDoubleClicked, &choose, &QDialog::accept);
  auto* layout = new QVBoxLayout(&choose);
  layout->addWidget(new QLabel(tr("Topics about \"%1\":").arg(keyword), &choose));
  layout->addWidget(list);
  layout->addWidget(buttons);
  // Rows were added in the order of `topics`, so the chosen row indexes that topic's URL.
  if (choose.exec() == QDialog::Accepted && list->currentRow() >= 0) ShowTopic(topics.at(list->currentRow()).url);
}

void HelpViewer::Print(QPrinter& printer) { browser_->print(&printer); }

void HelpViewer::PrintWithDialog() {
  // The print dialog asks the print system on this thread: a server that went
  // away would hold the window for minutes. It is asked on a thread first.
  if (!PrintSystemAnswers(kPrintSystemWait)) {
    QMessageBox::warning(this, tr("Print Topic"),
                         tr("The print system did not answer within %1 seconds.").arg(kPrintSystemWait.count()));
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(tr("Print Topic"));
  if (dialog.exec() == QDialog::Accepted) Print(printer);
}

}  // namespace tavro
