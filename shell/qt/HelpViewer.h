#pragma once
// The help window: one help file of the program's directory, shown with its
// contents, index and full-text search beside the topic, back and forward
// through the topics seen, and printing of the topic on show. Built on Qt's
// help engine; the pages are our own HTML, compiled into the file at build time.

#include <QMainWindow>
#include <QUrl>

class QAction;
class QHelpEngine;
struct QHelpLink;
class QLineEdit;
class QPrinter;
class QTabWidget;
class QTextBrowser;

namespace tavro {

class HelpViewer : public QMainWindow {
  Q_OBJECT

 public:
  // `collectionFile`: where the help engine keeps its own records and search
  // index; a private, writable place. A missing or damaged help file gives a
  // window that says so instead of topics.
  HelpViewer(const QString& helpFile, const QString& collectionFile, QWidget* parent = nullptr);

  bool Loaded() const { return loaded_; }
  // Shows the file's contents page and brings the window to the front.
  void ShowContentsPage();
  void ShowTopic(const QUrl& url);
  QUrl ContentsPage() const { return contentsPage_; }
  QUrl CurrentTopic() const;

  // Starts a full-text search as the Search tab does; while the word list is
  // still being built, the search runs as soon as it is ready.
  void Search(const QString& words);
  void Print(QPrinter& printer);

  QTextBrowser* Browser() const { return browser_; }
  QTabWidget* Tabs() const { return tabs_; }
  QHelpEngine* HelpEngine() const { return engine_; }
  QLineEdit* IndexFilter() const { return indexFilter_; }
  QAction* BackAction() const { return back_; }
  QAction* ForwardAction() const { return forward_; }

 signals:
  // F1 inside the help window: the guide to the help window is wanted.
  void HelpOnHelp();

 private:
  void BuildPanes();
  void BuildActions();
  void ShowTopics(const QList<QHelpLink>& topics, const QString& keyword);
  void PrintWithDialog();

  QHelpEngine* engine_ = nullptr;
  QTextBrowser* browser_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QLineEdit* indexFilter_ = nullptr;
  QAction* back_ = nullptr;
  QAction* forward_ = nullptr;
  QUrl contentsPage_;
  QString helpTitle_;
  bool loaded_ = false;
  bool indexing_ = false;
  QString waitingSearch_;
};

}  // namespace tavro
