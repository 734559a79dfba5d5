#pragma once
// The film library (form FBGAMEFILMS), which lists the league's game films to view or
// delete, and the film viewer (form FBFILM), which pages through one film play by play.

#include <QDialog>

#include "core/data/state.hpp"
#include "core/gamescreen/game_films.hpp"

class QLabel;
class QListWidget;
class QScrollBar;

namespace tolvane::ui {

class MessageService;
class WindowHost;

class FilmLibraryWindow : public QDialog {
  Q_OBJECT
 public:
  FilmLibraryWindow(const ProgramState& state, WindowHost& windows, MessageService& messages,
                    QWidget* parent = nullptr);

  void Refresh();
  void ViewFilm();
  void DeleteFilm();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QString Highlighted() const;

  const ProgramState& state_;
  WindowHost& windows_;
  MessageService& messages_;
  QListWidget* files_ = nullptr;
};

class FilmViewerWindow : public QDialog {
  Q_OBJECT
 public:
  explicit FilmViewerWindow(QWidget* parent = nullptr);

  // The film the next showing pages through.
  void SetFilm(Film film) { film_ = std::move(film); }
  const Film& CurrentFilm() const { return film_; }
  int CurrentPlay() const { return play_; }
  // Shows play `play`, kept within the film.
  void ShowPlay(int play);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  Film film_;
  int play_ = 1;
  QLabel* page_ = nullptr;
  QLabel* playLabel_ = nullptr;
  QScrollBar* scroll_ = nullptr;
};

}  // namespace tolvane::ui
