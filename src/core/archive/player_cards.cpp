/*
 * Lays out printed player cards, small or large, as sheets of drawing steps (texts and pictures
 * with their positions) without drawing anything itself. PrintedCardsOf and CardTeamOf gather the
 * data from a roster slot; LayOutPlayerCards then opens the sheets, works out each card's corner
 * and finds its photo. SmallCard or LargeCard fills the card through a CardPen, which appends to
 * the steps of the current sheet. Text widths, line heights and picture sizes come from the
 * caller's CardMeasures, so the positions hold only for the device those measures describe.
 */
#include "core/archive/player_cards.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <system_error>

#include "core/data/file_names.hpp"
#include "core/data/files.hpp"
#include "core/data/number_patterns.hpp"
#include "core/data/passer_rating.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace card_layout {

// A whole number right-aligned in `width` characters; a longer one keeps its last ones.
std::string Column(long long n, int width) {
  // The result is exactly `width` characters, which keeps the columns in line: 45 in 4 gives "
  // 45", while 1234 in 3 loses its first digit and gives "234".
  std::string t = std::to_string(n);
  const auto w = static_cast<std::size_t>(width);
  return t.size() >= w ? t.substr(t.size() - w) : std::string(w - t.size(), ' ') + t;
}
// An average ("#0.0") or a percentage ("##0.0") right-aligned the same way.
std::string Figure(double x, const char* pattern, int width) {
  std::string t = PatternText(x, pattern);
  const auto w = static_cast<std::size_t>(width);
  return t.size() >= w ? t.substr(t.size() - w) : std::string(w - t.size(), ' ') + t;
}
// A count of 0 gives 0.0 instead of a division by zero. 90 yards on 20 carries in 5 characters
// give "  4.5".
std::string Average(double total, double count, int width) { return Figure(count != 0 ? total / count : 0.0, "#0.0", width); }
// Guarded like Average: 15 of 24 in 6 characters give "  62.5", and 0 of 0 gives "   0.0".
std::string Percent(double part, double count, int width) {
  return Figure(count != 0 ? 100.0 * part / count : 0.0, "##0.0", width);
}

constexpr CardFont Font(CardFace face, double points, bool bold, bool italic, bool underline = false) {
  return CardFont{face, points, bold, italic, underline};
}

// The texts of one card, placed one after another as a printer's current position moves.
class CardPen {
 public:
  // The pen keeps references only, so the step list and the measures have to outlive it.
  CardPen(std::vector<CardStep>& steps, const CardMeasures& measures) : steps_(steps), measures_(measures) {}

  void Text(const CardFont& font, double x, double y, std::string text) {
    steps_.push_back(CardText{font, x, y, std::move(text)});
  }
  void Picture(CardPicture picture, std::filesystem::path file, double x, double y, double w, double h) {
    steps_.push_back(CardImage{picture, std::move(file), x, y, w, h});
  }
  double Width(const CardFont& font, std::string_view text) const { return measures_.TextWidth(font, text); }
  double Height(const CardFont& font) const { return measures_.LineHeight(font); }

  // A column of lines from (x, y): each line of pieces, the next one a line lower.
  void StartColumn(double x, double y) {
    // The left edge is remembered apart from the moving piece position, because EndLine returns to
    // it. Text and Picture take their own coordinates and leave the column where it is.
    columnX_ = x;
    lineY_ = y;
    pieceX_ = x;
  }
  void Piece(const CardFont& font, const std::string& text) {
    // An empty piece adds no step to the sheet.
    if (!text.empty()) Text(font, pieceX_, lineY_, text);
    // Moves on by the measured width, so the next piece begins where this one ends, even in
    // another font.
    pieceX_ += Width(font, text);
    lastFont_ = font;
  }
  void EndLine(const CardFont& font) {
    // The step down is the height of the font passed in, not of the tallest piece on the line.
    lineY_ += Height(font);
    pieceX_ = columnX_;
  }
  void EndLine() { EndLine(lastFont_); }
  // A label in bold and its value in regular type, on one line.
  void Line(const CardFont& bold, const std::string& label, const CardFont& regular, const std::string& value) {
    Piece(bold, label);
    Piece(regular, value);
    EndLine(regular);
  }

 private:
  std::vector<CardStep>& steps_;
  const CardMeasures& measures_;
  double columnX_ = 0;
  double lineY_ = 0;
  double pieceX_ = 0;
  CardFont lastFont_;
};

