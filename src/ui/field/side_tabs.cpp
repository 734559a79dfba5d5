/*
 * Builds and fills the tabs beside the field, one widget per team, and the grid of receivers and
 * their cover men. The constructors create all child widgets once and keep pointers to them;
 * Refresh then only replaces texts, colours and pictures from the computed panes and scoreboard.
 * The team header and the platoon ratings stand on both pages of a tab widget and are filled
 * together, so the copies agree. The play-by-play comes separately through SetPbpLines, and clicks
 * go out through the callbacks the owner sets.
 */
#include "ui/field/side_tabs.hpp"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/common/clickable_label.hpp"
#include "ui/common/media.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/field/field_colours.hpp"

namespace tolvane::ui {

namespace {

constexpr int kLineupRows = 11;
// The side of the logo's square in device-independent pixels; Refresh multiplies it by the
// screen's ratio.
constexpr int kLogoPixels = 44;

// A fixed pitch keeps text lined up in columns. The style hint lets Qt choose another monospaced
// font where this one is not installed, and sizes below 1, which Qt does not accept, become 1.
QFont Fixed(int points) {
  QFont font("Liberation Mono");
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  font.setPointSize(std::max(1, points));
  return font;
}

// Labels and frames take their colours from the Window roles, item views and text fields from Base
// and Text, so both pairs are set. Without the automatic fill a child widget would let its
// parent's background show through.
void Paint(QWidget* w, QColor fore, QColor back) {
  QPalette palette = w->palette();
  palette.setColor(QPalette::Window, back);
  palette.setColor(QPalette::Base, back);
  palette.setColor(QPalette::WindowText, fore);
  palette.setColor(QPalette::Text, fore);
  w->setPalette(palette);
  w->setAutoFillBackground(true);
}

QString Lines(const std::vector<std::string>& lines) {
  QStringList out;
  for (const std::string& line : lines) out << FromFileText(line);
  return out.join('\n');
}

// A statistics picture that gives up height to the grid above it: what does not fit
// scrolls.
QScrollArea* Scrolled(QLabel* picture) {
  // The parent is read before setWidget, which moves the picture into the scroll area and gives
  // the area ownership of it. The picture must already have its names, since the area's are made
  // from them: TeamStatPicture1 gives TeamStatPicture1Scroll.
  auto* area = new QScrollArea(picture->parentWidget());
  area->setObjectName(picture->objectName() + "Scroll");
  area->setAccessibleName(picture->accessibleName());
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setWidget(picture);
  return area;
}

}  // namespace

// The players on the field: 11 rows that share the grid's height, three columns (22, 64 and
// 15 hundredths of its width) or, for the special-team units, one.
class LineupGrid : public QTableWidget {
 public:
  LineupGrid(int slot, QWidget* parent) : QTableWidget(kLineupRows, 3, parent) {
    setObjectName(QString("LineupGrid%1").arg(slot));
    setAccessibleName(slot == 1 ? "Visitor players on the field" : "Home players on the field");
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);  // the rows share the height, however small
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);  // a narrow column still shows the rating's digits
    // Room for eleven lines of text: with a font 16 pixels high that is 11 * 20 = 220 pixels, plus
    // the frame above and below.
    setMinimumHeight(kLineupRows * (fontMetrics().height() + 4) + 2 * frameWidth());
  }

  // Rebuilds all cells for one pane. The column count is set before the loop, which runs over it,
  // and Fit follows because a change between one and three columns needs new widths.
  void Show(const display::SidePane& pane, QColor fore, QColor back) {
    clearContents();
    setColumnCount(pane.specialTeams ? 1 : 3);
    for (int row = 0; row < kLineupRows; ++row) {
      const std::size_t r = static_cast<std::size_t>(row);
      for (int column = 0; column < columnCount(); ++column) {
        // A line-up shorter than eleven leaves its remaining rows blank. With special teams only
        // the first text of each row is read.
        const std::string text = r < pane.lineup.size() ? pane.lineup[r][static_cast<std::size_t>(column)] : "";
        auto* item = new QTableWidgetItem(FromFileText(text));
        item->setFlags(Qt::ItemIsEnabled);
        if (column == 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The first row and column are the grid's fixed cells, in the team's colours.
        if (row == 0 || column == 0) {
          item->setBackground(back);
          item->setForeground(fore);
        }
        // The table takes ownership of the item.
        setItem(row, column, item);
      }
    }
    Fit();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    // The base class does its own layout first; Fit then sets the sizes from the viewport.
    QTableWidget::resizeEvent(event);
    Fit();
  }

 private:
  void Fit() {
    const int w = viewport()->width();
    if (columnCount() == 1) {
      setColumnWidth(0, w);
    } else {
      setColumnWidth(0, w * 22 / 100);
      setColumnWidth(1, w * 64 / 100);
      // The last column takes what rounding left over, so the three fill the width exactly: 203
      // pixels give 44, 129 and 30.
      setColumnWidth(2, w - w * 22 / 100 - w * 64 / 100);
    }
    // Whole pixels only: a height of 250 gives rows of 22 and leaves 8 pixels free at the bottom.
    // The floor of 1 keeps every row present in a very low grid.
    for (int row = 0; row < kLineupRows; ++row) setRowHeight(row, std::max(1, viewport()->height() / kLineupRows));
  }
};


