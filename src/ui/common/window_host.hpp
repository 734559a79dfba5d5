#pragma once
// Opens the program's windows by their form name. A window is made by the factory
// registered for its name; a name without a factory has no window yet, and the commands
// that open it stay disabled. A modal window returns to its caller only when it is hidden
// or closed; a modeless one is shown and the caller goes on.
//
// Most windows are made once and hidden between uses; a window whose instance is released
// when it closes starts afresh at its next opening.
//
// Tests register stand-in windows and install a modal script, which runs inside the modal
// window's event loop as soon as the window is up (usually to look at it and close it).

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QDialog;

namespace tolvane::ui {

// Runs `dialog` application-modal and returns its result once it is closed. This is the
// program's one nested event loop: the host's modal windows run in it, and so does a box
// whose caller cannot go on without the answer (a question asked from a menu command).
// A window that can take its answer later opens its dialog with open() instead.
int RunModalDialog(QDialog& dialog);

enum class Modality { Modal, Modeless };
enum class Lifetime { Kept, Released };

class WindowHost : public QObject {
  Q_OBJECT
 public:
  using Factory = std::function<QWidget*(QWidget* parent)>;
  using ModalScript = std::function<void(QWidget* window)>;
  struct OpenedWindow {
    QString form;
    Modality modality;
  };

  explicit WindowHost(QWidget* owner);
  ~WindowHost() override;

  void Register(const QString& form, Factory factory);
  bool Has(const QString& form) const { return factories_.contains(form); }

  // Shows the window of `form`; a modal one returns when it is hidden again. Returns the
  // window (already deleted for a released modal window: nullptr then), nullptr when the
  // form has no window.
  // A `parent` given makes the window its child window first (a dialog of a game belongs
  // to the game window).
  QWidget* Open(const QString& form, Modality modality, Lifetime lifetime = Lifetime::Kept,
                QWidget* parent = nullptr);
  // Shows the window of `form` over `parent` (which it is made a child window of), modal
  // to that window alone and without an event loop of its own: the caller goes on at once
  // and `closed` runs when the window is hidden, closed or deleted. The modal script runs
  // as for Open. Returns the window, or nullptr (and `closed` does not run) when the form
  // has no window.
  QWidget* OpenOver(const QString& form, QWidget* parent, std::function<void()> closed,
                    Lifetime lifetime = Lifetime::Kept);
  // The kept instance of a form, or nullptr.
  QWidget* Find(const QString& form) const;
  // The kept instance of a form, made (hidden) when there is none yet; nullptr when the
  // form has no window.
  QWidget* Load(const QString& form);
  // Whether a modal window opened through this host is up.
  bool ModalOpen() const { return modalDepth_ > 0; }

  void SetModalScript(ModalScript script) { modalScript_ = std::move(script); }
  const std::vector<OpenedWindow>& Openings() const { return openings_; }

 Q_SIGNALS:
  // Just before the window is shown.
  void WindowOpening(const QString& form, QWidget* window, tolvane::ui::Modality modality);

 private:
  QWidget* Make(const QString& form);
  void RunModal(QWidget* window);

  QPointer<QWidget> owner_;
  QHash<QString, Factory> factories_;
  QHash<QString, QPointer<QWidget>> kept_;
  ModalScript modalScript_;
  std::vector<OpenedWindow> openings_;
  int modalDepth_ = 0;
};

}  // namespace tolvane::ui
