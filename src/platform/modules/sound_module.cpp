// The sound module: the speakers through QSoundEffect (plain WAV, no media plugins).
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QString>
#include <QUrl>
#include <map>
#include <memory>
#include <optional>

#include "platform/sound/sound_output.hpp"

namespace tolvane {

namespace {

class QtSoundOutput : public SoundOutput {
 public:
  bool AudioAvailable() override {
    if (!audio_) audio_ = !QMediaDevices::audioOutputs().isEmpty();
    return *audio_;
  }

  void Play(const std::filesystem::path& file) override {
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
  }

 private:
  std::optional<bool> audio_;
  std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
  QSoundEffect* playing_ = nullptr;
};

}  // namespace

}  // namespace tolvane

// One output for the program: the module stays open to the end, and so does the output.
extern "C" __attribute__((visibility("default"))) void* TolvaneSoundOutput() {
  static auto* output = new tolvane::QtSoundOutput();
  return static_cast<tolvane::SoundOutput*>(output);
}