// Any slot but 2 counts as 1, so slot_ - 1 is always 0 or 1 when Refresh uses it as an index.
SideTabWidget::SideTabWidget(int slot, QWidget* parent) : QTabWidget(parent), slot_(slot == 2 ? 2 : 1) {
  const QString side = slot_ == 1 ? "Visitor" : "Home";
  setObjectName(QString("LineupTab%1").arg(slot_));
  setAccessibleName(side + " side tab");

  auto* lineupPage = new QWidget(this);
  lineupPage->setObjectName(QString("LineupPage%1").arg(slot_));
  lineupPage->setAccessibleName(side + " line-up page");
  auto* lineupLayout = new QVBoxLayout(lineupPage);
  lineupLayout->setContentsMargins(2, 2, 2, 2);
  headers_[0] = BuildHeader(lineupPage, slot_);
  lineupLayout->addWidget(headers_[0].shape);
  lineup_ = new LineupGrid(slot_, lineupPage);
  // The grid and the scrolled statistics share the spare height 3 to 2; the header and the
  // ratings, without a stretch, keep to the height they need.
  lineupLayout->addWidget(lineup_, 3);
  ratings_[0] = TextPicture(lineupPage, QString("RatingPicture%1").arg(slot_), side + " platoon ratings");
  lineupLayout->addWidget(ratings_[0]);
  playerStats_ = TextPicture(lineupPage, QString("TeamStatPicture%1").arg(slot_), side + " players' game statistics");
  lineupLayout->addWidget(Scrolled(playerStats_), 2);
  // The caption stays empty until Refresh sets it from the pane.
  addTab(lineupPage, QString());

  auto* gamePage = new QWidget(this);
  gamePage->setObjectName(QString("GamePage%1").arg(slot_));
  gamePage->setAccessibleName(side + " game page");
  auto* gameLayout = new QVBoxLayout(gamePage);
  gameLayout->setContentsMargins(2, 2, 2, 2);
  // Adding 2 gives the copies their own object names: slot 1 has headers 1 and 3, slot 2 has 2 and
  // 4.
  headers_[1] = BuildHeader(gamePage, slot_ + 2);
  gameLayout->addWidget(headers_[1].shape);
  ratings_[1] = TextPicture(gamePage, QString("RatingPicture%1").arg(slot_ + 2), side + " platoon ratings, copy");
  gameLayout->addWidget(ratings_[1]);
  gameStats_ = TextPicture(gamePage, QString("GameStatsPicture%1").arg(slot_), "Both teams' game statistics");
  gameLayout->addWidget(Scrolled(gameStats_), 1);
  weather_ = PlainLabel(QString(), gamePage);
  weather_->setObjectName(QString("WeatherLabel%1").arg(slot_));
  weather_->setAccessibleName("Weather");
  gameLayout->addWidget(weather_);
  // The play-by-play of a play shown, with the arrows to the play before and after.
  auto* paging = new QHBoxLayout;
  paging->setContentsMargins(0, 0, 0, 0);
  auto* title = PlainLabel("Play-By-Play", gamePage);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  paging->addWidget(title, 1);
  const std::pair<const char*, int> arrows[] = {{"PbpPrevCommand", -1}, {"PbpNextCommand", 1}};
  for (const auto& [name, step] : arrows) {
    auto* arrow = new QPushButton(step < 0 ? "<" : ">", gamePage);
    arrow->setObjectName(QString("%1%2").arg(name).arg(slot_));
    arrow->setAccessibleName(step < 0 ? "Play before" : "Play after");
    arrow->setFocusPolicy(Qt::NoFocus);  // the keyboard stays with the call list
    // Both arrows are measured by the same character, so they come out equally wide.
    arrow->setFixedWidth(arrow->fontMetrics().horizontalAdvance("<") + 20);
    // The callback is looked up at the click, not now, so it may be set or replaced later; until
    // then a click does nothing.
    QObject::connect(arrow, &QPushButton::clicked, this, [this, step] {
      if (pbpPaging_) pbpPaging_(step);
    });
    paging->addWidget(arrow);
  }
  gameLayout->addLayout(paging);
  auto* picture = new ClickableLabel(QString(), gamePage);
  picture->setObjectName(QString("LineupPbpPicture%1").arg(slot_));
  picture->setAccessibleName(side + " play-by-play");
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture->setWordWrap(true);  // a long line goes on below, broken between words
  picture->setCursor(Qt::PointingHandCursor);
  // A click on the text itself sends step 0, which tells it apart from the arrows' -1 and 1.
  QObject::connect(picture, &ClickableLabel::clicked, this, [this] {
    if (pbpPaging_) pbpPaging_(0);
  });
  pbpPicture_ = picture;
  auto* pbpScroll = Scrolled(picture);
  pbpScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  gameLayout->addWidget(pbpScroll, 2);
  addTab(gamePage, "Game");
}

