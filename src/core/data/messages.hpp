#pragma once
// How the engine reaches the user without knowing about windows: message boxes and
// yes/no questions. The desktop program supplies real dialogs; unattended runs, the
// command line and the tests use the silent implementation, which records what it was
// told and answers as a computer coach would.

#include <string>
#include <vector>

namespace tolvane {

enum class MessageIcon { None, Information, Exclamation, Critical, Question };

class Messages {
 public:
  virtual ~Messages() = default;
  virtual void MessageBox(const std::string& text, const std::string& title, MessageIcon icon) = 0;
  // True for "Yes".
  virtual bool AskYesNo(const std::string& text, const std::string& title, bool silentAnswer) = 0;
};

class SilentMessages : public Messages {
 public:
  struct Shown {
    std::string text;
    std::string title;
    MessageIcon icon;
  };
  void MessageBox(const std::string& text, const std::string& title, MessageIcon icon) override {
    shown.push_back({text, title, icon});
  }
  bool AskYesNo(const std::string& text, const std::string& title, bool silentAnswer) override {
    shown.push_back({text, title, MessageIcon::Question});
    return silentAnswer;
  }
  std::vector<Shown> shown;
};

}  // namespace tolvane
