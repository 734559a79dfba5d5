// The window tests' program: runs the suite its first argument names (see gui_suite.hpp),
// as QTEST_MAIN would run it in a program of its own.
#include <QApplication>
#include <QtTest>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/program_module.hpp"
#include "support/gui_suite.hpp"

namespace tolvane::test {

namespace {

std::map<std::string, GuiSuiteFactory>& Suites() {
  static std::map<std::string, GuiSuiteFactory> suites;
  return suites;
}

// "…/tests/ui/test_game_window.cpp" -> "test_game_window".
std::string SuiteName(const std::string& file) {
  const std::size_t slash = file.find_last_of("/\\");
  std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.erase(dot);
  return name;
}

}  // namespace

bool RegisterGuiSuite(const char* file, GuiSuiteFactory make) {
  const std::string name = SuiteName(file);
  if (!Suites().emplace(name, make).second) {
    std::fprintf(stderr, "Two window test files are named %s\n", name.c_str());
    std::_Exit(2);
  }
  return true;
}

}  // namespace tolvane::test

int main(int argc, char** argv) {
  const auto& suites = tolvane::test::Suites();
  const auto chosen = argc > 1 ? suites.find(argv[1]) : suites.end();
  if (chosen == suites.end()) {
    std::fprintf(stderr, "Usage: %s SUITE [QtTest options]; the suites are:\n", argc > 0 ? argv[0] : "gui_tests");
    for (const auto& [name, make] : suites) std::fprintf(stderr, "  %s\n", name.c_str());
    return 2;
  }
  // The suite's name is no argument of QtTest's.
  std::vector<char*> args(argv, argv + argc);
  args.erase(args.begin() + 1);
  int count = argc - 1;
  args.push_back(nullptr);
  // The program's modules lie beside the programs, not beside the tests.
  tolvane::SetProgramModuleFolder(TOLVANE_PROGRAMS_DIR);
  QApplication app(count, args.data());
  app.setAttribute(Qt::AA_Use96Dpi, true);
  std::unique_ptr<QObject> suite = chosen->second();
  return QTest::qExec(suite.get(), count, args.data());
}