// A rule of underscores as wide as `width` less three of them.
std::string Rule(const CardPen& pen, const CardFont& font, double width) {
  // Three underscores are taken off after the division: a width of 2000 with an underscore 100
  // wide gives 20 - 3 = 17. An underscore measured as 0 wide gives an empty rule.
  const double one = pen.Width(font, "_");
  const double k = one > 0 ? std::nearbyint(width / one - 3) : 0;
  // A width of fewer than three underscores makes k negative; the clamp to 0 has to come before
  // the cast, as a negative double cannot be converted to an unsigned size.
  return std::string(static_cast<std::size_t>(std::max(0.0, k)), '_');
}

// One block of statistics: printed when its condition holds; a special-teams block (and
// the defence and interception blocks) counts 2 special lines.
struct Block {
  bool printed;
  bool counted;   // enters the count of special lines
  bool limited;   // printed only while that count is below 10
  const char* heading;
  const char* label;
  std::string values;
  bool spaced = false;  // an empty line after it
};

void PrintBlocks(CardPen& pen, const std::vector<Block>& blocks, double x, double y, const CardFont& bold,
                 const CardFont& regular) {
  pen.StartColumn(x, y);
  // The defence and interception blocks raise this count but are not held back by it. With
  // defence, interceptions, kick returns, punt returns and punts all printed it goes 2, 4, 6, 8,
  // 10, and the kicking block that follows is dropped. With one of those five missing it stands at
  // 8 and kicking is printed. The order of the blocks therefore decides which one gives way.
  int special = 0;  // the card's count of special lines, from 0 for each card
  for (const Block& b : blocks) {
    // A block passed over takes no lines, so the next one moves up into its place.
    if (!b.printed) continue;
    if (b.limited && special >= 10) continue;
    pen.Piece(bold, b.heading);
    pen.EndLine(bold);
    // Heading and values line up only in a fixed-width font: the spaces that open the heading
    // stand for the label, and each value column is as wide as its title with the spaces before
    // it.
    pen.Line(bold, b.label, regular, b.values);
    if (b.spaced) pen.EndLine(regular);
    if (b.counted) special += 2;
  }
}

// Within card_layout this name is found before a Trimmed of the enclosing namespace, so the calls
// here go through Trim.
std::string Trimmed(const std::string& s) { return Trim(s); }

std::string JoinedPositions(const PlayerRecord& p, const char* separator) {
  std::string text;
  for (const std::string& code : {Trim(p.OffensePosition), Trim(p.DefensePosition), Trim(p.SpecialPosition)}) {
    if (code.empty()) continue;
    // The separator goes only between codes that are there: RB, blank and KR give "RB KR" on a
    // small card and "RBKR" on a large one, which passes an empty separator.
    if (!text.empty()) text += separator;
    text += code;
  }
  return text;
}

// ---- small cards ---------------------------------------------------------------------------