void SideTabWidget::SetPbpLines(const QStringList& lines) {
  pbpLines_ = lines;
  pbpPicture_->setText(lines.join('\n'));
  // The description repeats the text for screen readers, since the accessible name says only what
  // the picture is.
  pbpPicture_->setAccessibleDescription(pbpPicture_->text());
}

void SideTabWidget::SetPbpPaging(std::function<void(int step)> paging) { pbpPaging_ = std::move(paging); }

// Builds the team header for one page; member 3 or 4 marks the copy on the game page. The widgets
// belong to the page through their parents, and the returned struct only points to them, so the
// caller still has to put the shape into a layout.
SideTabWidget::TeamHeader SideTabWidget::BuildHeader(QWidget* page, int member) {
  TeamHeader h;
  const QString side = slot_ == 1 ? "Visitor" : "Home";
  const QString copy = member > 2 ? ", copy" : "";
  h.shape = new QFrame(page);
  h.shape->setObjectName(QString("TeamShape%1").arg(member));
  h.shape->setAccessibleName(side + " team colours" + copy);
  h.shape->setFrameStyle(QFrame::Box | QFrame::Plain);
  h.shape->setLineWidth(2);
  auto* row = new QHBoxLayout(h.shape);
  row->setContentsMargins(4, 2, 4, 2);
  h.logo = new QLabel(h.shape);
  h.logo->setObjectName(QString("SmallLogoImage%1").arg(member));
  h.logo->setAccessibleName(side + " team logo" + copy);
  h.logo->setFixedSize(kLogoPixels, kLogoPixels);
  h.logo->setAlignment(Qt::AlignCenter);
  row->addWidget(h.logo);
  h.name = PlainLabel(QString(), h.shape);
  h.name->setObjectName(QString("LineupTeamLabel%1").arg(member));
  h.name->setAccessibleName(side + " team and record" + copy);
  QFont bold = h.name->font();
  bold.setBold(true);
  bold.setPointSize(bold.pointSize() + 2);
  h.name->setFont(bold);
  row->addWidget(h.name, 1);
  return h;
}

// Sets the names at once, because Scrolled reads them when it wraps the label. Refresh later
// replaces the font of the statistics but not that of the ratings.
QLabel* SideTabWidget::TextPicture(QWidget* page, const QString& name, const QString& accessible) {
  QLabel* label = PlainLabel(QString(), page);
  label->setObjectName(name);
  label->setAccessibleName(accessible);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setFont(Fixed(10));
  return label;
}

