/*
 * Edits the team held in one slot of a game: its names, type, ratings, coach contact, park,
 * colours and pictures. Edit sets the game, slot, team and mode, then Form_Activate loads a
 * TeamEditorForm and ShowForm spreads it over the controls; ShownForm gathers it again for
 * SAVECommand_Click. Colours and pictures take another path: their handlers write straight into
 * the slot's TeamMiscRecord, ahead of Save. Constant tables tie control names to record fields,
 * and the controls are found again by those names.
 */
#include "ui/teams/team_editor_window.hpp"

#include <QCloseEvent>
#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <exception>

#include "core/data/text.hpp"
#include "ui/common/clickable_label.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/media.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/stored_colour.hpp"
#include "ui/league/controls.hpp"

namespace tolvane::ui {

namespace {

using EditorColour = TeamEditorWindow::TeamColour;

constexpr const char* kEditorCaption = "Modify Team";

// The boxes of the window: control, caption, longest text.
struct EditorBox {
  // Becomes the box's object name, by which Text() finds it, and with "Label" added the name of
  // its caption. Two boxes of one name would make Text() return the same box for both.
  const char* name;
  const char* caption;
  int length;
  std::string TeamEditorForm::*value;
};
// One row is enough for a box: BoxFrame builds it, ShowForm fills it and ShownForm reads it back,
// all by looping over the table. The row order is the order on screen.
constexpr EditorBox kTeamBoxes[] = {
    {"CITY", "City", 15, &TeamEditorForm::City},
    {"NICKNAME", "Nickname", 15, &TeamEditorForm::Nickname},
    {"ABBREVIATION", "Abbreviation", 3, &TeamEditorForm::Abbreviation},
    {"YEARTEXT", "Base Year", 4, &TeamEditorForm::BaseYear},
};
// The contact boxes keep as much as their fields do.
constexpr EditorBox kCoachBoxes[] = {
    {"CoachText", "Name", 20, &TeamEditorForm::CoachName},
    {"AddressText", "Address", 30, &TeamEditorForm::Address},
    {"CityAddressText", "City", 20, &TeamEditorForm::ContactCity},
    {"StateText", "State", 2, &TeamEditorForm::State},
    {"ZipText", "Zip", 5, &TeamEditorForm::Zip},
    {"PhoneText", "Phone", 12, &TeamEditorForm::Phone},
    {"EmailText", "Email", 30, &TeamEditorForm::Email},
};

// A radio button of the team type; the kind travels with the button as a property, so the order of
// the rows need not match the values of TeamType.
struct KindOption {
  const char* name;
  const char* caption;
  TeamType kind;
};
constexpr KindOption kKindOptions[] = {
    {"Option1", "Pro", TeamType::Pro}, {"Option2", "Draft", TeamType::Draft}, {"Option3", "College", TeamType::College}};

// Links a colour to its button and to the record field that PickColour writes and ShowColours
// paints.
struct ColourControl {
  EditorColour colour;
  const char* button;
  const char* caption;
  const char* accessible;
  Long TeamMiscRecord::*field;
};
constexpr ColourControl kColourControls[] = {
    {EditorColour::HomeFore, "HomeForeCommand", "Foreground", "Home foreground colour", &TeamMiscRecord::HomeForeColor},
    {EditorColour::HomeBack, "HomeBackCommand", "Background", "Home background colour", &TeamMiscRecord::HomeBackColor},
    {EditorColour::RoadFore, "RoadForeCommand", "Foreground", "Road foreground colour", &TeamMiscRecord::RoadForeColor},
    {EditorColour::RoadBack, "RoadBackCommand", "Background", "Road background colour", &TeamMiscRecord::RoadBackColor},
};

// A picture frame: its tab, frame caption, list, preview and buttons.
struct PictureControls {
  TeamPicture picture;
  const char* tab;
  const char* frame;
  const char* list;
  const char* preview;
  const char* use;
  const char* remove;  // nullptr: the logo has no delete
};
// The order here is the order of the tabs. Form_Activate loops over the same table to refill the
// previews, so a picture added here is both built and shown.
constexpr PictureControls kPictureControls[] = {
    {TeamPicture::Logo, "Logo", "Team Logo", "LOGOFILE", "LOGOImage", "UseLogoCommand", nullptr},
    {TeamPicture::LeftEndZone, "Left End", "Horizontal Field - Left End Zone", "EndZoneFile1", "EndZoneImage1",
     "UseEndZone1", "DeleteEndZone1"},
    {TeamPicture::RightEndZone, "Right End", "Horizontal Field - Right End Zone", "EndZoneFile2",
     "EndZoneImage2", "UseEndZone2", "DeleteEndZone2"},
    {TeamPicture::DryField, "Dry", "Horizontal Field - Dry Field", "FieldFile1", "FieldImage1", "UseField1",
     "DeleteField1"},
    {TeamPicture::RainField, "Rain", "Horizontal Field - Rain Field", "FieldFile2", "FieldImage2", "UseField2",
     "DeleteField2"},
    {TeamPicture::SnowField, "Snow", "Horizontal Field - Snow Field", "FieldFile3", "FieldImage3", "UseField3",
     "DeleteField3"},
    {TeamPicture::VerticalEndZone, "Vertical", "Vertical Field - End Zone", "VerticalEndZoneFile",
     "VerticalEndZoneImage", "UseVerticalEndZone", "DeleteVerticalEndZone"},
};

// File names as the file system spells them.
QStringList FileEntries(const std::vector<std::string>& names) {
  // The names are decoded as UTF-8 here, unlike team texts, which go through FromFileText.
  QStringList list;
  for (const std::string& n : names) list << QString::fromStdString(n);
  return list;
}

// Gives -1 when nothing is selected; callers test for it or store it as "no park".
int SelectedRow(const QListView* view) {
  const QModelIndexList rows = view->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.front().row();
}

// A frame of boxes, each with its caption before it.
template <std::size_t N>
QGroupBox* BoxFrame(QWidget* parent, const char* title, const char* name, const EditorBox (&boxes)[N],
                    const QString& accessiblePrefix) {
  auto* frame = new QGroupBox(title, parent);
  frame->setObjectName(name);
  auto* grid = new QGridLayout(frame);
  int row = 0;
  // The row number moves on only with the second widget, so a caption and its box share a line.
  for (const EditorBox& b : boxes) {
    grid->addWidget(LeagueLabel(frame, QString("%1Label").arg(b.name), b.caption), row, 0);
    grid->addWidget(LeagueText(frame, b.name, accessiblePrefix + b.caption, b.length), row++, 1);
  }
  return frame;
}

// A colour missing from the table falls back to the first entry, the home foreground.
const ColourControl& ControlOf(EditorColour colour) {
  for (const ColourControl& c : kColourControls)
    if (c.colour == colour) return c;
  return kColourControls[0];
}

}  // namespace

TeamEditorWindow::TeamEditorWindow(League& league, MessageService& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      league_(league),
      messages_(messages) {
  PrepareLeagueDialog(*this, "MODIFYTEAMMENU", kEditorCaption);
  setFont(ArialFont(8.25));
  // Both models must exist before the frames are built, because the Build methods hand them to
  // their list views.
  pictureModel_ = new QStringListModel(this);
  parkModel_ = new QStringListModel(this);

  auto* layout = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  columns->addWidget(BuildTeamFrames());
  columns->addWidget(BuildCoachFrames());
  columns->addWidget(BuildPictureFrames(), 1);
  layout->addLayout(columns, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  QPushButton* save = LeagueButton(this, "SAVECommand", "&Save");
  QPushButton* cancel = LeagueButton(this, "Command1", "&Cancel");
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(save, &QPushButton::clicked, this, &TeamEditorWindow::SAVECommand_Click);
  connect(cancel, &QPushButton::clicked, this, &TeamEditorWindow::Command1_Click);
}

QWidget* TeamEditorWindow::BuildTeamFrames() {
  auto* column = new QWidget(this);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(BoxFrame(column, "Team", "TeamFrame", kTeamBoxes, ""));

  auto* kind = new QGroupBox("Team Type", column);
  kind->setObjectName("TypeFrame");
  auto* kindGrid = new QGridLayout(kind);
  kinds_ = new QButtonGroup(kind);
  int row = 0;
  for (const KindOption& o : kKindOptions) {
    auto* option = new QRadioButton(o.caption, kind);
    option->setObjectName(o.name);
    option->setAccessibleName(QString("Team type %1").arg(o.caption));
    // ShowForm compares this number with the form's kind, and ShownForm casts it back to TeamType.
    option->setProperty("kind", static_cast<int>(o.kind));
    kinds_->addButton(option);
    kindGrid->addWidget(option, row++, 0, 1, 2);
  }
  // Captures the row counter by reference, so each bar lands on the next free line: the three type
  // options take rows 0 to 2, the bars rows 3 and 4.
  auto bar = [&](const char* name, const char* labelName, const QString& accessible, int lo, int hi, const char* word) {
    auto* b = new QScrollBar(Qt::Horizontal, kind);
    b->setObjectName(name);
    b->setAccessibleName(accessible);
    b->setRange(lo, hi);
    b->setPageStep(1);
    QLabel* label = LeagueLabel(kind, labelName, QString(word));
    label->setMinimumWidth(QFontMetrics(font()).horizontalAdvance(QString(word) + "10 "));
    // The label is the connection's context, so the link ends with it. The word is kept as a bare
    // pointer, which holds because the callers pass string literals.
    connect(b, &QScrollBar::valueChanged, label, [label, word](int v) { label->setText(QString(word) + QString::number(v)); });
    kindGrid->addWidget(label, row, 0);
    kindGrid->addWidget(b, row++, 1);
  };
  // A scroll bar clamps its value to its range, so ShownForm reads a penalty rating of 1 to 5 and
  // a schedule strength of 1 to 10.
  bar("PENALTYSCROLL", "PENALTYLABEL", "Penalty rating", 1, 5, "Pen:");
  bar("SKEDSCROLL", "SKEDLABEL", "Schedule strength", 1, 10, "Sked:");
  kindGrid->setColumnStretch(1, 1);
  layout->addWidget(kind);

  auto* colours = new QGroupBox("Team Colors", column);
  colours->setObjectName("ColorFrame");
  auto* colourGrid = new QGridLayout(colours);
  homeColours_ = LeagueLabel(colours, "HomeColorsLabel", "Home Colors");
  roadColours_ = LeagueLabel(colours, "RoadColorsLabel", "Road Colors");
  for (QLabel* caption : {homeColours_, roadColours_}) {
    caption->setAutoFillBackground(true);
    caption->setAlignment(Qt::AlignCenter);
    caption->setFont(ArialFont(9.75, true));
  }
  colourGrid->addWidget(homeColours_, 0, 0, 1, 2);
  colourGrid->addWidget(roadColours_, 0, 2, 1, 2);
  const int swatchSide = QFontMetrics(font()).height();
  for (const ColourControl& c : kColourControls) {
    const int i = static_cast<int>(c.colour);
    const int col = i < 2 ? 0 : 2;
    const int line = 1 + i % 2;
    QPushButton* button = LeagueButton(colours, c.button, c.caption);
    button->setAccessibleName(c.accessible);
    QLabel* swatch = PlainLabel("", colours);
    // "HomeForeCommand" becomes "HomeForeSwatch", so button and swatch keep distinct names.
    swatch->setObjectName(QString(c.button).replace("Command", "Swatch"));
    swatch->setAccessibleName(c.accessible);
    swatch->setAutoFillBackground(true);
    swatch->setFrameShape(QFrame::Box);
    swatch->setFixedSize(swatchSide, swatchSide);
    swatches_[static_cast<std::size_t>(i)] = swatch;
    colourGrid->addWidget(button, line, col);
    colourGrid->addWidget(swatch, line, col + 1);
    const EditorColour colour = c.colour;
    connect(button, &QPushButton::clicked, this, [this, colour] { PickColour(colour); });
  }
  layout->addWidget(colours);
  layout->addStretch(1);
  return column;
}

QWidget* TeamEditorWindow::BuildCoachFrames() {
  auto* column = new QWidget(this);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  // The prefix keeps the accessible names apart: the contact's city reads "Coach City", the team's
  // own just "City".
  QGroupBox* coach = BoxFrame(column, "Internet Coach", "CoachFrame", kCoachBoxes, "Coach ");
  // The lookup result is used unchecked, which holds because BoxFrame has just made a line edit
  // for each row of this same table.
  for (const EditorBox& b : kCoachBoxes)
    coach->findChild<QLineEdit*>(b.name)->setMinimumWidth(QFontMetrics(font()).horizontalAdvance(QString(18, 'x')));
  layout->addWidget(coach);

  auto* park = new QGroupBox("Home Park", column);
  park->setObjectName("ParkFrame");
  auto* parkLayout = new QVBoxLayout(park);
  parks_ = LeagueListView(park, "PARKLIST", "Home Park", parkModel_);
  parks_->setMinimumWidth(QFontMetrics(font()).averageCharWidth() * 34);
  parkLayout->addWidget(parks_);
  layout->addWidget(park, 1);
  return column;
}

QWidget* TeamEditorWindow::BuildPictureFrames() {
  auto* tabs = new QTabWidget(this);
  tabs->setObjectName("PictureTabs");
  tabs->setAccessibleName("Team pictures");
  // Every page's tab in sight: the window is as wide as the tabs need.
  tabs->setUsesScrollButtons(false);
  const QFontMetrics metrics(font());
  // All the tabs share pictureModel_, so one refill updates every list, while each view keeps its
  // own selection. Row numbers therefore mean the same file on every tab.
  for (const PictureControls& c : kPictureControls) {
    auto* page = new QWidget(tabs);
    auto* pageLayout = new QVBoxLayout(page);
    auto* frame = new QGroupBox(c.frame, page);
    frame->setObjectName(QString(c.list) + "Frame");
    auto* grid = new QGridLayout(frame);
    QListView* list = LeagueListView(frame, c.list, QString("%1 files").arg(c.frame), pictureModel_);
    list->setMinimumWidth(metrics.averageCharWidth() * 20);
    QLabel* preview = nullptr;
    // Only the logo's preview answers a click; the others are plain labels and need their "Use
    // Field" button.
    if (c.picture == TeamPicture::Logo) {
      auto* logo = new ClickableLabel("", frame);
      connect(logo, &ClickableLabel::clicked, this, &TeamEditorWindow::LOGOImage_Click);
      preview = logo;
    } else {
      preview = new QLabel(frame);
    }
    preview->setTextFormat(Qt::PlainText);
    preview->setObjectName(c.preview);
    preview->setAccessibleName(QString("%1 picture").arg(c.frame));
    preview->setAlignment(Qt::AlignCenter);
    preview->setFrameShape(QFrame::StyledPanel);
    preview->setMinimumSize(metrics.averageCharWidth() * 20, metrics.lineSpacing() * 8);
    grid->addWidget(list, 0, 0, 3, 1);
    grid->addWidget(preview, 0, 1);
    QPushButton* use = LeagueButton(frame, c.use, IsFieldPicture(c.picture) ? "Use Field" : "Use Logo");
    use->setAccessibleName(QString("Use for %1").arg(c.frame));
    grid->addWidget(use, 1, 1);
    const TeamPicture picture = c.picture;
    connect(use, &QPushButton::clicked, this, [this, picture] { UsePicture_Click(picture); });
    if (c.remove != nullptr) {
      QPushButton* remove = LeagueButton(frame, c.remove, "Delete");
      remove->setAccessibleName(QString("Delete %1").arg(c.frame));
      grid->addWidget(remove, 2, 1);
      connect(remove, &QPushButton::clicked, this, [this, picture] { DeletePicture_Click(picture); });
    }
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(0, 1);
    // A file is shown as soon as it is chosen, by the mouse or the keys.
    connect(list, &QListView::clicked, this, [this, picture](const QModelIndex& i) { PictureList_Click(picture, i.row()); });
    // A mouse click on a new row fires both signals and shows the same file twice. The clicked
    // signal is still needed for a row that is already current, where currentChanged stays silent.
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, picture](const QModelIndex& i) {
              if (i.isValid()) PictureList_Click(picture, i.row());
            });
    pageLayout->addWidget(frame);
    tabs->addTab(page, c.tab);
    // ShowPicture and the button handlers reach a tab's list and preview through this entry.
    pictures_[c.picture] = {list, preview};
  }
  return tabs;
}

// ---- showing ---------------------------------------------------------------------------

void TeamEditorWindow::Edit(Game& game, int slot, int team, TeamEditorMode mode) {
  // The game is kept by pointer and not owned, so it must outlive the editing. It is set before
  // Form_Activate, which does nothing without it.
  game_ = &game;
  slot_ = slot;
  team_ = team;
  mode_ = mode;
  saved_ = false;
  Form_Activate();
  open();
}

// Gives a reference into the game itself, so assigning through it changes the slot at once. It
// dereferences game_ unchecked; callers test the pointer first.
TeamMiscRecord& TeamEditorWindow::Misc() const { return game_->teamSlots.TeamMiscs[slot_]; }

void TeamEditorWindow::Form_Activate() {
  if (game_ == nullptr) return;
  // pictureFiles_ and the model are filled together and in the same order: a list row is used
  // directly as an index into the vector.
  pictureFiles_ = TeamPictureFiles(league_.setup.LogoFolder);
  pictureModel_->setStringList(FileEntries(pictureFiles_));
  // Without this, a click on the logo could give this team the file last shown for the previous
  // one.
  lastPictureFile_.clear();
  const TeamEditorForm form = OpenTeamEditor(league_, *game_, slot_, mode_);
  // The parks go in before ShowForm, which checks the form's park index against the number of rows
  // and would select none in an empty list.
  parkModel_->setStringList(FromFileTexts(ParkEntries(league_)));
  ShowForm(form);
  for (const PictureControls& c : kPictureControls) {
    // In any mode but Edit the previews start blank, as ShowPicture gets an empty list.
    const bool shown = mode_ == TeamEditorMode::Edit;
    ShowPicture(c.picture, shown ? StoredPicturePreviews(league_, Misc(), c.picture) : std::vector<std::filesystem::path>{});
  }
  ShowColours();
}

void TeamEditorWindow::ShowForm(const TeamEditorForm& f) {
  for (const EditorBox& b : kTeamBoxes) Text(b.name)->setText(FromFileText(f.*b.value));
  for (const EditorBox& b : kCoachBoxes) Text(b.name)->setText(FromFileText(f.*b.value));
  // Checking the matching button unchecks the others, since the group is exclusive. Unchecking the
  // checked one directly has no effect, so a kind that matches no button leaves the earlier
  // choice.
  for (QAbstractButton* option : kinds_->buttons())
    option->setChecked(option->property("kind").toInt() == static_cast<int>(f.Kind));
  Bar("PENALTYSCROLL")->setValue(f.PenaltyRating);
  Bar("SKEDSCROLL")->setValue(f.ScheduleStrength);
  // The labels follow the bars' changes; a bar already at its value changes nothing.
  Label("PENALTYLABEL")->setText(QString("Pen:%1").arg(f.PenaltyRating));
  Label("SKEDLABEL")->setText(QString("Sked:%1").arg(f.ScheduleStrength));
  // Cleared first so that an index outside the list leaves no park selected: with 12 parks, -1 or
  // 12 selects nothing and ShownForm then reports -1.
  parks_->selectionModel()->clearSelection();
  if (f.ParkIndex >= 0 && f.ParkIndex < parkModel_->rowCount()) {
    const QModelIndex park = parkModel_->index(f.ParkIndex);
    parks_->selectionModel()->setCurrentIndex(park, QItemSelectionModel::ClearAndSelect);
    parks_->scrollTo(park);
  }
}

// Tries the candidate files in order and keeps the first that loads; if none does, the null pixmap
// empties the preview.
void TeamEditorWindow::ShowPicture(TeamPicture picture, const std::vector<std::filesystem::path>& files) {
  QLabel* preview = pictures_.at(picture).preview;
  QPixmap shown;
  for (const std::filesystem::path& file : files) {
    shown = LoadPictureFile(file, kTeamPictureMinimum);
    if (!shown.isNull()) break;
  }
  // Scales to the fixed minimum size and not the current one, so a large picture does not stretch
  // the layout. A 400 by 100 picture in a 200 by 160 box becomes 200 by 50.
  if (!shown.isNull()) shown = shown.scaled(preview->minimumSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  preview->setPixmap(shown);
}

void TeamEditorWindow::ShowColours() {
  const TeamMiscRecord& m = Misc();
  // The Window colour shows only because these labels were built with autoFillBackground on.
  auto paint = [](QLabel* label, Long fore, Long back) {
    QPalette p = label->palette();
    p.setColor(QPalette::Window, StoredColour(back));
    p.setColor(QPalette::WindowText, StoredColour(fore));
    label->setPalette(p);
  };
  paint(homeColours_, m.HomeForeColor, m.HomeBackColor);
  paint(roadColours_, m.RoadForeColor, m.RoadBackColor);
  for (const ColourControl& c : kColourControls) {
    const Long value = m.*c.field;
    // The same colour for text and background gives a plain square of that colour.
    paint(swatches_[static_cast<std::size_t>(c.colour)], value, value);
  }
}

// ---- commands ---------------------------------------------------------------------------

TeamEditorForm TeamEditorWindow::ShownForm() const {
  // The reverse of ShowForm; a field added to one has to be added to the other, except for the
  // table-driven boxes. With no type button checked, Kind keeps the form's default.
  TeamEditorForm f;
  for (const EditorBox& b : kTeamBoxes) f.*b.value = ToFileText(Text(b.name)->text());
  for (const EditorBox& b : kCoachBoxes) f.*b.value = ToFileText(Text(b.name)->text());
  if (const QAbstractButton* option = kinds_->checkedButton())
    f.Kind = static_cast<TeamType>(option->property("kind").toInt());
  f.PenaltyRating = Bar("PENALTYSCROLL")->value();
  f.ScheduleStrength = Bar("SKEDSCROLL")->value();
  f.ParkIndex = SelectedRow(parks_);
  return f;
}

void TeamEditorWindow::SAVECommand_Click() {
  if (game_ == nullptr) return;
  try {
    // A refusal leaves the window open with the entries intact, and so does an exception, after
    // its message.
    if (!SaveTeamEditor(league_, *game_, slot_, team_, mode_, ShownForm())) return;
  } catch (const std::exception& e) {
    messages_.Inform(FromFileText(std::string("The team could not be saved: ") + e.what()), kEditorCaption,
                     MessageIcon::Exclamation);
    return;
  }
  // Set before accept(), which emits finished, so that a listener already sees the result.
  saved_ = true;
  accept();
}

void TeamEditorWindow::Command1_Click() { reject(); }

// Cancel and Escape both end here. The flag is cleared before the base call, which emits finished.
void TeamEditorWindow::reject() {
  saved_ = false;
  QDialog::reject();
}

// The close box saves, unlike Cancel. A successful save hides the window through accept(), so a
// window still visible afterwards means the save was refused or failed, and the close is ignored
// to keep the entries. A window already hidden just closes, without a save.
void TeamEditorWindow::closeEvent(QCloseEvent* e) {
  if (!isVisible()) {
    e->accept();
    return;
  }
  SAVECommand_Click();
  if (isVisible())
    e->ignore();
  else
    e->accept();
}

// Only previews the file and remembers it; the record changes when a use button or the logo is
// clicked.
void TeamEditorWindow::PictureList_Click(TeamPicture picture, int row) {
  if (row < 0 || row >= static_cast<int>(pictureFiles_.size())) return;
  lastPictureFile_ = pictureFiles_[static_cast<std::size_t>(row)];
  ShowPicture(picture, {PicturePreviewFile(league_.setup.LogoFolder, lastPictureFile_)});
}

void TeamEditorWindow::UsePicture_Click(TeamPicture picture) {
  if (team_ <= 0 || game_ == nullptr) return;
  // Takes the row selected on this picture's own tab, not the file last previewed, which may come
  // from another tab.
  const int row = SelectedRow(pictures_.at(picture).list);
  if (row < 0 || row >= static_cast<int>(pictureFiles_.size())) {
    const QString refusal = HighlightRefusal(picture);
    messages_.Inform(refusal, refusal);
    return;
  }
  UsePicture(Misc(), picture, pictureFiles_[static_cast<std::size_t>(row)]);
}

// Empties the preview and the record's entry; DeletePicture is given the record alone, not the
// picture folder.
void TeamEditorWindow::DeletePicture_Click(TeamPicture picture) {
  if (game_ == nullptr) return;
  pictures_.at(picture).preview->setPixmap(QPixmap());
  DeletePicture(Misc(), picture);
}

// Uses the file previewed last, whichever tab it was chosen on.
void TeamEditorWindow::LOGOImage_Click() {
  if (game_ != nullptr) UsePicture(Misc(), TeamPicture::Logo, lastPictureFile_);
}

void TeamEditorWindow::PickColour(TeamColour colour) {
  if (game_ == nullptr) return;
  const ColourControl& c = ControlOf(colour);
  // Created on the heap because open() returns while the dialog is still up; WA_DeleteOnClose
  // frees it afterwards.
  auto* dialog = new QColorDialog(StoredColour(Misc().*c.field), this);
  dialog->setObjectName("ColorDialog");
  dialog->setAccessibleName(c.accessible);
  dialog->setWindowTitle(c.accessible);
  dialog->setOption(QColorDialog::DontUseNativeDialog);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // The field pointer is captured by value and the record looked up again on choosing, so no
  // reference into the game is held while the dialog is open. Cancelling emits no colorSelected
  // and leaves the colour as it was.
  connect(dialog, &QColorDialog::colorSelected, this, [this, field = c.field](const QColor& chosen) {
    if (!chosen.isValid() || game_ == nullptr) return;
    Misc().*field = ColourToStore(chosen);
    ShowColours();
  });
  dialog->open();
}

// ---- controls ---------------------------------------------------------------------------

QLineEdit* TeamEditorWindow::Text(const QString& control) const { return findChild<QLineEdit*>(control); }
// These lookups search the whole window by type and object name and give null if nothing matches.
// ShowForm and ShownForm use the results unchecked, so renaming a control means changing its name
// in both places.
QPushButton* TeamEditorWindow::Button(const QString& control) const { return findChild<QPushButton*>(control); }
QScrollBar* TeamEditorWindow::Bar(const QString& control) const { return findChild<QScrollBar*>(control); }
QLabel* TeamEditorWindow::Label(const QString& control) const { return findChild<QLabel*>(control); }
// at() needs an entry for the picture, and BuildPictureFrames makes one for each row of
// kPictureControls.
QListView* TeamEditorWindow::PictureList(TeamPicture picture) const { return pictures_.at(picture).list; }
QLabel* TeamEditorWindow::Preview(TeamPicture picture) const { return pictures_.at(picture).preview; }
QLabel* TeamEditorWindow::Swatch(TeamColour colour) const { return swatches_[static_cast<std::size_t>(colour)]; }

}  // namespace tolvane::ui
