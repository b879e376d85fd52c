// The generated help files of both programs and the help window built on them:
// the topics a player needs, pictures and links that resolve, no code given
// away; contents, links, back and forward, index, search and printing in the
// window; and F1 and the Help menu on the main window while a game runs.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QPrinter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "content/VolumeContent.h"
#include "tests/support/EngineTestAccess.h"
#include "engine/Engine.h"
#include "engine/GameTables.h"
#include "programs/App.h"
#include "shell/qt/HelpDesk.h"
#include "shell/qt/HelpViewer.h"
#include "shell/qt/MainForm.h"
#include "tests/support/SilentSoundSystem.h"
#include "uikit/Fonts.h"

using namespace tavro;

namespace {

// Pairs a volume's content with the directory its program and help files are read from; `volume`
// is a reference, so the content object must outlive the entry.
struct ProgramDir {
  const VolumeContent& volume;
  QString path;
};

// Volume 1 comes first and volume 2 second; f1AndTheHelpMenuWhileAGameRuns takes index 1 to get
// the second volume.
std::vector<ProgramDir> ProgramDirs() { return {{Volume1(), TAVRO_DIR_1}, {Volume2(), TAVRO_DIR_2}}; }

// Converts using the view's explicit size, so a view that is not NUL-terminated is read only up to
// its end.
QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A help file opened as the window opens it, with its table of contents read.
struct OpenedHelp {
  // Declared before `engine`, so it is built first: the engine's constructor already takes its
  // collection path from this folder, and the folder goes away with the object.
  QTemporaryDir records;
  QHelpEngine engine;
  QString space;

  // Each OpenedHelp gets its own empty collection in a fresh temporary folder, so no registration
  // carries over from one check to the next.
  explicit OpenedHelp(const QString& file) : engine(records.filePath("records.qhc")) {
    // Registering documentation writes to the collection file, which a read-only engine does not
    // do.
    engine.setReadOnly(false);
    engine.setupData();
    engine.registerDocumentation(file);
    // Kept so that Pages lists only the files within this help file's namespace.
    space = QHelpEngineCore::namespaceName(file);
  }

  // Returns every HTML file of the help file: the empty filter attribute matches all files, and
  // the extension leaves the pictures out.
  QList<QUrl> Pages() { return engine.files(space, QString(), "html"); }
  QString Text(const QUrl& url) const { return QString::fromUtf8(engine.fileData(url)); }

  // Every topic title of the contents, depth first.
  QStringList ContentTitles() {
    QHelpContentModel* model = engine.contentModel();
    // The contents model is built asynchronously, so while it is still working or empty this waits
    // up to five seconds for contentsCreated. On a timeout the walk finds no rows and returns an
    // empty list, which the callers' check of the first title then catches.
    if (model->isCreatingContents() || model->rowCount() == 0) {
      QSignalSpy created(model, &QHelpContentModel::contentsCreated);
      created.wait(5000);
    }
    QStringList titles;
    // Walks the tree in pre-order: a topic's title is listed before those of its children, so
    // value(0) is the top entry of the tree.
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
      for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        titles << model->data(index, Qt::DisplayRole).toString();
        walk(index);
      }
    };
    walk(QModelIndex());
    return titles;
  }

  // Matches the whole <title> element, so a page whose title only contains the wanted words does
  // not match. Returns an invalid URL when no page matches, and callers test for that with
  // isValid.
  QUrl PageTitled(const QString& title) {
    for (const QUrl& page : Pages())
      if (Text(page).contains("<title>" + title + "</title>")) return page;
    return {};
  }
};

// The targets of a page's links and pictures, within the help file.
QList<QUrl> References(const QUrl& page, const QString& html) {
  static const QRegularExpression reference("(?:href|src)=\"([^\"#]+)\"");
  QList<QUrl> targets;
  for (auto match = reference.globalMatch(html); match.hasNext();) targets << page.resolved(QUrl(match.next().captured(1)));
  return targets;
}

