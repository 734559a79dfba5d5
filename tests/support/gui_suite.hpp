#pragma once
// The window tests are one program. Each test file registers its test object under the
// file's name ("test_game_window"), and the program runs the suite its first argument
// names, with the rest of the command line given to QtTest as usual:
//   gui_tests test_game_window [QtTest options] [test functions]

#include <QObject>
#include <memory>

namespace tolvane::test {

using GuiSuiteFactory = std::unique_ptr<QObject> (*)();

// Registers the suite of the test file `file` (its __FILE__); true, for a static's value.
bool RegisterGuiSuite(const char* file, GuiSuiteFactory make);

}  // namespace tolvane::test

// In place of QTEST_MAIN: the test object, made after the application as QTEST_MAIN does.
#define TOLVANE_GUI_SUITE(TestObject)                                                       \
  namespace {                                                                               \
  const bool kGuiSuiteRegistered = ::tolvane::test::RegisterGuiSuite(                       \
      __FILE__, []() -> std::unique_ptr<QObject> { return std::make_unique<TestObject>(); }); \
  }
