// Player cards: the places of the cards on their sheets and the sheets' documents, the
// photo's size and the photo step's safe name (no file made, moved or deleted), the ratings
// and statistics blocks of both sizes, drawn for a printer that records what it is given.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/archive/player_cards.hpp"
#include "core/data/files.hpp"
#include "support/temp_folder.hpp"

using namespace tolvane;
namespace fs = std::filesystem;

namespace {

// Measures of a printer with fixed character widths, and pictures whose sizes it was told.
struct RecordingMeasures : CardMeasures {
  // Sizes in twips under the bare file name. The folder is ignored, and the name must match in
  // case and extension.
  std::map<std::string, TwipSize> pictures;  // by file name; any other file is no picture
  // Every file asked for, in the order of asking. It is mutable because PictureSize is const, and
  // it lets a test see that a refused name never got as far as the printer.
  mutable std::vector<std::string> loaded;
  // Width grows only with the number of characters, so expected places can be worked out by hand.
  // Courier New takes 120 twips a character at any size; the other faces take ten times their
  // points, so four characters at 18 points are 720 wide.
  double TextWidth(const CardFont& f, std::string_view text) const override {
    return (f.face == CardFace::CourierNew ? 120.0 : 10.0 * f.points) * static_cast<double>(text.size());
  }
  double LineHeight(const CardFont& f) const override { return 23.0 * f.points; }
  // The file is never opened, so the test files may hold any bytes. A name missing from the map
  // stands for a file that cannot be read as a picture.
  std::optional<TwipSize> PictureSize(const fs::path& file) const override {
    // Noted before the lookup, so failed requests are recorded as well.
    loaded.push_back(file.filename().string());
    const auto it = pictures.find(file.filename().string());
    if (it == pictures.end()) return std::nullopt;
    return it->second;
  }
};

// FullName takes the "last,first" form while the card's own names stay apart. The age of 27 is
// there so that the age line prints unless a test sets it to 0.
PrintedCard Player(const std::string& first, const std::string& last, const std::string& off = "RB",
                  const std::string& def = "", const std::string& spe = "") {
  PrintedCard c;
  c.firstName = first;
  c.lastName = last;
  c.player.FullName = last + "," + first;
  c.player.OffensePosition = off;
  c.player.DefensePosition = def;
  c.player.SpecialPosition = spe;
  c.player.Age = 27;
  return c;
}

// Sheet sizes in twips, 1440 to the inch: 15840 by 12240 is 11 by 8.5 inches.
constexpr TwipSize kLandscapeLetter{15840, 12240};
constexpr TwipSize kPortraitLetter{12240, 15840};
const CardTeam kTeam{"Rivertown", 2005};

// Finds the first drawn text that matches exactly, blanks included, so "Player Number1" is not
// mistaken for "Player Number10". The pointer leads into the sheet's steps and holds only while
// that sheet lives unchanged.
const CardText* FindText(const CardSheet& sheet, std::string_view text) {
  for (const CardStep& s : sheet.steps)
    if (const auto* t = std::get_if<CardText>(&s); t != nullptr && t->text == text) return t;
  return nullptr;
}

std::vector<std::string> Texts(const CardSheet& sheet) {
  std::vector<std::string> out;
  for (const CardStep& s : sheet.steps)
    if (const auto* t = std::get_if<CardText>(&s)) out.push_back(t->text);
  return out;
}

bool Has(const std::vector<std::string>& texts, std::string_view text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Only the players' own photos; the stock football and the banner are images too and are left out.
// The pointers lead into the sheet's steps.
std::vector<const CardImage*> Photos(const CardSheet& sheet) {
  std::vector<const CardImage*> out;
  for (const CardStep& s : sheet.steps)
    if (const auto* i = std::get_if<CardImage>(&s); i != nullptr && i->picture == CardPicture::Photo) out.push_back(i);
  return out;
}

std::vector<PrintedCard> Numbered(int count) {
  std::vector<PrintedCard> players;
  for (int i = 1; i <= count; ++i) players.push_back(Player("Player", "Number" + std::to_string(i)));
  return players;
}

// Full paths of everything below the folder. The set makes two listings comparable whatever order
// the iterator gives, but it holds names only, not sizes or contents.
std::set<std::string> Listing(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(folder)) names.insert(e.path().string());
  return names;
}

}  // namespace