// The window's full-text search as a player starts it, right after the window
// opened: it answers once the word list is built.
int SearchHits(HelpViewer& viewer, const QString& words) {
  QHelpSearchEngine* search = viewer.HelpEngine()->searchEngine();
  // The spy is set up before the search starts, so the finished signal is recorded however soon it
  // comes.
  QSignalSpy finished(search, &QHelpSearchEngine::searchingFinished);
  viewer.Search(words);
  // Returns -1 after 20 seconds without an answer, so a search that never finishes is told apart
  // from one with zero hits.
  if (!finished.wait(20000)) return -1;
  return search->searchResultCount();
}

// One program on its real directory (help files and all), with a silent sound
// system and waits that pass at once.
struct Program {
  SilentSoundSystem sound;
  App app;

  explicit Program(const ProgramDir& dir) : app(dir.volume, dir.path.toStdString(), sound, 2850) {
    app.host.waitHook = [](double) {};
  }
};

}  // namespace

class HelpTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }
  void howToPlayCoversTheGameInBothVolumes();
  void linksAndPicturesResolveInEveryHelpFile();
  void cheatCodesTopicGivesNoCodeAway();
  void usingHelpGuidesTheWindow();
  void windowOpensAtContentsAndGoesBackAndForward();
  void indexAndSearchFindBombs();
  void printsTheTopicOnShow();
  void missingHelpFileSaysSo();
  void helpFileThatIsNoRegularFileSaysSoAtOnce();
  void f1AndTheHelpMenuWhileAGameRuns();
};

void HelpTest::howToPlayCoversTheGameInBothVolumes() {
  // Each special tile's topic shows the tile as it falls (and as it acts).
  const struct {
    const char* title;
    QStringList pictures;
  } topics[] = {
      {"The Object of the Game", {}}, {"Keys at a Glance", {}}, {"The Well and the Falling Pair", {}},
      {"Spelling Words", {}}, {"Word Points and Your Score", {}}, {"Three of a Kind in a Column", {}},
      {"The Glass Tile", {"tile27.png", "tile28.png"}}, {"The Scatter Bomb", {"tile33.png"}},
      {"The Row Bomb", {"tile37.png"}}, {"The Lava Tile", {"tile29.png", "tile30.png"}},
      {"The Eraser Tile", {"tile35.png"}}, {"The Wild Tile", {"tile34.png"}},
      {"Levels and Finishing a Theme", {}}, {"The Six Themes", {}}, {"Difficulty", {}}, {"Gravity", {}},
      {"Saving and Loading a Game", {}}, {"The Top Ten Tables", {}}, {"Sound Effects and Music", {}},
      {"Ordering from Pellimar", {}}, {"Secret Cheat Codes", {}},
  };
  // Both volumes are checked against the same topic list; only the first contents title and the
  // theme names differ between them.
  for (const ProgramDir& dir : ProgramDirs()) {
    OpenedHelp help(dir.path + "/TAVRO.HLP");
    const QStringList titles = help.ContentTitles();
    // The top entry of the contents tree carries the volume's own caption.
    QCOMPARE(titles.value(0), "How to Play " + FromView(dir.volume.caption));
    for (const auto& topic : topics) {
      QVERIFY2(titles.contains(topic.title), topic.title);
      const QUrl page = help.PageTitled(topic.title);
      QVERIFY2(page.isValid(), topic.title);
      for (const QString& picture : topic.pictures) {
        // The picture must be referenced by its bare name in a src attribute, and its data must be
        // stored in the help file next to the page.
        QVERIFY2(help.Text(page).contains("src=\"" + picture + "\""), qPrintable(picture));
        QVERIFY2(!help.engine.fileData(page.resolved(QUrl(picture))).isEmpty(), qPrintable(picture));
      }
    }
    // The volume's own six themes, and none of the other volume's.
    const QString themes = help.Text(help.PageTitled("The Six Themes"));
    for (const ProgramDir& other : ProgramDirs()) {
      for (const ThemeContent& theme : other.volume.themes) {
        // The check is true only for the volume's own themes and false for every theme of the
        // other volume, so help text cannot be shared across volumes.
        QCOMPARE(themes.contains(FromView(theme.name)), &other.volume == &dir.volume);
      }
    }
    // The play aids of the Options menu and the game controllers.
    const QString keys = help.Text(help.PageTitled("Keys at a Glance"));
    for (const char* aid : {"Show Next Pair", "Show Landing Spot", "game controller"}) QVERIFY2(keys.contains(aid), aid);
  }
}

