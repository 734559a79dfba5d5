#pragma once
// What the exchange windows share: a named list, a framed folder browser, and the message
// of a failure with what went wrong beneath it.

#include <QGroupBox>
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

inline void TellFailure(ProgramState& state, const std::string& text, const std::string& detail) {
  state.messages->MessageBox(detail.empty() ? text : text + "\n" + detail, text, MessageIcon::Exclamation);
}

}  // namespace tolvane::ui