TEST(PlayerCardSheets, CardsStandInTheirPlacesOnSheetsOfTheirOwn) {
  RecordingMeasures m;
  // A small sheet holds ten cards, five across and two down, so the eleventh opens a second sheet.
  // Cards are 2880 apart across and 5040 down: the sixth starts the lower row at 1031 + 5040 =
  // 6071.
  const auto small = LayOutPlayerCards(CardSize::Small, Numbered(11), kTeam, kLandscapeLetter, {}, m);
  ASSERT_EQ(small.size(), 2u);
  EXPECT_EQ(small[0].cards, 10);
  EXPECT_EQ(small[1].cards, 1);
  EXPECT_EQ(small[0].orientation, CardOrientation::Landscape);
  struct Place {
    int sheet;
    const char* name;
    double x, y;
  };
  for (const Place& p : {Place{0, "Player Number1", 721, 1031}, Place{0, "Player Number6", 721, 6071},
                         Place{0, "Player Number2", 721 + 2880, 1031}, Place{1, "Player Number11", 721, 1031}}) {
    const CardText* t = FindText(small[p.sheet], p.name);
    // Stops the test here, since the next lines read through the pointer.
    ASSERT_NE(t, nullptr) << p.name;
    EXPECT_DOUBLE_EQ(t->x, p.x) << p.name;
    EXPECT_DOUBLE_EQ(t->y, p.y) << p.name;
    EXPECT_EQ(t->font, (CardFont{CardFace::Arial, 12, true, true, false}));
  }

  // Large cards stand two by two, each a quarter of the portrait sheet: 12240 / 2 = 6120 across
  // and 15840 / 2 = 7920 down, from an origin of 1. Ten cards fill sheets of 4, 4 and 2, so the
  // tenth is the second on the third sheet, at 6121, 1.
  const auto large = LayOutPlayerCards(CardSize::Large, Numbered(10), kTeam, kPortraitLetter, {}, m);
  ASSERT_EQ(large.size(), 3u);
  EXPECT_EQ(large[0].cards, 4);
  EXPECT_EQ(large[1].cards, 4);
  EXPECT_EQ(large[2].cards, 2);
  EXPECT_EQ(large[0].orientation, CardOrientation::Portrait);
  for (const Place& p : {Place{0, "Player Number1", 1, 1}, Place{0, "Player Number2", 6121, 1},
                         Place{0, "Player Number3", 1, 7921}, Place{2, "Player Number10", 6121, 1}}) {
    const CardText* t = FindText(large[p.sheet], p.name);
    ASSERT_NE(t, nullptr) << p.name;
    EXPECT_DOUBLE_EQ(t->x, p.x) << p.name;
    EXPECT_DOUBLE_EQ(t->y, p.y) << p.name;
  }
  // The foot of a large card: the season and city, and the banner at half its size.
  EXPECT_NE(FindText(large[0], "2005 Rivertown"), nullptr);
  int banners = 0;
  for (const CardStep& s : large[0].steps)
    if (const auto* i = std::get_if<CardImage>(&s); i && i->picture == CardPicture::Banner) {
      ++banners;
      EXPECT_DOUBLE_EQ(i->width, 1575);
      EXPECT_DOUBLE_EQ(i->height, 397.5);
    }
  // One banner for each of the four cards on the first sheet.
  EXPECT_EQ(banners, 4);
}

