/*
 * Shows a DatabaseGrid in a table view and keeps the column widths fitted to it. Grid row 0 holds
 * the column titles and model row r is grid row r + 1, an offset that rowCount, data and
 * headerData share. A title click sorts the grid in place inside a model reset, and the reset
 * signal makes the view from MakeDatabaseGridView measure its columns again.
 */
#include "ui/reports/database_grid_model.hpp"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QHeaderView>

#include "ui/common/qt_text.hpp"
#include "ui/common/scaling.hpp"

namespace tolvane::ui {

void DatabaseGridModel::SetGrid(DatabaseGrid grid) {
  beginResetModel();
  grid_ = std::move(grid);
  endResetModel();
}

// Row 0 is blanked with the rest, so the column titles go empty too.
void DatabaseGridModel::ClearCells() {
  beginResetModel();
  for (auto& row : grid_.rows)
    for (auto& cell : row) cell.clear();
  endResetModel();
}

void DatabaseGridModel::SortByTitle(int column) {
  beginResetModel();
  // On this path lastSortColumn_ is neither read nor changed, so LastSortColumn() says nothing of
  // such a sort.
  if (sorter_) {
    sorter_(grid_, column);
  } else {
    SortDatabaseGrid(grid_, column, lastSortColumn_);
    RenumberDatabaseGrid(grid_);
  }
  endResetModel();
}

int DatabaseGridModel::ColumnTwips(int column) const {
  if (column >= 0 && column < static_cast<int>(twips_.size())) return twips_[column];
  return DatabaseColumnTwips(column);
}

int DatabaseGridModel::rowCount(const QModelIndex& parent) const {
  // A grid of 26 rows gives 25, the title row left out; an empty grid gives 0 and not -1.
  return parent.isValid() || grid_.RowCount() == 0 ? 0 : grid_.RowCount() - 1;
}

int DatabaseGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.ColumnCount(); }

QVariant DatabaseGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() + 1 >= grid_.RowCount()) return {};
  const auto& row = grid_.rows[index.row() + 1];
  // A grid row may hold fewer cells than the column asked for; the missing ones show empty.
  if (index.column() >= static_cast<int>(row.size())) return {};
  if (role == Qt::DisplayRole) return FromFileText(row[index.column()]);
  if (role == Qt::TextAlignmentRole && index.column() != 1)
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

QVariant DatabaseGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || grid_.RowCount() == 0) return {};
  if (section >= grid_.ColumnCount()) return {};
  return FromFileText(grid_.Cell(0, section));
}

QTableView* MakeDatabaseGridView(QWidget* parent, const QString& name, DatabaseGridModel* model) {
  auto* view = new QTableView(parent);
  view->setObjectName(name);
  view->setAccessibleName("Results");
  view->setModel(model);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->verticalHeader()->hide();
  view->verticalHeader()->setDefaultSectionSize(QFontMetrics(view->font()).height() + 4);
  view->horizontalHeader()->setSectionsClickable(true);
  view->horizontalHeader()->setHighlightSections(false);
  view->setWordWrap(false);
  // The corner selects every row, which a list of single choices has no use for.
  view->setCornerButtonEnabled(false);
  for (QAbstractButton* corner : view->findChildren<QAbstractButton*>())
    if (corner->accessibleName().isEmpty()) corner->setAccessibleName("Grid corner");
  QObject::connect(view->horizontalHeader(), &QHeaderView::sectionClicked, model, &DatabaseGridModel::SortByTitle);
  // Widths are set on a reset and not here: a model that already holds a grid needs another reset
  // or a call to SizeDatabaseGridColumns.
  QObject::connect(model, &QAbstractItemModel::modelReset, view, [view] { SizeDatabaseGridColumns(view); });
  return view;
}

void SizeDatabaseGridColumns(QTableView* view) {
  const auto* model = qobject_cast<const DatabaseGridModel*>(view->model());
  if (model == nullptr) return;
  const QFontMetrics header(view->horizontalHeader()->font());
  const QFontMetrics cells(view->font());
  for (int c = 0; c < model->columnCount(); ++c) {
    int width = TwipsToPixels(model->ColumnTwips(c));
    width = std::max(width, header.horizontalAdvance(model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()) + 12);
    // Column 1 gets room for 16 capital Ms, the others for five digits; the widest of the twips,
    // the title and this sample wins.
    width = std::max(width, cells.horizontalAdvance(c == 1 ? QString(20, 'M').left(16) : QStringLiteral("00000")) + 8);
    view->setColumnWidth(c, width);
  }
}

}  // namespace tolvane::ui
