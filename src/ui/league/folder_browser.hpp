#pragma once
// The drive list and folder list the league-folder windows share: the drive list holds the
// mounted volumes, and choosing one moves the folder list to its root; the folder list
// shows the folders of that volume and says which one is chosen.

#include <QComboBox>
#include <QFileSystemModel>
#include <QString>
#include <QTreeView>
#include <QWidget>

namespace tolvane::ui {

class FolderBrowser : public QWidget {
  Q_OBJECT
 public:
  // `driveName` and `folderName`: the control names of the two lists.
  FolderBrowser(const QString& driveName, const QString& folderName, QWidget* parent = nullptr);

  // The chosen folder, without a trailing separator (the root stays "/").
  QString Folder() const { return folder_; }
  // Moves both lists to `path`: its volume in the drive list, the folder selected. A path
  // that is not a folder moves them to the nearest folder above it.
  void SetFolder(const QString& path);

  QComboBox* DriveList() const { return drives_; }
  QTreeView* FolderList() const { return folders_; }

 Q_SIGNALS:
  // The chosen folder changed, by the user or through SetFolder.
  void FolderChanged(const QString& folder);
  // The drive chosen in the drive list cannot be read; the lists stay where they were.
  void DriveUnavailable(const QString& drive);

 private:
  void FillDrives();
  void DriveChosen(int index);
  void Choose(const QString& folder);

  QComboBox* drives_ = nullptr;
  QTreeView* folders_ = nullptr;
  QFileSystemModel* model_ = nullptr;
  QString folder_;
  int driveIndex_ = -1;  // the drive the folder list shows
  bool moving_ = false;
};

}  // namespace tolvane::ui