TEST(PlayerCardPhotos, SizesOfBothCards) {
  // A small card enlarges a low photo: 1000 high becomes 1790, and the width follows at the same
  // factor of 1.79, 800 to 1432.
  const TwipSize small = CardPhotoSize(CardSize::Small, {800, 1000});
  EXPECT_NEAR(small.width, 1432, 1e-9);
  EXPECT_NEAR(small.height, 1790, 1e-9);
  // A photo wider than high is scaled down in proportion: both sides of 3000 by 2000 are
  // multiplied by about 0.4965.
  const TwipSize wide = CardPhotoSize(CardSize::Small, {3000, 2000});
  EXPECT_NEAR(wide.width, 1489.5, 0.1);
  EXPECT_NEAR(wide.height, 993, 0.1);
  const TwipSize low = CardPhotoSize(CardSize::Large, {800, 1000});
  EXPECT_DOUBLE_EQ(low.height, 1000);  // not enlarged
  // A large photo is reduced: 2500 comes back as about 1889. The sheet draws it 1.5 times that
  // high, the 2834 found again for good.JPG in the failed picture test.
  const TwipSize tall = CardPhotoSize(CardSize::Large, {2000, 2500});
  EXPECT_NEAR(1.5 * tall.height, 2834, 1);
}

TEST(PlayerCardPhotos, OnlyABareLongEnoughNameOfThePhotoFolderIsTaken) {
  test::TempFolder root;
  const fs::path photos = root.path() / "PlayerPhotos";
  fs::create_directories(photos / "a");
  // 400 bytes are enough for a photo file, while the 50 bytes of short.JPG are not. Since x.jpg
  // has the full 400, its refusal comes from its name.
  const Bytes picture(400, 7);
  WriteWholeFile(photos / "good.JPG", picture);
  WriteWholeFile(photos / "x.jpg", picture);
  WriteWholeFile(photos / "a" / "b.JPG", picture);
  WriteWholeFile(root.path() / "x.JPG", picture);
  WriteWholeFile(photos / "short.JPG", Bytes(50, 7));
  // Taken once all files are written and before the first lookup, so a difference later can only
  // come from the calls under test.
  const std::set<std::string> before = Listing(root.path());

  EXPECT_EQ(CardPhotoFile(photos, "good.JPG"), photos / "good.JPG");
  // Trailing blanks are dropped, and the path returned has the spelling on disk, not the one asked
  // for.
  EXPECT_EQ(CardPhotoFile(photos, "GOOD.JPG  "), photos / "good.JPG");  // found without regard to case
  // Several of these names lead to real files of sufficient length: x.JPG stands above the photo
  // folder and b.JPG below it. They are refused for carrying a path or a drive, not for being
  // absent.
  for (const std::string& name : std::vector<std::string>{"missing.JPG", "short.JPG", "x.jpg",
                                                          (root.path() / "x.JPG").string(), "../x.JPG", "a/b.JPG",
                                                          "a\\b.JPG", "C:x.JPG", "", "good.PNG"})
    EXPECT_EQ(CardPhotoFile(photos, name), std::nullopt) << name;
  EXPECT_EQ(Listing(root.path()), before);

  // Cards of those names: the stock football alone; nothing made or deleted.
  RecordingMeasures m;
  m.pictures["good.JPG"] = {800, 1000};
  std::vector<PrintedCard> players;
  for (const char* name : {"missing.JPG", "short.JPG", "x.jpg", "../x.JPG", "a/b.JPG", "good.JPG"}) {
    players.push_back(Player("A", name));
    players.back().photoName = name;
  }
  const auto sheets = LayOutPlayerCards(CardSize::Small, players, kTeam, kLandscapeLetter, photos, m);
  ASSERT_EQ(Photos(sheets[0]).size(), 1u);
  EXPECT_EQ(Photos(sheets[0])[0]->file, photos / "good.JPG");
  EXPECT_DOUBLE_EQ(Photos(sheets[0])[0]->width, 1432);
  EXPECT_DOUBLE_EQ(Photos(sheets[0])[0]->height, 1790);
  // The refused names were turned away before the printer was asked for a size, and the good photo
  // was measured only once.
  EXPECT_EQ(m.loaded, std::vector<std::string>{"good.JPG"});
  EXPECT_EQ(Listing(root.path()), before);
}

