/*
 * Opens the program's windows by form name, building them with registered factories. A kept window
 * is stored and used again, while a released one is built for each opening and deleted after it.
 * Open runs a modal window to its end before returning; OpenOver returns at once and reports the
 * end through a watcher attached to the window. Both record the opening and announce it before the
 * window is shown, and both count the modal depth.
 */
#include "ui/common/window_host.hpp"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <utility>

namespace tolvane::ui {

namespace {

// Ends a modal loop when its window is hidden or closed.
class HideWatcher : public QObject {
 public:
  HideWatcher(QWidget* window, QEventLoop& loop) : QObject(window), loop_(loop) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Hide || e->type() == QEvent::Close)
      QTimer::singleShot(0, &loop_, [loop = &loop_] { loop->quit(); });
    return QObject::eventFilter(watched, e);
  }

 private:
  QEventLoop& loop_;
};

// Runs `closed` once, when its window is hidden, closed or deleted.
class CloseWatcher : public QObject {
 public:
  CloseWatcher(QWidget* window, std::function<void()> closed) : QObject(window), closed_(std::move(closed)) {
    window->installEventFilter(this);
  }
  // Covers a window deleted before the delayed check below could run.
  ~CloseWatcher() override { Fire(); }
  void Fire() {
    if (!closed_) return;
    // Emptied before the call, so neither a nested event nor the destructor can run it a second
    // time.
    std::exchange(closed_, {})();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == parent() && (e->type() == QEvent::Hide || e->type() == QEvent::Close) && closed_) {
      // After the window's own handling of the event, and once only.
      QPointer<CloseWatcher> self = this;
      QTimer::singleShot(0, this, [self] {
        if (self != nullptr) {
          auto* window = static_cast<QWidget*>(self->parent());
          // A change of parent hides a window for a moment. If it is visible again by now, it has
          // not ended and the watcher stays.
          if (!window->isVisible()) {
            self->Fire();
            self->deleteLater();
          }
        }
      });
    }
    return QObject::eventFilter(watched, e);
  }

 private:
  std::function<void()> closed_;
};

}  // namespace

WindowHost::WindowHost(QWidget* owner) : QObject(owner), owner_(owner) {}

WindowHost::~WindowHost() {
  // Windows with a parent are deleted by that parent; only those without one are left to the host.
  for (auto& window : kept_)
    if (window != nullptr && window->parent() == nullptr) delete window.data();
}

void WindowHost::Register(const QString& form, Factory factory) { factories_.insert(form, std::move(factory)); }

QWidget* WindowHost::Find(const QString& form) const {
  auto it = kept_.find(form);
  // The stored pointer turns null when the window is deleted elsewhere, and Load then builds a new
  // one.
  return it == kept_.end() ? nullptr : it->data();
}

QWidget* WindowHost::Load(const QString& form) {
  if (!Has(form)) return nullptr;
  if (QWidget* window = Find(form)) return window;
  QWidget* window = Make(form);
  if (window != nullptr) {
    if (!window->isWindow()) window->setWindowFlag(Qt::Window, true);
    kept_.insert(form, window);
  }
  return window;
}

QWidget* WindowHost::Make(const QString& form) {
  // Callers must check Has first: without a factory this would call an empty function, which
  // throws.
  QWidget* window = factories_.value(form)(owner_);
  if (window != nullptr && window->objectName().isEmpty()) window->setObjectName(form);
  return window;
}

