#pragma once
// The website window (form FBCREATEWEBSITE, "Create League Website"): which pages beside
// the home page and the record book the league's website gets (box scores of the last
// games, the upcoming weeks, team pages, leaders, team comparison charts), and the build
// that writes them into the league folder's WEBSITE folder. It keeps its choices while it
// stays loaded.

#include <QCheckBox>
#include <QDialog>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>

#include "core/archive/website.hpp"
#include "core/data/state.hpp"

namespace tolvane::ui {

class WebsiteWindow : public QDialog {
  Q_OBJECT
 public:
  explicit WebsiteWindow(League& league, QWidget* parent = nullptr);

  // The choices as the controls hold them.
  WebsiteChoices Choices() const;
  // Writes the pages; "Website finished!" and the window hides, or the failure is told and
  // the window stays.
  void BuildWebsite();

  QListView* GameList() const { return gameList_; }
  QListView* SkedList() const { return skedList_; }
  QCheckBox* Check(const QString& control) const;
  QPushButton* Button(const QString& control) const;

 private:
  League& league_;
  QStringListModel* games_ = nullptr;
  QStringListModel* weeks_ = nullptr;
  QListView* gameList_ = nullptr;
  QListView* skedList_ = nullptr;
  QCheckBox* teamPages_ = nullptr;
  QCheckBox* leaders_ = nullptr;
  QCheckBox* teamCompare_ = nullptr;
  QPushButton* build_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace tolvane::ui