// Fills both pages from one computed state. Header and grid use the pane's colours, the ratings
// the scoreboard's, so the two can differ.
void SideTabWidget::Refresh(const display::SidePanes& panes, const display::Scoreboard& board, int tabFontIndex) {
  const std::size_t i = static_cast<std::size_t>(slot_ - 1);
  const display::SidePane& pane = panes.panes[i];
  const auto [fore, back] = TeamColoursOf(pane.colours, slot_ == 1 ? kVisitorFallback : kHomeFallback);

  // The logo is loaded on the first call and then only when the board asks for it; a new logo
  // without reloadLogos is not picked up.
  if (board.reloadLogos || !logoRead_) {
    logo_ = LoadLogo(board.logos[i]);
    logoRead_ = true;
  }
  const qreal ratio = devicePixelRatioF();
  // Scaled from the stored picture each time, so quality is not lost from refresh to refresh. At a
  // ratio of 2 it is made to fit 88 real pixels, and setting the ratio on the result brings it
  // back to 44 on the layout's scale.
  QPixmap shown = logo_.scaled(QSize(kLogoPixels, kLogoPixels) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  shown.setDevicePixelRatio(ratio);
  for (TeamHeader& h : headers_) {
    Paint(h.shape, fore, back);
    Paint(h.name, fore, back);
    h.name->setText(FromFileText(pane.teamLabel));
    h.logo->setPixmap(shown);
  }
  setTabText(0, FromFileText(pane.tabCaption));

  lineup_->Show(pane, fore, back);

  // The platoon ratings in the team's colours: slot 1 its road, slot 2 its home colours.
  const auto [ratingFore, ratingBack] =
      TeamColoursOf(board.colours[i], slot_ == 1 ? kVisitorFallback : kHomeFallback);
  for (QLabel* rating : ratings_) {
    Paint(rating, ratingFore, ratingBack);
    rating->setText(Lines(board.ratings[i]));
  }

  // Index 0 gives 1 point and index 9 gives 10.
  const QFont statsFont = Fixed(tabFontIndex + 1);  // the list shows sizes from 1
  playerStats_->setFont(statsFont);
  playerStats_->setText(Lines(pane.playerStats));
  gameStats_->setFont(statsFont);
  gameStats_->setText(Lines(panes.teamStats));
  weather_->setText(FromFileText(board.weather));

  // A tab number outside the existing pages leaves the page the user has open.
  if (pane.tab >= 0 && pane.tab < count()) setCurrentIndex(pane.tab);
}

// Rows 0 to 10 become places 1 to 11, whichever column is clicked. Pass a callable function, as it
// is run without a test for empty, and call this once: a second call adds a handler beside the
// first.
void SideTabWidget::SetLineupClick(std::function<void(int place)> click) {
  QObject::connect(lineup_, &QTableWidget::cellClicked, lineup_,
                   [click = std::move(click)](int row, int) { click(row + 1); });
}

QPixmap SideTabWidget::Logo(int copy) const {
  // Copy 1 is the game page's logo; any other number gives the line-up page's.
  const QLabel* logo = headers_[copy == 1 ? 1 : 0].logo;
  return logo->pixmap();
}

// ---- Coverage grid ----

CoverGridWidget::CoverGridWidget(QWidget* parent) : QTableWidget(6, 2, parent) {
  setObjectName("CoverGrid");
  setAccessibleName("Receivers and their cover men");
  horizontalHeader()->hide();
  verticalHeader()->hide();
  verticalHeader()->setMinimumSectionSize(1);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWordWrap(false);
  setMinimumHeight(6 * 14);
  const char* titles[] = {"Receiver", "Cover Man"};
  for (int column = 0; column < 2; ++column) {
    auto* item = new QTableWidgetItem(titles[column]);
    item->setFlags(Qt::ItemIsEnabled);
    item->setBackground(Qt::black);
    item->setForeground(Qt::white);
    setItem(0, column, item);
  }
}

void CoverGridWidget::Refresh(const display::SidePanes& panes) {
  for (int row = 1; row <= 5; ++row) {
    const std::size_t r = static_cast<std::size_t>(row - 1);
    // Rows past the end of the list get a default entry, so that names from an earlier, longer
    // list do not stay in the grid.
    const display::CoverRow shown = r < panes.cover.size() ? panes.cover[r] : display::CoverRow{};
    const std::string texts[] = {shown.receiver, shown.coverMan};
    for (int column = 0; column < 2; ++column) {
      auto* item = new QTableWidgetItem(FromFileText(texts[column]));
      item->setFlags(Qt::ItemIsEnabled);
      // The new item replaces the old one, which the table deletes.
      setItem(row, column, item);
    }
  }
}

void CoverGridWidget::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  // 55 and 45 hundredths of the width; the header row 15 hundredths of the height, each
  // receiver's row a sixth.
  const int w = viewport()->width();
  const int h = viewport()->height();
  setColumnWidth(0, w * 55 / 100);
  // The remainder, not 45 hundredths, so no pixel is lost: a width of 101 gives 55 and 46.
  setColumnWidth(1, w - w * 55 / 100);
  setRowHeight(0, std::max(1, h * 15 / 100));
  // At a height of 120 the header has 18 and five rows of 20 make 100, together 118, so the grid
  // fits without its hidden scroll bar.
  for (int row = 1; row <= 5; ++row) setRowHeight(row, std::max(1, h / 6));
}

}  // namespace tolvane::ui
