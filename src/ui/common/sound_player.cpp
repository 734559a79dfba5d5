#include "ui/common/sound_player.hpp"

#include "ui/common/game_thread.hpp"

#include <system_error>
#include <utility>

#include "core/data/files.hpp"
#include "platform/program_module.hpp"
#include "platform/sound/sound_output.hpp"

namespace tolvane::ui {

namespace fs = std::filesystem;

SoundPlayer::SoundPlayer(fs::path programFolder, std::function<void(const std::string&)> tellProblem)
    : folder_(std::move(programFolder)), tellProblem_(std::move(tellProblem)) {}

SoundPlayer::~SoundPlayer() = default;

SoundOutput* SoundPlayer::Output() const {
  if (output_) return *output_;
  const ModuleService<SoundOutput> module = OpenModuleService<SoundOutput>(kSoundModule, kSoundModuleEntry);
  if (module.service == nullptr) {
    output_ = nullptr;
    if (tellProblem_) tellProblem_("The sounds cannot be played: " + module.problem + ".");
    return nullptr;
  }
  output_ = module.service->AudioAvailable() ? module.service : nullptr;
  return *output_;
}

bool SoundPlayer::AudioAvailable() const { return Output() != nullptr; }

void SoundPlayer::PlaySoundFile(const std::string& name) {
  // From a game's thread the sound starts on the window thread, in the order asked.
  if (GameThread* game = GameThread::Here()) {
    game->OnWindow([this, &name] { PlaySoundFile(name); });
    return;
  }
  // Only a bare name of the program folder is played, found without regard to case.
  const bool bare = !name.empty() && fs::path(name).filename() == fs::path(name);
  const fs::path file = bare ? FindFile(folder_, name) : fs::path();
  std::error_code ec;
  if (!bare || !fs::is_regular_file(file, ec) || !AudioAvailable()) {
    ++skipped_;
    return;
  }
  Output()->Play(file);
  ++started_;
}

}  // namespace tolvane::ui
