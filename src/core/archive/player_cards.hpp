#pragma once
// Printed player cards in two sizes: small cards (2 x 3.5 inches, ten to a landscape
// letter sheet for business-card stock) and large cards (4.25 x 5.5 inches, four to a
// portrait sheet for postcard stock). The layout is worked out here, in twips, from the
// page's size and the printer's font measures: each sheet becomes a list of drawing steps
// (texts in their font at their place, pictures at their place and size) that a printer
// adapter draws as one print document.
//
// A card shows the player's name, the stock football with his photo over it, a column of
// ratings, the blocks of statistics of one line (real-life or league season), his
// positions and his team's season and city; a large card adds the uniform number, more
// ratings and figures, and the program's banner at its foot.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/data/player_records.hpp"
#include "core/data/slots.hpp"
#include "core/data/stat_kind.hpp"

namespace tolvane {

enum class CardSize { Small = 0, Large = 1 };
enum class CardOrientation { Landscape, Portrait };
// The designed typefaces; the adapter draws them in faces of the same measures.
enum class CardFace { Arial, CourierNew };

struct CardFont {
  CardFace face = CardFace::Arial;
  double points = 10;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const CardFont&) const = default;
};

struct TwipSize {
  double width = 0;
  double height = 0;
};

// What the layout asks of the printer: the measures of a text, and the natural size of a
// picture file in twips (nothing when it cannot be read as a picture).
class CardMeasures {
 public:
  virtual ~CardMeasures() = default;
  virtual double TextWidth(const CardFont& font, std::string_view text) const = 0;
  virtual double LineHeight(const CardFont& font) const = 0;
  virtual std::optional<TwipSize> PictureSize(const std::filesystem::path& file) const = 0;
};

enum class CardPicture { StockFootball, Photo, Banner };

// A text whose top-left corner stands at (x, y).
struct CardText {
  CardFont font;
  double x = 0;
  double y = 0;
  std::string text;
};
// A picture drawn into the box (x, y, width, height); `file` for a photo.
struct CardImage {
  CardPicture picture = CardPicture::StockFootball;
  std::filesystem::path file;
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};
using CardStep = std::variant<CardText, CardImage>;

// One sheet: its own print document.
struct CardSheet {
  CardOrientation orientation = CardOrientation::Landscape;
  int cards = 0;
  std::vector<CardStep> steps;
};

// What a card reads of one player.
struct PrintedCard {
  PlayerRecord player;
  StatLineRecord line;      // the chosen statistics line
  std::string firstName;    // the two halves of the stored name
  std::string lastName;
  std::string photoName;    // the photo's stored file name
};

struct CardTeam {
  std::string city;
  int baseYear = 0;
};

// The stock football's natural size (84 x 75 pixels) and the banner's size in the main
// window, in twips.
inline constexpr TwipSize kStockFootballTwips{1260, 1125};
inline constexpr TwipSize kBannerTwips{3150, 795};
inline constexpr int kSmallCardsPerSheet = 10;
inline constexpr int kLargeCardsPerSheet = 4;

// The photo a stored name stands for: a bare file name of the photo folder (no separator,
// drive or "..") that ends in ".JPG", ".BMP", ".WMF", ".GIF" or "JPEG" (letter case
// counting), found without regard to case, a plain file longer than 50 bytes. Nothing is
// created or deleted; nothing when any of it fails.
std::optional<std::filesystem::path> CardPhotoFile(const std::filesystem::path& photoFolder, std::string_view name);

// The size a photo of natural size `natural` is drawn at on a card of `size` (a large card
// at one and a half times this).
TwipSize CardPhotoSize(CardSize size, TwipSize natural);

// The cards of `players`, in their order, on sheets of the page size `page` (in twips, with
// the orientation of the card size set: landscape for small cards, portrait for large).
std::vector<CardSheet> LayOutPlayerCards(CardSize size, const std::vector<PrintedCard>& players, const CardTeam& team,
                                         TwipSize page, const std::filesystem::path& photoFolder,
                                         const CardMeasures& measures);

// The card players of slot `slot`, the roster entries `indices` in order, with statistics
// line `kind`.
std::vector<PrintedCard> PrintedCardsOf(const SlotState& slots, int slot, const std::vector<int>& indices, StatKind kind);
CardTeam CardTeamOf(const SlotState& slots, int slot);

// The orientation of a card size's sheets.
CardOrientation CardSheetOrientation(CardSize size);

}  // namespace tolvane
