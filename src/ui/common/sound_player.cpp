#include "ui/common/sound_player.hpp"

#include "ui/common/game_thread.hpp"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <system_error>
#include <utility>

#include "core/data/files.hpp"

namespace tolvane::ui {

namespace fs = std::filesystem;

SoundPlayer::SoundPlayer(fs::path programFolder) : folder_(std::move(programFolder)) {}

bool SoundPlayer::AudioAvailable() const {
  if (!audio_) audio_ = !QMediaDevices::audioOutputs().isEmpty();
  return *audio_;
}

SoundPlayer::~SoundPlayer() = default;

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
  const QString key = QString::fromStdString(file.string());
  std::unique_ptr<QSoundEffect>& effect = effects_[key];
  if (!effect) {
    effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(key));
  }
  if (playing_ != nullptr && playing_ != effect.get()) playing_->stop();
  effect->stop();
  effect->play();
  playing_ = effect.get();
  ++started_;
}

}  // namespace tolvane::ui