std::vector<Block> SmallBlocks(const PrintedCard& c) {
  const StatLineRecord& s = c.line;
  // Goes by the position, not the figures: a defender without a tackle still gets his defence
  // block, all zeros, and a player without a defensive position gets neither that block nor the
  // interception block.
  const bool defence = !Trim(c.player.DefensePosition).empty();
  // The value strings of all the blocks are built here, before any block is chosen, so Average
  // also meets counts of 0 and depends on its guard. The kicking block's points are 3 for each
  // field goal plus the extra points: 20 and 30 make 90.
  return {
      {s.PassAttempts > 0, false, false, "     Att Cmp  Yds In Td", "Pass ",
       Column(s.PassAttempts, 3) + Column(s.PassCompletions, 4) + Column(s.PassYards, 5) +
           Column(s.InterceptionsThrown, 3) + Column(s.PassTouchdowns, 3)},
      {s.RushAttempts > 0, false, false, "     Att  Yds  Ave Td", " Run ",
       Column(s.RushAttempts, 3) + Column(s.RushYards, 5) + Average(s.RushYards, s.RushAttempts, 5) +
           Column(s.RushTouchdowns, 3)},
      {s.Receptions != 0, false, false, "      No  Yds  Ave Td", " Rec ",
       Column(s.Receptions, 3) + Column(s.ReceivingYards, 5) + Average(s.ReceivingYards, s.Receptions, 5) +
           Column(s.ReceivingTouchdowns, 3)},
      {defence, true, false, "     Tkl Sk St Df Hu", " Def ",
       Column(s.Tackles, 3) + Column(s.Sacks, 3) + Column(s.Stuffs, 3) + Column(s.Deflections, 3) +
           Column(s.Hurries, 3)},
      {defence && s.Interceptions != 0, true, false, "      No  Yds  Ave Td", " Int ",
       Column(s.Interceptions, 3) + Column(s.InterceptionYards, 5) + Average(s.InterceptionYards, s.Interceptions, 5) +
           Column(s.InterceptionTouchdowns, 3)},
      {s.KickReturns != 0, true, true, "      No  Yds  Ave Td", "KRet ",
       Column(s.KickReturns, 3) + Column(s.KickReturnYards, 5) + Average(s.KickReturnYards, s.KickReturns, 5) +
           Column(s.KickReturnTouchdowns, 3)},
      {s.PuntReturns != 0, true, true, "      No  Yds  Ave Td", "PRet ",
       Column(s.PuntReturns, 3) + Column(s.PuntReturnYards, 5) + Average(s.PuntReturnYards, s.PuntReturns, 5) +
           Column(s.PuntReturnTouchdowns, 3)},
      {s.Punts != 0, true, true, "      No  Yds  Ave Lg", "Punt ",
       Column(s.Punts, 3) + Column(s.PuntYards, 5) + Average(s.PuntYards, s.Punts, 5) + Column(s.PuntLong, 3)},
      {s.FieldGoalAttempts != 0, true, true, "      FG XP PTS", "Kick ",
       Column(s.FieldGoalsMade, 3) + Column(s.ExtraPointsMade, 3) + Column(3 * s.FieldGoalsMade + s.ExtraPointsMade, 4)},
  };
}

// (X0, Y0) is the card's upper left corner, and cw and ch its width and height. The head is placed
// down from Y0 and the foot up from Y0 + ch, while the ratings and the statistics begin at
// fractions of the card.
void SmallCard(CardPen& pen, const PrintedCard& c, const CardTeam& team, double X0, double Y0, double cw, double ch,
               const std::optional<std::filesystem::path>& photo, const CardMeasures& measures) {
  const CardFont name = Font(CardFace::Arial, 12, true, true);
  const CardFont nameRule = Font(CardFace::Arial, 8, true, true);
  const CardFont bottomRule = Font(CardFace::Arial, 8, false, false);
  const CardFont bold = Font(CardFace::CourierNew, 10, true, true);
  const CardFont heading = Font(CardFace::CourierNew, 10, true, true, true);
  const CardFont regular = Font(CardFace::CourierNew, 10, false, true);
  const PlayerRecord& p = c.player;

  pen.Text(name, X0, Y0, Trimmed(c.firstName) + " " + Trimmed(c.lastName));
  pen.Text(nameRule, X0, Y0 + 85, Rule(pen, nameRule, cw));
  // The stock football is placed on every card. A photo is added after it at the same corner, so
  // the steps have to be drawn in their order for the photo to come out on top.
  pen.Picture(CardPicture::StockFootball, {}, X0, Y0 + 325, kStockFootballTwips.width, kStockFootballTwips.height);
  if (photo) {
    // A photo whose size cannot be told is left out, and the card keeps the football alone.
    if (const std::optional<TwipSize> natural = measures.PictureSize(*photo)) {
      const TwipSize size = CardPhotoSize(CardSize::Small, *natural);
      pen.Picture(CardPicture::Photo, *photo, X0, Y0 + 325, size.width, size.height);
    }
  }

  // The ratings column.
  pen.StartColumn(X0 + 0.49 * cw, Y0 + pen.Height(regular) + 75);
  // An age of 0 prints no line, and the ratings below move up by one.
  if (p.Age != 0) pen.Line(bold, "Age ", regular, std::to_string(p.Age));
  const std::string off = Trim(p.OffensePosition);
  const positions::CodeSet offCode = positions::CodeOf(off);
  // The blocking ratings need an offensive position, and one outside WR and QB. The large card
  // applies the same test.
  if (!off.empty() && !positions::In(offCode, positions::Codes({"WR", "QB"}))) {
    pen.Piece(heading, "Block");
    pen.EndLine(heading);
    pen.Line(bold, "Run  ", regular, std::to_string(p.RunBlock));
    pen.Line(bold, "Pass ", regular, std::to_string(p.PassBlock));
  }
  if (!Trim(p.DefensePosition).empty()) {
    pen.Piece(heading, "Defense");
    pen.EndLine(heading);
    pen.Line(bold, "Run  ", regular, std::to_string(p.RunDefense));
    pen.Line(bold, "Pass ", regular, std::to_string(p.PassDefense));
    pen.Line(bold, "Rush ", regular, std::to_string(p.PassRush));
  }

  // The statistics start at 43 percent of the card's height however long the ratings column beside
  // the picture has grown; the two columns do not push each other.
  PrintBlocks(pen, SmallBlocks(c), X0 - 5, Y0 + 0.43 * ch, bold, regular);

  const std::string positions = JoinedPositions(p, " ");
  // Centred by taking half the text's width off the middle of the card: with X0 = 101, cw = 2000
  // and a text 600 wide it starts at 101 - 5 + 1000 - 300 - 1 = 795.
  pen.Text(name, X0 - 5 + cw / 2 - pen.Width(name, positions) / 2 - 1, Y0 + ch - 800, positions);
  pen.Text(bottomRule, X0 - 5, Y0 + ch - 650, Rule(pen, bottomRule, cw));
  // Year and city come from the team passed in, so all the cards of one call carry the same foot
  // line.
  const std::string season = std::to_string(team.baseYear) + " " + Trimmed(team.city);
  pen.Text(name, X0 - 5 + cw / 2 - pen.Width(name, season) / 2, Y0 + ch - 475, season);
}

