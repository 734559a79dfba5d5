/*
 * Edits stadium records directly in the league's table. editedPark_ is the record's number,
 * counted from 1, and listOrder_ turns a list row into such a number. Changes in the fields go
 * into the record through Edited() as they are made, except while showing_ says that the form
 * itself is filling them. SaveChanges copies the fields once more, has the table checked and saves
 * it, while Cancel gets rid of the edits by loading the table again.
 */
#include "ui/game/park_form.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <exception>

#include "core/data/directory.hpp"
#include "core/data/text.hpp"
#include "core/game/game_setup.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/qt_text.hpp"

namespace tolvane::ui {

namespace {

constexpr const char* kParkFormTitle = "Park Form";
// The order of these names and captions must match the index k in Tendency and Temperature, since
// one loop counter picks the caption, the scroll bar and the record's field.
const char* const kTendencyNames[3] = {"WIND", "PRECIP", "ADVANTAGE"};
const char* const kTendencyCaptions[3] = {"Wind:", "Precip:", "Advantage:"};
const char* const kMonthNames[6] = {"AUG", "SEP", "OCT", "NOV", "DEC", "JAN"};
const char* const kMonthCaptions[6] = {"Aug:", "Sep:", "Oct:", "Nov:", "Dec:", "Jan:"};

// Returns a reference, so the same function serves for reading and for storing. Any k other than 0
// or 1 means the home advantage.
Byte& Tendency(ParkRecord& p, int k) { return k == 0 ? p.Wind : k == 1 ? p.Precipitation : p.HomeAdvantage; }
Byte& Temperature(ParkRecord& p, int k) {
  // Holds addresses of fields inside p, so the reference returned outlives this local array and
  // stays good as long as the record does. k must be 0 to 5.
  Byte* months[6] = {&p.AugTemp, &p.SepTemp, &p.OctTemp, &p.NovTemp, &p.DecTemp, &p.JanTemp};
  return *months[k];
}

QScrollBar* Bar(const QString& name, const QString& accessible, int maximum, QWidget* parent) {
  auto* bar = new QScrollBar(Qt::Horizontal, parent);
  bar->setObjectName(name);
  bar->setAccessibleName(accessible);
  bar->setRange(0, maximum);
  // A click beside the slider moves a temperature bar, which runs to 120, by 10, and a tendency
  // bar, which runs to 5, by 1.
  bar->setPageStep(maximum > 10 ? 10 : 1);
  bar->setMinimumWidth(160);
  return bar;
}

}  // namespace

ParkForm::ParkForm(ProgramState& state, MessageService& messages, QWidget* parent)
    : QDialog(parent), state_(state), messages_(messages) {
  setObjectName("PARKFORM");
  setWindowTitle(kParkFormTitle);
  setAccessibleName("Stadium editor");
  auto* layout = new QHBoxLayout(this);

  auto* available = new QGroupBox("Available Parks", this);
  auto* al = new QVBoxLayout(available);
  parks_ = new QListWidget(available);
  parks_->setObjectName("PARKLIST");
  parks_->setAccessibleName("Available parks");
  parks_->setMinimumWidth(260);
  // Row -1 arrives when the list is emptied, and rows set by the form itself come with showing_
  // on; neither may change the edited park.
  connect(parks_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!showing_ && row >= 0) SelectListEntry(row);
  });
  al->addWidget(parks_);
  layout->addWidget(available, 1);

  auto* edit = new QVBoxLayout;
  auto* fields = new QGridLayout;
  name_ = new QLineEdit(this);
  name_->setObjectName("STADIUMTEXT");
  name_->setAccessibleName("Stadium");
  name_->setMaxLength(20);
  city_ = new QLineEdit(this);
  city_->setObjectName("CITYTEXT");
  city_->setAccessibleName("Location");
  city_->setMaxLength(20);
  // editingFinished comes on Enter or when the field loses focus, not from setText, so no showing_
  // test is needed here. The list keeps the old name until DisplayParks next rebuilds it.
  connect(name_, &QLineEdit::editingFinished, this, [this] { Edited().StadiumName = Trim(ToFileText(name_->text())); });
  connect(city_, &QLineEdit::editingFinished, this, [this] { Edited().Location = Trim(ToFileText(city_->text())); });
  fields->addWidget(new QLabel("Stadium", this), 0, 0);
  fields->addWidget(name_, 0, 1);
  fields->addWidget(new QLabel("Location", this), 1, 0);
  fields->addWidget(city_, 1, 1);
  surface_ = new QListWidget(this);
  surface_->setObjectName("SurfaceList");
  surface_->setAccessibleName("Surface");
  surface_->addItems({"Dome", "Turf", "Grass"});
  surface_->setMaximumHeight(64);
  connect(surface_, &QListWidget::currentRowChanged, this, [this](int row) {
    // The record counts surfaces from 1, so choosing Turf, row 1, stores 2.
    if (!showing_ && row >= 0) Edited().Surface = static_cast<Byte>(row + 1);
  });
  fields->addWidget(new QLabel("Surface", this), 2, 0, Qt::AlignTop);
  fields->addWidget(surface_, 2, 1);
  for (int k = 0; k < 3; ++k) {
    tendencyLabels_[k] = new QLabel(this);
    tendencyLabels_[k]->setObjectName(QString(kTendencyNames[k]) + "LABEL");
    // Drops the colon for the accessible name: "Wind:" becomes "Wind".
    tendencies_[k] = Bar(QString(kTendencyNames[k]) + "SCROLL", QString(kTendencyCaptions[k]).chopped(1), 5, this);
    connect(tendencies_[k], &QScrollBar::valueChanged, this, [this, k](int v) {
      // While a record is being shown nothing is stored, and DisplayKeyPark writes the label
      // itself.
      if (showing_) return;
      Tendency(Edited(), k) = static_cast<Byte>(v);
      tendencyLabels_[k]->setText(QString("%1 %2").arg(kTendencyCaptions[k]).arg(v));
    });
    fields->addWidget(tendencyLabels_[k], 3 + k, 0);
    fields->addWidget(tendencies_[k], 3 + k, 1);
  }
  edit->addLayout(fields);

  auto* temps = new QGroupBox("Temperatures", this);
  auto* tl = new QGridLayout(temps);
  for (int k = 0; k < 6; ++k) {
    temperatureLabels_[k] = new QLabel(temps);
    temperatureLabels_[k]->setObjectName(QString(kMonthNames[k]) + "LABEL");
    temperatureLabels_[k]->setMinimumWidth(60);
    temperatures_[k] = Bar(QString(kMonthNames[k]) + "SCROLL", QString(kMonthCaptions[k]).chopped(1), 120, temps);
    connect(temperatures_[k], &QScrollBar::valueChanged, this, [this, k](int v) {
      temperatureLabels_[k]->setText(QString("%1 %2").arg(kMonthCaptions[k]).arg(v));
      // The label above follows every move of the bar, but the record takes the value only when
      // the user moved it.
      if (!showing_) Temperature(Edited(), k) = static_cast<Byte>(v);
    });
    tl->addWidget(temperatureLabels_[k], k, 0);
    tl->addWidget(temperatures_[k], k, 1);
  }
  edit->addWidget(temps);

  auto* buttons = new QHBoxLayout;
  auto* add = new QPushButton("&Add New Stadium", this);
  add->setObjectName("Command3");
  add->setAccessibleName("Add New Stadium");
  auto* save = new QPushButton("&Save  Changes", this);
  save->setObjectName("Command1");
  save->setAccessibleName("Save Changes");
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("Command2");
  cancel->setAccessibleName("Cancel");
  for (QPushButton* b : {add, save, cancel}) {
    // Otherwise pressing Enter in a text field could also press one of these buttons.
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  connect(add, &QPushButton::clicked, this, &ParkForm::AddNewStadium);
  connect(save, &QPushButton::clicked, this, &ParkForm::SaveChanges);
  connect(cancel, &QPushButton::clicked, this, &ParkForm::Cancel);
  edit->addLayout(buttons);
  edit->addStretch(1);
  layout->addLayout(edit, 1);
  resize(680, 480);

  editedPark_ = 1;
  DisplayParks();
}

