// The halted games a game can be resumed from: listed, picked, deleted and cleared.

#include <gtest/gtest.h>

#include <memory>

#include "core/data/files.hpp"
#include "core/data/state.hpp"
#include "core/gamescreen/resume_choices.hpp"
#include "support/temp_folder.hpp"

namespace tolvane {
namespace {

// Runs the list, pick, delete and clear calls on a temporary league folder of six small files,
// four of which count as halted games. The message object answers a yes-or-no question with its
// answer flag and hands the text to its base, whose shown list the tests read back. The folder is
// filled anew for each test, so a deletion in one is not seen in another.
struct AnsweringMessages : SilentMessages {
  bool answer = true;
  bool AskYesNo(const std::string& text, const std::string& title, bool) override {
    SilentMessages::AskYesNo(text, title, answer);
    return answer;
  }
};

class ResumeChoicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state = std::make_unique<ProgramState>();
    state->setup.LeagueFolder = dir.path();
    state->messages = &messages;
    for (const char* name : {"RIV @ LAK.HAL", "Previous Play.HAL", "Quarter 2.hal", "old.HAL.bak", "SKED", "A.VID"})
      WriteWholeFile(dir.path() / name, std::string_view("x"));
  }
  std::vector<std::string> Listed() const { return ListHaltedGames(dir.path()); }

  test::TempFolder dir;
  std::unique_ptr<ProgramState> state;
  AnsweringMessages messages;
};

TEST_F(ResumeChoicesTest, ListsAndPicksHaltedGamesOnly) {
  // The order is by character code, capitals before small letters, which puts old.HAL.bak last. It
  // is listed although it ends in .bak, and Quarter 2.hal although its ending is in small letters.
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Previous Play.HAL", "Quarter 2.hal", "RIV @ LAK.HAL", "old.HAL.bak"}));
  state->box.GameFileName = "";
  EXPECT_FALSE(PickHaltedGame(*state, state->setup.LeagueFolder, "SKED"));
  // The file meant here does exist under its plain name, but a name with a folder step in it is
  // refused, and a refusal leaves GameFileName as it was.
  EXPECT_FALSE(PickHaltedGame(*state, state->setup.LeagueFolder, "../RIV @ LAK.HAL"));
  EXPECT_EQ(state->box.GameFileName, "");
  EXPECT_TRUE(PickHaltedGame(*state, state->setup.LeagueFolder, "RIV @ LAK.HAL"));
  EXPECT_EQ(state->box.GameFileName, "RIV @ LAK.HAL");
}

TEST_F(ResumeChoicesTest, DeletesOneAfterAskingAndNothingWithoutAChoice) {
  EXPECT_FALSE(DeleteHaltedGame(*state, ""));
  EXPECT_TRUE(messages.shown.empty());

  messages.answer = false;
  EXPECT_FALSE(DeleteHaltedGame(*state, "Quarter 2.hal"));
  EXPECT_EQ(messages.shown.back().text, "Delete Quarter 2.hal");
  EXPECT_EQ(messages.shown.back().title, "Delete Quarter 2.hal");
  EXPECT_EQ(Listed().size(), 4u);

  messages.answer = true;
  EXPECT_TRUE(DeleteHaltedGame(*state, "Quarter 2.hal"));
  // The answer is still yes here, so the refusal comes from the name: SKED is no halted game.
  EXPECT_FALSE(DeleteHaltedGame(*state, "SKED"));
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Previous Play.HAL", "RIV @ LAK.HAL", "old.HAL.bak"}));
}

TEST_F(ResumeChoicesTest, ClearsEveryHaltedGameUnlessAnsweredNo) {
  messages.answer = false;
  EXPECT_EQ(ClearHaltedGames(*state), 0);
  EXPECT_EQ(messages.shown.back().text, "Clear All Saved Games?");
  EXPECT_EQ(Listed().size(), 4u);
  messages.answer = true;
  EXPECT_EQ(ClearHaltedGames(*state), 4);
  EXPECT_TRUE(Listed().empty());
  EXPECT_TRUE(fs::exists(dir.path() / "SKED"));
  EXPECT_TRUE(fs::exists(dir.path() / "A.VID"));
}

}  // namespace
}  // namespace tolvane