// ---- large cards ---------------------------------------------------------------------------

std::vector<Block> LargeBlocks(const PrintedCard& c) {
  // The same nine blocks in the same order as SmallBlocks, with more columns, so the limit in
  // PrintBlocks works alike on both cards. A column added here needs its title at the same place
  // in the heading text.
  const StatLineRecord& s = c.line;
  const bool defence = !Trim(c.player.DefensePosition).empty();
  // The rating is worked out only when there are pass attempts; the 0.0 otherwise goes into a
  // block that is not printed.
  const double rating = s.PassAttempts > 0 ? LeadersPasserRating(s) : 0.0;
  // Only the passing, rushing and receiving blocks set the last field and are followed by an empty
  // line; the others keep its default and stand close together.
  return {
      {s.PassAttempts > 0, false, false, "     Att Cmp  Cmp%  Yds Int  Int% Td   Td%  Rate", "Pass ",
       Column(s.PassAttempts, 3) + Column(s.PassCompletions, 4) + Percent(s.PassCompletions, s.PassAttempts, 6) +
           Column(s.PassYards, 5) + Column(s.InterceptionsThrown, 4) +
           Percent(s.InterceptionsThrown, s.PassAttempts, 6) + Column(s.PassTouchdowns, 3) +
           Percent(s.PassTouchdowns, s.PassAttempts, 6) + Figure(rating, "##0.0", 6),
       true},
      {s.RushAttempts > 0, false, false, "         Att  Yds  Ave Lg Td", " Rushing ",
       Column(s.RushAttempts, 3) + Column(s.RushYards, 5) + Average(s.RushYards, s.RushAttempts, 5) +
           Column(s.RushLong, 3) + Column(s.RushTouchdowns, 3),
       true},
      {s.Receptions != 0, false, false, "            No Drop  Yds  Ave Lg Td", " Receiving ",
       Column(s.Receptions, 3) + Column(s.Drops, 5) + Column(s.ReceivingYards, 5) +
           Average(s.ReceivingYards, s.Receptions, 5) + Column(s.ReceivingLong, 3) + Column(s.ReceivingTouchdowns, 3),
       true},
      {defence, true, false, "         Tkl Sk St Df Hu", " Defense ",
       Column(s.Tackles, 3) + Column(s.Sacks, 3) + Column(s.Stuffs, 3) + Column(s.Deflections, 3) +
           Column(s.Hurries, 3)},
      {defence && s.Interceptions != 0, true, false, "                No  Yds  Ave  Lg Td", " Interceptions ",
       Column(s.Interceptions, 3) + Column(s.InterceptionYards, 5) + Average(s.InterceptionYards, s.Interceptions, 5) +
           Column(s.InterceptionLong, 4) + Column(s.InterceptionTouchdowns, 3)},
      {s.KickReturns != 0, true, true, "              No  Yds  Ave  Lg TD", "Kick Returns ",
       Column(s.KickReturns, 3) + Column(s.KickReturnYards, 5) + Average(s.KickReturnYards, s.KickReturns, 5) +
           Column(s.KickReturnLong, 4) + Column(s.KickReturnTouchdowns, 3)},
      {s.PuntReturns != 0, true, true, "              No  Yds  Ave  Lg TD", "Punt Returns ",
       Column(s.PuntReturns, 3) + Column(s.PuntReturnYards, 5) + Average(s.PuntReturnYards, s.PuntReturns, 5) +
           Column(s.PuntReturnLong, 4) + Column(s.PuntReturnTouchdowns, 3)},
      {s.Punts != 0, true, true, "         No  Yds  Ave Lg", "Punting ",
       Column(s.Punts, 3) + Column(s.PuntYards, 5) + Average(s.PuntYards, s.Punts, 5) + Column(s.PuntLong, 3)},
      {s.FieldGoalAttempts != 0, true, true, "         FGA FGM   FG% XPA XPM   XP% PTS", "Kicking ",
       Column(s.FieldGoalAttempts, 4) + Column(s.FieldGoalsMade, 4) +
           Percent(s.FieldGoalsMade, s.FieldGoalAttempts, 6) + Column(s.ExtraPointAttempts, 4) +
           Column(s.ExtraPointsMade, 4) + Percent(s.ExtraPointsMade, s.ExtraPointAttempts, 6) +
           Column(3 * s.FieldGoalsMade + s.ExtraPointsMade, 4)},
  };
}