// A number outside the table is set back to 1 before use, which changes editedPark_ for the later
// calls too. The table must hold at least one record; DisplayKeyPark tests for that before it
// calls this.
ParkRecord& ParkForm::Edited() {
  if (editedPark_ < 1 || editedPark_ > state_.league.Stadiums.size()) editedPark_ = 1;
  return state_.league.Stadiums[editedPark_];
}

void ParkForm::DisplayParks() {
  listOrder_ = StadiumListOrder(state_.league);
  // Emptying the list can change its current row, and the flag keeps that from being taken as a
  // choice of park.
  showing_ = true;
  parks_->clear();
  for (int park : listOrder_) {
    const ParkRecord& p = state_.league.Stadiums[park];
    parks_->addItem(FromFileText(TrimRight(p.StadiumName) + " " + TrimRight(p.Location)));
  }
  showing_ = false;
  if (editedPark_ < 1) editedPark_ = 1;
  DisplayKeyPark();
}

void ParkForm::DisplayKeyPark() {
  // With an empty table there is no record to show, so the fields stay as they are.
  if (state_.league.Stadiums.size() < 1) return;
  ParkRecord& p = Edited();
  showing_ = true;
  // A surface outside 1 to 3 leaves the list with no row marked, and showing_ keeps that from
  // altering the record.
  surface_->setCurrentRow(p.Surface >= 1 && p.Surface <= 3 ? p.Surface - 1 : -1);
  name_->setText(FromFileText(TrimRight(p.StadiumName)));
  city_->setText(FromFileText(TrimRight(p.Location)));
  for (int k = 0; k < 3; ++k) {
    tendencies_[k]->setValue(Tendency(p, k));
    // Set here directly because setValue sends no signal when the value stays the same: a new bar
    // stands at 0, so a stored 0 would leave its label blank.
    tendencyLabels_[k]->setText(QString("%1 %2").arg(kTendencyCaptions[k]).arg(Tendency(p, k)));
  }
  for (int k = 0; k < 6; ++k) {
    temperatures_[k]->setValue(Temperature(p, k));
    temperatureLabels_[k]->setText(QString("%1 %2").arg(kMonthCaptions[k]).arg(Temperature(p, k)));
  }
  showing_ = false;
}

