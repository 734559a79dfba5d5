#pragma once
// Comparison of produced text with an expected file kept in tests/golden. Run the tests
// with TOLVANE_UPDATE_GOLDEN=1 to write the files from the output instead (then review
// the change like any other).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tolvane::test {

inline std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

inline void ExpectGolden(const std::string& name, const std::vector<std::string>& lines) {
  const std::filesystem::path file = std::filesystem::path(TOLVANE_GOLDEN_DIR) / name;
  const std::string actual = JoinLines(lines);
  if (const char* update = std::getenv("TOLVANE_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    std::ofstream(file, std::ios::binary) << actual;
    return;
  }
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in.good()) << "missing expected file " << file;
  std::stringstream expected;
  expected << in.rdbuf();
  EXPECT_EQ(expected.str(), actual) << "output differs from " << file;
}

}  // namespace tolvane::test