void LargeCard(CardPen& pen, const PrintedCard& c, const CardTeam& team, double X0, double Y0, double cw, double ch,
               double pageWidth, const std::optional<std::filesystem::path>& photo, const CardMeasures& measures) {
  const CardFont big = Font(CardFace::Arial, 18, true, true);
  const CardFont rule = Font(CardFace::Arial, 8, false, false);
  const CardFont foot = Font(CardFace::Arial, 12, true, true);
  const CardFont bold = Font(CardFace::CourierNew, 10, true, true);
  const CardFont regular = Font(CardFace::CourierNew, 10, false, true);
  const PlayerRecord& p = c.player;

  std::string nameLine = Trimmed(c.firstName) + " " + Trimmed(c.lastName);
  // A uniform number of 0 counts as none and is left off the name line.
  if (p.UniformNumber != 0) nameLine += "  " + std::to_string(p.UniformNumber);
  pen.Text(big, X0, Y0, nameLine);
  const std::string codes = JoinedPositions(p, "");
  // Right-aligned by measured width: the codes end 400 short of the card's right edge, however
  // many there are.
  pen.Text(big, X0 + cw - pen.Width(big, codes) - 400, Y0, codes);
  // LayOutPlayerCards makes a large card half a page wide, so pageWidth / 2 equals cw here. The
  // same rule is used again twice in the foot.
  const std::string underscores = Rule(pen, rule, pageWidth / 2);
  pen.Text(rule, X0, Y0 + 290, underscores);
  // The pictures are set below the name line by its measured height, so they move with the size of
  // the large font.
  const double t = pen.Height(big);
  pen.Picture(CardPicture::StockFootball, {}, X0, Y0 + t + 255, 1.5 * kStockFootballTwips.width,
              1.5 * kStockFootballTwips.height);
  if (photo) {
    if (const std::optional<TwipSize> natural = measures.PictureSize(*photo)) {
      const TwipSize size = CardPhotoSize(CardSize::Large, *natural);
      // CardPhotoSize limits the height to 1890 and the card then enlarges by half, so a photo is
      // at most 2835 high. The football above gets the same factor.
      pen.Picture(CardPicture::Photo, *photo, X0, Y0 + t + 75, 1.5 * size.width, 1.5 * size.height);
    }
  }

  pen.StartColumn(X0 + 0.47 * cw, Y0 + pen.Height(regular) + 240);
  if (p.Age != 0) pen.Line(bold, "Age ", regular, std::to_string(p.Age));
  const std::string off = Trim(p.OffensePosition);
  const positions::CodeSet offCode = positions::CodeOf(off);
  if (!off.empty() && !positions::In(offCode, positions::Codes({"WR", "QB"}))) {
    pen.Line(bold, "Run Block  ", regular, std::to_string(p.RunBlock));
    pen.Line(bold, "Pass Block ", regular, std::to_string(p.PassBlock));
    // This empty line belongs to the blocking group; a player without the group gets no gap in its
    // place.
    pen.EndLine(regular);
  }
  if (!Trim(p.DefensePosition).empty()) {
    pen.Line(bold, "Run Defense  ", regular, std::to_string(p.RunDefense));
    pen.Line(bold, "Pass Defense ", regular, std::to_string(p.PassDefense));
    pen.Line(bold, "Pass Rush    ", regular, std::to_string(p.PassRush));
    // The sum of the three ratings above, the same sum the encyclopedia search holds against its
    // Def Rating box.
    pen.Line(bold, "Defense      ", regular, std::to_string(p.RunDefense + p.PassDefense + p.PassRush));
    pen.EndLine(regular);
  }
  // Durability has no condition, so every large card shows it, a 0 included.
  pen.Line(bold, "Durability   ", regular, std::to_string(p.Durability));
  pen.EndLine(regular);
  if (positions::In(offCode, positions::Codes({"RB", "RB-WR"}))) {
    pen.Line(bold, "Short Yardage ", regular, std::to_string(p.ShortYardage));
    pen.Line(bold, "Breakaway     ", regular, std::to_string(p.Breakaway));
  }

  PrintBlocks(pen, LargeBlocks(c), X0 - 5, Y0 + 0.43 * ch, bold, regular);

  // From here on everything is measured up from the card's lower edge, Y0 + ch, so the foot keeps
  // its place however many statistics lines were printed.
  pen.Text(foot, X0 - 5 + cw / 2 - pen.Width(foot, codes) / 2 - 1, Y0 + ch - 2250, codes);
  pen.Text(rule, X0 - 5, Y0 + ch - 2000, underscores);
  const std::string season = std::to_string(team.baseYear) + " " + Trimmed(team.city);
  pen.Text(big, X0 - 5 + cw / 2 - pen.Width(big, season) / 2, Y0 + ch - 1725, season);
  pen.Text(rule, X0 - 5, Y0 + ch - 1400, underscores);
  const double bw = kBannerTwips.width / 2;
  const double bh = kBannerTwips.height / 2;
  // The banner is drawn at half size, centred, with its lower edge 475 above the bottom of the
  // card: its own height is taken off to get the upper corner.
  pen.Picture(CardPicture::Banner, {}, X0 - 5 + cw / 2 - bw / 2, Y0 + ch - 475 - bh, bw, bh);
}

}  // namespace card_layout