TEST(PlayerCardPhotos, AFailedPictureLeavesTheStockFootballAndTheNextCardsPhotoPrints) {
  test::TempFolder root;
  // Long enough to pass the file check, but unknown to the measures, so the failure comes only
  // when the picture's size is asked for.
  WriteWholeFile(root.path() / "broken.JPG", Bytes(400, 1));
  WriteWholeFile(root.path() / "good.JPG", Bytes(400, 2));
  RecordingMeasures m;
  m.pictures["good.JPG"] = {2000, 2500};
  std::vector<PrintedCard> players{Player("A", "One"), Player("B", "Two")};
  players[0].photoName = "broken.JPG";
  players[1].photoName = "good.JPG";
  const auto sheets = LayOutPlayerCards(CardSize::Large, players, kTeam, kPortraitLetter, root.path(), m);
  int stock = 0;
  for (const CardStep& s : sheets[0].steps)
    if (const auto* i = std::get_if<CardImage>(&s); i && i->picture == CardPicture::StockFootball) {
      ++stock;
      EXPECT_DOUBLE_EQ(i->width, 1890);
      EXPECT_DOUBLE_EQ(i->height, 1687.5);
    }
  // The football is drawn on both cards, also on the one whose photo prints.
  EXPECT_EQ(stock, 2);
  const auto photos = Photos(sheets[0]);
  ASSERT_EQ(photos.size(), 1u);
  EXPECT_EQ(photos[0]->file.filename(), "good.JPG");
  EXPECT_DOUBLE_EQ(photos[0]->x, 6121);
  EXPECT_NEAR(photos[0]->height, 2834, 1);
}

