#pragma once
// Message boxes and questions of the engine, shown as Qt dialogs.

#include <QWidget>

#include "core/data/messages.hpp"

namespace tolvane::ui {

class QtMessages : public Messages {
 public:
  explicit QtMessages(QWidget* parent = nullptr) : parent_(parent) {}
  void setParent(QWidget* parent) { parent_ = parent; }
  void MessageBox(const std::string& text, const std::string& title, MessageIcon icon) override;
  bool AskYesNo(const std::string& text, const std::string& title, bool silentAnswer) override;

 private:
  QWidget* parent_;
};

}  // namespace tolvane::ui