std::optional<std::filesystem::path> CardPhotoFile(const std::filesystem::path& photoFolder, std::string_view name) {
  const std::string bare = Trim(name);
  // The name comes from the player's data, so it has to be a bare file name without a folder in
  // it. At least 4 characters are needed for the ending taken below.
  if (photoFolder.empty() || bare.size() < 4 || !IsBareFileName(bare)) return std::nullopt;
  const std::string_view ending = std::string_view(bare).substr(bare.size() - 4);
  // The last four characters are compared, which is why JPEG stands here without its dot.
  static constexpr std::array<std::string_view, 5> kEndings{".JPG", ".BMP", ".WMF", ".GIF", "JPEG"};
  if (std::find(kEndings.begin(), kEndings.end(), ending) == kEndings.end()) return std::nullopt;
  const std::filesystem::path file = FindFile(photoFolder, bare);
  // Checked on the path FindFile gave, not on the name: what was found has to be a plain file
  // inside the photo folder.
  if (!IsPlainFile(file) || !LiesInsideFolder(photoFolder, file)) return std::nullopt;
  std::error_code ec;
  // The form with an error code does not throw. The code has to be tested along with the length,
  // because a failed call returns the largest possible number, which would pass as a big picture.
  const auto length = std::filesystem::file_size(file, ec);
  // A file of 50 bytes or less is no picture.
  if (ec || length <= 50) return std::nullopt;
  return file;
}

TwipSize CardPhotoSize(CardSize size, TwipSize natural) {
  double w = natural.width;
  double h = natural.height;
  // Width and height take the same factor, so the proportions stay. Each test below sees the size
  // as the one before left it.
  const auto scale = [&](double f) {
    w *= f;
    h *= f;
  };
  // Only small cards enlarge, and the test for a height above 0 keeps the division sound. A
  // picture of 1000 by 895 grows to 2000 by 1790, and the width limit below then brings it to
  // about 1489 by 1333.
  if (size == CardSize::Small && h > 0 && h < 1790) scale(1790 / h);
  // Dividing by h + 1 lands just under the limit: a height of 3779 is halved to 1889.5. Heights
  // from 1790 to 1890 stay as they are on either card.
  if (h > 1890) scale(1890 / (h + 1));
  // Large cards have no width limit, so a wide photo keeps the width its height gives it.
  if (size == CardSize::Small && w > 1490) scale(1490 / (w + 1));
  return {w, h};
}

