/*
 * Keeps a drive list, a folder tree and one chosen folder in step. User choices arrive through
 * DriveChosen or the tree's selection, program choices through SetFolder, and all of them end in
 * Choose, which stores the folder and announces it. While the code itself moves the tree, moving_
 * silences the selection handler, so a move is announced once, at its end.
 */
#include "ui/league/folder_browser.hpp"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QStorageInfo>
#include <QVBoxLayout>
#include <algorithm>

namespace tolvane::ui {

namespace {

QString CleanFolder(const QString& path) { return QDir::cleanPath(QDir::fromNativeSeparators(path)); }

// The root of the mounted volume holding `path`.
QString VolumeOf(const QString& path) {
  const QStorageInfo volume(path);
  return volume.isValid() ? CleanFolder(volume.rootPath()) : QStringLiteral("/");
}

}  // namespace

FolderBrowser::FolderBrowser(const QString& driveName, const QString& folderName, QWidget* parent)
    : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  drives_ = new QComboBox(this);
  drives_->setObjectName(driveName);
  drives_->setAccessibleName("Drive");
  layout->addWidget(drives_);

  model_ = new QFileSystemModel(this);
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  model_->setRootPath(QStringLiteral("/"));
  folders_ = new QTreeView(this);
  folders_->setObjectName(folderName);
  folders_->setAccessibleName("Folder");
  folders_->setModel(model_);
  for (int column = 1; column < model_->columnCount(); ++column) folders_->hideColumn(column);
  folders_->header()->hide();
  folders_->setMinimumHeight(160);
  layout->addWidget(folders_, 1);

  FillDrives();
  // activated fires for user choices but not for setCurrentIndex, so SetFolder can move the drive
  // list without running DriveChosen.
  connect(drives_, &QComboBox::activated, this, &FolderBrowser::DriveChosen);
  connect(folders_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (!moving_ && current.isValid()) Choose(model_->filePath(current));
          });
}

void FolderBrowser::FillDrives() {
  QStringList roots;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    if (volume.isValid() && volume.isReady()) roots << CleanFolder(volume.rootPath());
  // The root is added in case the volume list lacks it, and duplicates are then dropped: "/mnt/b",
  // "/" and the added "/" become "/" and "/mnt/b".
  roots << QStringLiteral("/");
  roots.removeDuplicates();
  std::sort(roots.begin(), roots.end());
  drives_->clear();
  for (const QString& root : roots) drives_->addItem(root, root);
}

void FolderBrowser::DriveChosen(int index) {
  if (index < 0) return;
  const QString root = drives_->itemData(index).toString();
  const QFileInfo info(root);
  // A folder needs the execute permission to be entered, so being readable is not enough.
  if (!info.isDir() || !info.isReadable() || !info.isExecutable()) {
    // The drive list already shows the refused drive, so it is put back to the one the tree still
    // displays. The chosen folder is left alone.
    if (driveIndex_ >= 0 && driveIndex_ < drives_->count()) drives_->setCurrentIndex(driveIndex_);
    Q_EMIT DriveUnavailable(root);
    return;
  }
  driveIndex_ = index;
  moving_ = true;
  folders_->setRootIndex(model_->index(root));
  moving_ = false;
  Choose(root);
}

void FolderBrowser::SetFolder(const QString& path) {
  // An empty path starts from the home folder. A path that is no folder is shortened step by step:
  // if only "/a" exists, "/a/b/c" goes to "/a/b" and then to "/a".
  QString folder = CleanFolder(path.isEmpty() ? QDir::homePath() : path);
  while (!QFileInfo(folder).isDir() && folder != QStringLiteral("/")) folder = CleanFolder(QFileInfo(folder).path());
  const QString volume = VolumeOf(folder);
  int item = drives_->findData(volume);
  // A volume missing from the list, such as one mounted after the list was filled, is appended,
  // which leaves driveIndex_ and the other positions valid.
  if (item < 0) {
    drives_->addItem(volume, volume);
    item = drives_->count() - 1;
  }
  drives_->setCurrentIndex(item);
  driveIndex_ = item;
  moving_ = true;
  folders_->setRootIndex(model_->index(volume));
  const QModelIndex index = model_->index(folder);
  folders_->setCurrentIndex(index);
  folders_->scrollTo(index);
  moving_ = false;
  Choose(folder);
}

void FolderBrowser::Choose(const QString& folder) {
  // Stored before the signal, so a receiver that calls Folder() gets the new value. The signal is
  // sent even when the folder is the same.
  folder_ = CleanFolder(folder);
  Q_EMIT FolderChanged(folder_);
}

}  // namespace tolvane::ui
