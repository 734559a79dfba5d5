#pragma once
// What the exchange windows share: a named list, a framed folder browser, the export
// windows' layout, and the message of a failure with what went wrong beneath it.

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QListWidget>
#include <QString>
#include <QVBoxLayout>
#include <string>

#include "core/data/state.hpp"
#include "ui/league/controls.hpp"
#include "ui/league/folder_browser.hpp"

namespace tolvane::ui {

inline QListWidget* ExchangeList(QWidget* parent, const QString& name, const QString& accessibleName) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setAccessibleName(accessibleName);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  return list;
}

// A folder browser in a frame captioned `caption`, added to `layout`.
inline FolderBrowser* FramedBrowser(QWidget* parent, QBoxLayout* layout, const QString& caption) {
  auto* frame = new QGroupBox(caption, parent);
  frame->setAccessibleName(CaptionWithoutKeys(caption));
  auto* inner = new QVBoxLayout(frame);
  auto* browser = new FolderBrowser("Drive1", "Dir1", frame);
  browser->setMinimumWidth(320);
  inner->addWidget(browser);
  layout->addWidget(frame, 1);
  return browser;
}

// The export windows' controls: the list of what can be marked with its two marking
// buttons on the left; the destination folder, a note and the two commands on the right.
// Each window names its controls and captions.
struct ExportControlNames {
  QString listLabel;      // the caption above the list (Label1)
  QString listName;       // the list's accessible name
  int listWidth = 0;
  QString allName, noneName, beginName, cancelName;  // the four buttons' control names
  QString beginCaption;
  QString folderCaption;
  QString note;           // Label2
};

struct ExportControls {
  QListWidget* list = nullptr;
  QPushButton* all = nullptr;
  QPushButton* none = nullptr;
  FolderBrowser* browser = nullptr;
  QPushButton* begin = nullptr;
  QPushButton* cancel = nullptr;
};

inline ExportControls BuildExportControls(QWidget* window, const ExportControlNames& names) {
  ExportControls c;
  auto* layout = new QHBoxLayout(window);
  auto* left = new QVBoxLayout;
  left->addWidget(LeagueLabel(window, "Label1", names.listLabel));
  c.list = ExchangeList(window, "List1", names.listName);
  c.list->setMinimumSize(names.listWidth, 260);
  left->addWidget(c.list, 1);
  auto* marks = new QHBoxLayout;
  c.all = LeagueButton(window, names.allName, "Export &All");
  c.none = LeagueButton(window, names.noneName, "Export &None");
  marks->addWidget(c.all);
  marks->addWidget(c.none);
  left->addLayout(marks);
  layout->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  c.browser = FramedBrowser(window, right, names.folderCaption);
  QLabel* note = LeagueLabel(window, "Label2", names.note);
  note->setWordWrap(true);
  right->addWidget(note);
  auto* buttons = new QHBoxLayout;
  c.begin = LeagueButton(window, names.beginName, names.beginCaption);
  c.cancel = LeagueButton(window, names.cancelName, "&Cancel");
  buttons->addWidget(c.begin);
  buttons->addWidget(c.cancel);
  right->addLayout(buttons);
  layout->addLayout(right, 1);
  return c;
}

inline void TellFailure(League& state, const std::string& text, const std::string& detail) {
  state.messages->MessageBox(detail.empty() ? text : text + "\n" + detail, text, MessageIcon::Exclamation);
}

}  // namespace tolvane::ui