CardOrientation CardSheetOrientation(CardSize size) {
  return size == CardSize::Small ? CardOrientation::Landscape : CardOrientation::Portrait;
}

std::vector<CardSheet> LayOutPlayerCards(CardSize size, const std::vector<PrintedCard>& players, const CardTeam& team,
                                         TwipSize page, const std::filesystem::path& photoFolder,
                                         const CardMeasures& measures) {
  std::vector<CardSheet> sheets;
  const double W = page.width;
  const double H = page.height;
  // The position arithmetic below repeats after 10 small or 4 large cards; a change to either
  // constant has to be made there as well.
  const int perSheet = size == CardSize::Small ? kSmallCardsPerSheet : kLargeCardsPerSheet;
  for (std::size_t i = 0; i < players.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    // A sheet is opened by its first card, so no players give no sheets, and the last sheet may be
    // part full.
    if ((n - 1) % perSheet == 0) sheets.push_back(CardSheet{CardSheetOrientation(size), 0, {}});
    // Taken after the push, which may move the sheets in memory. The reference and the pen built
    // on it last for one card only and are taken anew for the next.
    CardSheet& sheet = sheets.back();
    ++sheet.cards;
    card_layout::CardPen pen(sheet.steps, measures);
    const std::optional<std::filesystem::path> photo = CardPhotoFile(photoFolder, players[i].photoName);
    if (size == CardSize::Small) {
      // Five columns of 2/11 and a margin of 1/22 on each side fill the width; two rows of 7/17
      // with 3/34 above and below fill the height.
      const double cw = W * 2 / 11;
      const double ch = H * 7 / 17;
      const int column = (n - 1) % 5 + 1;
      // Cards 6 to 10 of a sheet form the second row; the tenth needs its own test because 10 % 10
      // is 0. Card 7 lands in column 2 of the second row, card 11 in column 1 of the first row of
      // a new sheet.
      const bool secondRow = n % 10 == 0 || n % 10 >= 6;
      // On a page 11000 wide, cw is 2000, and a card in column 2 starts at 500 + 2000 + 1 = 2501.
      const double X0 = W / 22 + (column - 1) * cw + 1;
      const double Y0 = H * 3 / 34 - 50 + 1 + (secondRow ? ch : 0);
      card_layout::SmallCard(pen, players[i], team, X0, Y0, cw, ch, photo, measures);
    } else {
      const double cw = W / 2;
      const double ch = H / 2;
      // Odd cards stand on the left and even ones on the right; the first two of each four are on
      // top. Card 3 is therefore lower left and card 4 lower right.
      const double X0 = n % 2 == 1 ? 1 : cw + 1;
      const double Y0 = n % 4 == 1 || n % 4 == 2 ? 1 : ch + 1;
      card_layout::LargeCard(pen, players[i], team, X0, Y0, cw, ch, W, photo, measures);
    }
  }
  return sheets;
}

std::vector<PrintedCard> PrintedCardsOf(const SlotState& slots, int slot, const std::vector<int>& indices, StatKind kind) {
  std::vector<PrintedCard> players;
  // The cards keep the order of `indices`, and an index given twice gives two cards.
  for (int p : indices) {
    PrintedCard c;
    c.player = slots.Players(slot, p);
    // Any kind other than Season falls back to the real-life line, so a card shows one of these
    // two lines only.
    c.line = slots.PlayerStats(kind == StatKind::Season ? StatKind::Season : StatKind::RealLife, slot, p);
    c.firstName = slots.PlayerFirstNames(slot, p);
    c.lastName = slots.PlayerLastNames(slot, p);
    c.photoName = slots.PlayerExtras(slot, p).PhotoFile.str();
    players.push_back(std::move(c));
  }
  return players;
}

CardTeam CardTeamOf(const SlotState& slots, int slot) {
  // City and base year are what the foot of a card needs; both layouts print them as one text, the
  // year first.
  const TeamRecord& t = slots.SlotTeams[slot];
  return CardTeam{t.City, t.BaseYear};
}

}  // namespace tolvane