TEST(PlayerCardBlocks, RatingsAndStatisticsOfBothSizes) {
  RecordingMeasures m;
  // A defender who returns, punts and kicks: room for punting but not for kicking.
  PrintedCard all = Player("Do", "Everything", "", "S", "RET");
  // A reference into the card. The line must be filled before the players are copied into the
  // vector below, as later changes would not reach the copies.
  StatLineRecord& s = all.line;
  s.Tackles = 50;
  s.Interceptions = 2;
  s.InterceptionYards = 30;
  s.KickReturns = 10;
  s.KickReturnYards = 220;
  s.PuntReturns = 5;
  s.PuntReturnYards = 40;
  s.Punts = 3;
  s.PuntYards = 120;
  s.FieldGoalAttempts = 2;
  s.FieldGoalsMade = 1;
  PrintedCard passer = Player("Quarter", "Back", "QB");
  // An age of 0 drops the age line from the card.
  passer.player.Age = 0;
  passer.line.PassAttempts = 10;
  passer.line.PassCompletions = 10;
  passer.line.PassYards = 400;
  passer.line.PassTouchdowns = 5;
  PrintedCard receiver = Player("Wide", "Out", "WR");
  receiver.line.Receptions = 1;
  receiver.line.Drops = 3;
  receiver.line.ReceivingYards = 8;
  PrintedCard back = Player("Run", "Ner", "RB", "", "KR");
  back.player.UniformNumber = 7;
  back.player.ShortYardage = 6;
  PrintedCard mixed = Player("Mix", "Ed", "RB-WR");
  PrintedCard end = Player("Tight", "End", "TE");

  const std::vector<PrintedCard> players{all, passer, receiver, back, mixed, end};
  const auto small = LayOutPlayerCards(CardSize::Small, players, kTeam, kLandscapeLetter, {}, m);
  ASSERT_EQ(small.size(), 1u);
  // Each card's texts, from its name to the next card's.
  auto cardTexts = [](const CardSheet& sheet, const std::string& name, const std::string& next) {
    const std::vector<std::string> t = Texts(sheet);
    auto from = std::find_if(t.begin(), t.end(), [&](const std::string& x) { return x.rfind(name, 0) == 0; });
    auto to = next.empty() ? t.end()
                           : std::find_if(from, t.end(), [&](const std::string& x) { return x.rfind(next, 0) == 0; });
    return std::vector<std::string>(from, to);
  };
  const auto allSmall = cardTexts(small[0], "Do Everything", "Quarter Back");
  for (const char* label : {" Def ", " Int ", "KRet ", "PRet ", "Punt ", "Defense", "S RET"})
    EXPECT_TRUE(Has(allSmall, label)) << label;
  EXPECT_FALSE(Has(allSmall, "Kick "));
  EXPECT_FALSE(Has(allSmall, "Block"));
  const auto passerSmall = cardTexts(small[0], "Quarter Back", "Wide Out");
  EXPECT_FALSE(Has(passerSmall, "Age "));
  EXPECT_FALSE(Has(passerSmall, "Block"));
  EXPECT_TRUE(Has(passerSmall, " 10  10  400  0  5"));
  EXPECT_FALSE(Has(cardTexts(small[0], "Wide Out", "Run Ner"), "Block"));
  EXPECT_TRUE(Has(cardTexts(small[0], "Run Ner", "Mix Ed"), "RB KR"));
  EXPECT_TRUE(Has(cardTexts(small[0], "Tight End", ""), "Block"));

  // Six players at four a sheet: the first four are on large[0], and "Mix Ed" and "Tight End" on
  // large[1].
  const auto large = LayOutPlayerCards(CardSize::Large, players, kTeam, kPortraitLetter, {}, m);
  ASSERT_EQ(large.size(), 2u);
  const auto allLarge = cardTexts(large[0], "Do Everything", "Quarter Back");
  EXPECT_TRUE(Has(allLarge, "Punting "));
  EXPECT_FALSE(Has(allLarge, "Kicking "));
  EXPECT_TRUE(Has(allLarge, "Durability   "));
  const auto passerLarge = cardTexts(large[0], "Quarter Back", "Wide Out");
  // 10 of 10 is 100.0 percent, and 5 touchdowns in 10 attempts 50.0. Each of the four parts of the
  // passer rating reaches its cap of 2.375, so the rating is 9.5 / 6 * 100 = 158.3.
  EXPECT_TRUE(Has(passerLarge, " 10  10 100.0  400   0   0.0  5  50.0 158.3"));
  EXPECT_FALSE(Has(passerLarge, "Run Block  "));
  EXPECT_TRUE(Has(cardTexts(large[0], "Wide Out", "Run Ner"), "  1    3    8  8.0  0  0"));
  // The last card of its sheet, hence no next name.
  const auto backLarge = cardTexts(large[0], "Run Ner  7", "");
  ASSERT_FALSE(backLarge.empty());
  EXPECT_TRUE(Has(backLarge, "RBKR"));
  EXPECT_EQ(std::count(backLarge.begin(), backLarge.end(), "RBKR"), 2);  // beside the name and at the foot
  EXPECT_TRUE(Has(backLarge, "Short Yardage "));
  EXPECT_TRUE(Has(cardTexts(large[1], "Mix Ed", "Tight End"), "Short Yardage "));
  EXPECT_FALSE(Has(cardTexts(large[1], "Tight End", ""), "Short Yardage "));
  // The number stands after two blanks; the positions to the right, 400 twips from the edge.
  const CardText* codes = FindText(large[0], "RBKR");
  ASSERT_NE(codes, nullptr);
  // The first match is the one beside the name. The card's right edge is 6121 + 6120 = 12241; less
  // 720 for four characters and the 400 margin, the text starts at 11121.
  EXPECT_DOUBLE_EQ(codes->x, 6121 + 6120 - 4 * 180.0 - 400);
}