void HelpTest::linksAndPicturesResolveInEveryHelpFile() {
  for (const ProgramDir& dir : ProgramDirs()) {
    for (const char* file : {"TAVRO.HLP", "Winhelp.hlp"}) {
      OpenedHelp help(dir.path + "/" + file);
      const QList<QUrl> pages = help.Pages();
      // A floor of eight pages catches a help file that registers but holds almost nothing, where
      // the link loop would pass trivially.
      QVERIFY2(pages.size() >= 8, file);
      for (const QUrl& page : pages) {
        for (const QUrl& target : References(page, help.Text(page))) {
          // A link that leaves the help file (another scheme) or names a file the help file lacks
          // fails here, with the page and its target in the message.
          QVERIFY2(target.scheme() == "qthelp", qPrintable(page.toString() + " -> " + target.toString()));
          QVERIFY2(!help.engine.fileData(target).isEmpty(), qPrintable(page.toString() + " -> " + target.toString()));
        }
      }
    }
  }
}

void HelpTest::cheatCodesTopicGivesNoCodeAway() {
  QString superCode;
  // The super code is built from the last letter of each reward code, in table order; the topic
  // may say "last letter" but must not spell out the result.
  for (std::string_view code : kRewardCodes) superCode += QChar(code.back());
  for (const ProgramDir& dir : ProgramDirs()) {
    OpenedHelp help(dir.path + "/TAVRO.HLP");
    const QString cheats = help.Text(help.PageTitled("Secret Cheat Codes"));
    QVERIFY(cheats.contains("Enter Super Cheat Code"));
    QVERIFY(cheats.contains("last letter"));
    for (const QUrl& page : help.Pages()) {
      // The page text is uppercased before searching, so a code written in lower case on a page is
      // still found.
      const QString text = help.Text(page).toUpper();
      for (std::string_view code : kRewardCodes) QVERIFY2(!text.contains(FromView(code)), qPrintable(page.toString()));
      QVERIFY2(!text.contains(superCode), qPrintable(page.toString()));
    }
  }
}

void HelpTest::usingHelpGuidesTheWindow() {
  for (const ProgramDir& dir : ProgramDirs()) {
    OpenedHelp help(dir.path + "/Winhelp.hlp");
    // The using-help file must open with its own topic, not with How to Play.
    QCOMPARE(help.ContentTitles().value(0), QString("How to Use Help"));
    QString all;
    for (const QUrl& page : help.Pages()) all += help.Text(page);
    // Each window feature must appear as a bold name; ">F1<" finds F1 as the whole text of an
    // element.
    for (const char* subject : {"<b>Contents</b>", "<b>Index</b>", "<b>Search</b>", "<b>Back</b>",
                                "<b>Forward</b>", "<b>Print</b>", ">F1<", "link"}) {
      QVERIFY2(all.contains(subject), subject);
    }
  }
}