QWidget* WindowHost::Open(const QString& form, Modality modality, Lifetime lifetime, QWidget* parent) {
  if (!Has(form)) return nullptr;
  // A guarded pointer, because the window may be deleted while it is open.
  QPointer<QWidget> window = lifetime == Lifetime::Kept ? Load(form) : Make(form);
  if (window == nullptr) return nullptr;
  // Without a parent the window belongs to the owner again (a game window it served
  // before may be gone).
  if (parent == nullptr) parent = owner_;
  if (parent != nullptr && window->parentWidget() != parent) window->setParent(parent, window->windowFlags() | Qt::Window);
  // A window with a parent would otherwise be drawn inside it.
  if (!window->isWindow()) window->setWindowFlag(Qt::Window, true);
  openings_.push_back({form, modality});
  Q_EMIT WindowOpening(form, window, modality);
  if (modality == Modality::Modeless) {
    if (lifetime == Lifetime::Released) window->setAttribute(Qt::WA_DeleteOnClose, true);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
  }
  RunModal(window);
  // The caller gets null here, since the released window no longer exists.
  if (lifetime == Lifetime::Released && window != nullptr) {
    delete window.data();
    return nullptr;
  }
  return window;
}

QWidget* WindowHost::OpenOver(const QString& form, QWidget* parent, std::function<void()> closed,
                              Lifetime lifetime) {
  if (!Has(form)) return nullptr;
  QPointer<QWidget> window = lifetime == Lifetime::Kept ? Load(form) : Make(form);
  if (window == nullptr) return nullptr;
  // Noted before the owner replaces a missing parent, because the modality chosen below depends on
  // what the caller passed.
  const bool overParent = parent != nullptr;
  if (parent == nullptr) parent = owner_;
  if (parent != nullptr && window->parentWidget() != parent) {
    const bool shown = window->isVisible();
    window->setParent(parent, window->windowFlags() | Qt::Window);
    // setParent hides the window. Showing it again also keeps the watcher of an earlier opening
    // from taking this for a close.
    if (shown) window->show();
  }
  if (!window->isWindow()) window->setWindowFlag(Qt::Window, true);
  openings_.push_back({form, Modality::Modal});
  Q_EMIT WindowOpening(form, window, Modality::Modal);
  ++modalDepth_;
  QPointer<WindowHost> self = this;
  new CloseWatcher(window, [self, window, lifetime, closed = std::move(closed)] {
    // The depth falls when the window ends, not when OpenOver returns. The host may be gone by
    // then, hence the guarded pointer.
    if (self != nullptr) --self->modalDepth_;
    if (lifetime == Lifetime::Released && window != nullptr) window->deleteLater();
    if (closed) closed();
  });
  if (modalScript_) {
    ModalScript script = modalScript_;
    // Runs at a later turn of the event loop, after the window has been shown. The copy keeps the
    // script valid if another is set meanwhile.
    QTimer::singleShot(0, window, [window, script] {
      if (window != nullptr && window->isVisible()) script(window);
    });
  }
  window->setWindowModality(overParent ? Qt::WindowModal : Qt::ApplicationModal);
  if (auto* dialog = qobject_cast<QDialog*>(window)) {
    dialog->open();
  } else {
    window->show();
  }
  // Showing the window runs its own code, which may have deleted it.
  if (window != nullptr) {
    window->raise();
    window->activateWindow();
  }
  return window;
}

int RunModalDialog(QDialog& dialog) { return dialog.exec(); }

void WindowHost::RunModal(QWidget* window) {
  ++modalDepth_;
  QPointer<QWidget> guarded = window;
  if (modalScript_) {
    ModalScript script = modalScript_;
    QTimer::singleShot(0, window, [guarded, script] {
      if (guarded != nullptr && guarded->isVisible()) script(guarded);
    });
  }
  // A dialog brings its own event loop; other windows get the one below, ended by hiding, closing
  // or deletion.
  if (auto* dialog = qobject_cast<QDialog*>(window)) {
    RunModalDialog(*dialog);
  } else {
    QEventLoop loop;
    auto* watcher = new HideWatcher(window, loop);
    connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    window->raise();
    window->activateWindow();
    // A window that hid itself while being shown has nothing to wait for.
    if (window->isVisible()) loop.exec();
    // The watcher refers to the local loop, so it must go before the loop does. If the window is
    // gone, it took the watcher with it as its child.
    if (guarded != nullptr) delete watcher;
  }
  --modalDepth_;
}

}  // namespace tolvane::ui