void ParkForm::SelectListEntry(int index) {
  if (index < 0 || index >= static_cast<int>(listOrder_.size())) return;
  // With listOrder_ holding 1, 4, 2, a click on row 1 edits park 4.
  editedPark_ = listOrder_[index];
  DisplayKeyPark();
}

void ParkForm::AddNewStadium() {
  const StadiumAdded added = AddStadium(state_.league);
  // Number 0 means the stadium was refused. editedPark_ has not been touched yet, so the park
  // being edited stays on the form.
  if (added.number == 0) {
    messages_.Inform(FromFileText(added.refusal), kParkFormTitle, MessageIcon::Exclamation);
    return;
  }
  editedPark_ = added.number;
  DisplayParks();
  // The rebuilt list may place the new park anywhere, so its row is looked up by number, starting
  // from the end.
  for (int i = static_cast<int>(listOrder_.size()) - 1; i >= 1; --i)
    if (listOrder_[i] == editedPark_) {
      // DisplayParks has already filled the fields for this park, so marking its row need not load
      // them again.
      showing_ = true;
      parks_->setCurrentRow(i);
      showing_ = false;
      break;
    }
}

void ParkForm::SaveChanges() {
  if (editedPark_ < 1) editedPark_ = 1;
  ParkRecord& p = Edited();
  // Taken from the fields again, as a text may have changed without editingFinished having come.
  // The surface needs no copy here, since its list stores each choice at once.
  p.StadiumName = ToFileText(name_->text());
  p.Location = ToFileText(city_->text());
  for (int k = 0; k < 3; ++k) Tendency(p, k) = static_cast<Byte>(tendencies_[k]->value());
  for (int k = 0; k < 6; ++k) Temperature(p, k) = static_cast<Byte>(temperatures_[k]->value());
  // Checked after the copy, so that it judges the values now on the form. On a refusal the window
  // stays open with the edits still in the table.
  if (const auto refusal = StadiumSaveRefusal(state_.league)) {
    messages_.Inform(FromFileText(*refusal), kParkFormTitle, MessageIcon::Exclamation);
    return;
  }
  try {
    SaveParks(state_);
  } catch (const std::exception& e) {
    messages_.Inform("The stadiums cannot be saved:\n" + QString::fromLocal8Bit(e.what()), kParkFormTitle,
                     MessageIcon::Exclamation);
    // Returns before LoadParks, which would replace the edits that could not be saved; the user
    // can try again.
    return;
  }
  LoadParks(state_);
  hide();
}

// Hiding alone would leave the edits in the league's table, where they were put as they were made,
// so the table is loaded again first. Escape comes here too, through reject.
void ParkForm::Cancel() {
  LoadParks(state_);
  hide();
}

}  // namespace tolvane::ui