void HelpTest::windowOpensAtContentsAndGoesBackAndForward() {
  QTemporaryDir records;
  // The collection goes into a temporary folder, so each run starts with no recorded state and
  // leaves nothing behind.
  HelpViewer viewer(QString(TAVRO_DIR_1) + "/TAVRO.HLP", records.filePath("records.qhc"));
  QVERIFY(viewer.Loaded());
  viewer.ShowContentsPage();
  QCOMPARE(viewer.windowTitle(), QString("How to Play TAVRO"));
  QCOMPARE(viewer.CurrentTopic().fileName(), QString("contents.html"));
  // Nothing has been visited yet, so Back is off.
  QVERIFY(!viewer.BackAction()->isEnabled());

  // A link of the page, as a click follows it.
  const QUrl keys = viewer.CurrentTopic().resolved(QUrl("keys.html"));
  // setSource is what a clicked link does, so the history and the title follow just as they would
  // for a click.
  viewer.Browser()->setSource(keys);
  QCOMPARE(viewer.windowTitle(), QString("How to Play TAVRO - Keys at a Glance"));
  QVERIFY(viewer.BackAction()->isEnabled());
  viewer.BackAction()->trigger();
  QCOMPARE(viewer.CurrentTopic().fileName(), QString("contents.html"));
  QVERIFY(viewer.ForwardAction()->isEnabled());
  QCOMPARE(viewer.windowTitle(), QString("How to Play TAVRO"));
  viewer.ForwardAction()->trigger();
  QCOMPARE(viewer.CurrentTopic(), keys);

  // The contents tab lists the topics and shows the one clicked.
  auto* contents = viewer.HelpEngine()->contentWidget();
  QHelpContentModel* model = viewer.HelpEngine()->contentModel();
  // Waits only if the contents model has no rows yet; the wait itself is asserted, so a model that
  // never fills fails here instead of indexing nothing.
  if (model->rowCount() == 0) QVERIFY(QSignalSpy(model, &QHelpContentModel::contentsCreated).wait(5000));
  const QModelIndex top = model->index(0, 0);
  QVERIFY(model->rowCount(top) > 10);
  // Emitting activated stands in for a click on the first topic under the top entry.
  emit contents->activated(model->index(0, 0, top));
  QCOMPARE(viewer.CurrentTopic().fileName(), QString("goal.html"));

  // A second opening comes back to the contents page.
  viewer.ShowContentsPage();
  QCOMPARE(viewer.CurrentTopic().fileName(), QString("contents.html"));
}

void HelpTest::indexAndSearchFindBombs() {
  for (const ProgramDir& dir : ProgramDirs()) {
    QTemporaryDir records;
    HelpViewer viewer(dir.path + "/TAVRO.HLP", records.filePath("records.qhc"));
    QVERIFY(viewer.Loaded());
    std::set<QString> bombTopics;
    for (const QHelpLink& link : viewer.HelpEngine()->documentsForKeyword("bomb")) bombTopics.insert(link.title);
    // The keyword index must return exactly the two bomb topics; a set makes their order and any
    // duplicates irrelevant.
    QCOMPARE(bombTopics, (std::set<QString>{"The Row Bomb", "The Scatter Bomb"}));

    QVERIFY(SearchHits(viewer, "bomb") >= 2);
    QStringList titles;
    for (const QHelpSearchResult& hit : viewer.HelpEngine()->searchEngine()->searchResults(0, 50)) titles << hit.title();
    QVERIFY(titles.contains("The Scatter Bomb"));
    QVERIFY(titles.contains("The Row Bomb"));
    // Starting a search switches the viewer to its third tab, index 2.
    QCOMPARE(viewer.Tabs()->currentIndex(), 2);
    // A word found in no page gives 0, not the -1 of a search that never finished.
    QCOMPARE(SearchHits(viewer, "xylophonics"), 0);
  }
}

void HelpTest::printsTheTopicOnShow() {
  QTemporaryDir records;
  HelpViewer viewer(QString(TAVRO_DIR_1) + "/TAVRO.HLP", records.filePath("records.qhc"));
  // lava.html is resolved against the contents page so that it stays inside the same help file.
  viewer.ShowTopic(viewer.ContentsPage().resolved(QUrl("lava.html")));
  QPrinter printer(QPrinter::HighResolution);
  // PDF output writes to a file and needs no printer, so the check can read back what Print
  // produced.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(records.filePath("topic.pdf"));
  viewer.Print(printer);
  QFile pdf(records.filePath("topic.pdf"));
  QVERIFY(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  QVERIFY(bytes.startsWith("%PDF"));
  QVERIFY(bytes.size() > 2000);  // the page's text and the lava pictures
}

void HelpTest::missingHelpFileSaysSo() {
  QTemporaryDir records;
  // The help file is looked for in a fresh temporary folder, where it cannot exist.
  HelpViewer viewer(records.filePath("TAVRO.HLP"), records.filePath("records.qhc"));
  QVERIFY(!viewer.Loaded());
  viewer.ShowContentsPage();
  // The window still opens to tell the player, with the message in its browser and its tabs
  // disabled.
  QVERIFY(viewer.isVisible());
  QVERIFY(viewer.Browser()->toPlainText().contains("TAVRO.HLP is missing"));
  QVERIFY(!viewer.Tabs()->isEnabled());
}

void HelpTest::helpFileThatIsNoRegularFileSaysSoAtOnce() {
  // A FIFO where the help file should be: nothing ever writes to it.
  QTemporaryDir programDir;
  const QByteArray fifo = QFile::encodeName(programDir.filePath("tavro.hlp"));
  // Makes a named pipe where the help file should be; with no writer, a blocking open for reading
  // waits indefinitely.
  QVERIFY(::mkfifo(fifo.constData(), 0600) == 0);
  std::atomic<bool> opened{false}, stuck{false};
  std::thread watchdog([&] {
    // Polls up to 100 × 50 ms, that is five seconds, for OpenAtContents to return.
    for (int i = 0; i < 100 && !opened; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (opened) return;
    stuck = true;
    // Lets a reader waiting for a writer go on, so the test fails instead of hanging.
    const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
    // Allows another ten seconds (200 × 50 ms) after releasing the reader; if the main thread has
    // still not returned, _Exit ends the process without running destructors or joining this
    // thread.
    for (int i = 0; i < 200 && !opened; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!opened) {
      std::fputs("FAIL: F1 froze on a FIFO named like the help file\n", stderr);
      std::_Exit(1);
    }
  });

  QString records;
  {
    // Scoped so that the desk and its windows are destroyed before the last check.
    HelpDesk desk(programDir.path().toStdString(), nullptr);
    QVERIFY2(desk.RecordsFolder().isEmpty(), "the help engine's folder is made only when help is opened");
    // Set right after the call returns, so the watchdog stops waiting.
    desk.OpenAtContents("TAVRO.HLP");
    opened = true;
    watchdog.join();
    QVERIFY2(!stuck, "the help window waited on the FIFO");
    HelpViewer* viewer = desk.Viewer("TAVRO.HLP");
    QVERIFY(viewer && viewer->isVisible() && !viewer->Loaded());
    QVERIFY(viewer->Browser()->toPlainText().contains("cannot be read"));
    // Kept past the desk's lifetime to check that the folder is deleted along with it.
    records = desk.RecordsFolder();
    QVERIFY(QFileInfo(records).isDir());
  }
  QVERIFY2(!QFileInfo::exists(records), "the help engine's folder goes with the help windows");
}

void HelpTest::f1AndTheHelpMenuWhileAGameRuns() {
  Program program(ProgramDirs()[1]);
  MainForm& form = program.app.Window();
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  // Marks a game as running without playing one, so the help is opened while a game is active.
  Arrange(program.app.engine).session().GameInProgress = 1;
  program.app.engine.StartPlayTimers();
  form.Render();

  QTest::keyClick(&form, Qt::Key_F1);
  HelpViewer* play = program.app.HelpWindows().Viewer("TAVRO.HLP");
  QVERIFY(play && play->isVisible());
  // The title carries the second volume's own caption.
  QCOMPARE(play->windowTitle(), QString("How to Play TAVRO: Vol. II"));
  QVERIFY(form.GameTimer().isActive());  // the game goes on behind the help

  form.Action(MenuItem::UsingHelp)->trigger();
  HelpViewer* guide = program.app.HelpWindows().Viewer("Winhelp.hlp");
  QVERIFY(guide && guide->isVisible());
  QCOMPARE(guide->windowTitle(), QString("How to Use Help"));
  QVERIFY(form.GameTimer().isActive());
  QVERIFY(form.PointsTimer().isActive());

  // F1 now brings the guide back, at its contents page, until How to Play is chosen.
  guide->ShowTopic(guide->ContentsPage().resolved(QUrl("printing.html")));
  guide->hide();
  // F1 goes to the active window, so the main window has to be active again before the key is
  // pressed.
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QTest::keyClick(&form, Qt::Key_F1);
  QVERIFY(guide->isVisible());
  QCOMPARE(guide->CurrentTopic().fileName(), QString("contents.html"));

  play->hide();
  form.Action(MenuItem::HowToPlay)->trigger();
  QVERIFY(play->isVisible());
  // Choosing How to Play makes TAVRO.HLP the help desk's current file again.
  QCOMPARE(program.app.Help().CurrentFile(), std::string("TAVRO.HLP"));
}

QTEST_MAIN(HelpTest)
#include "HelpTest.moc"
