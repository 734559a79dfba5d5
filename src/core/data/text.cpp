/*
 * Converts text between one-byte Windows-1252 and UTF-8, and trims, pads, checks and escapes it.
 * One table of the bytes 0x80 to 0x9F serves both directions and the check for foreign bytes;
 * other bytes equal their code points. HtmlText converts first and escapes the UTF-8 result. The
 * functions share no changing state and return new strings, so they can be called in any order.
 */
#include "core/data/text.hpp"

#include "core/data/shown_text.hpp"

#include <array>
#include <cctype>
#include <cstdint>
#include <string>

namespace tolvane {

namespace {

// Code points of bytes 0x80..0x9F; 0 where Windows-1252 leaves the byte undefined.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The code point's size picks one to four bytes: 0x20AC takes the three-byte branch and becomes E2
// 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (unsigned char b : s) {
    char32_t c = b;
    // An undefined byte keeps its own value as code point, so 0x81 becomes U+0081; Utf8ToCp1252
    // gives '?' for that.
    if (b >= 0x80 && b <= 0x9F) c = kHigh[b - 0x80] ? kHigh[b - 0x80] : char32_t(b);
    AppendUtf8(out, c);
  }
  return out;
}

std::string Utf8ToCp1252(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    char32_t c;
    std::size_t len;
    if (b < 0x80) {
      c = b;
      len = 1;
    } else if ((b & 0xE0) == 0xC0) {
      c = b & 0x1F;
      len = 2;
    } else if ((b & 0xF0) == 0xE0) {
      c = b & 0x0F;
      len = 3;
    } else if ((b & 0xF8) == 0xF0) {
      c = b & 0x07;
      len = 4;
    } else {
      out += '?';
      ++i;
      continue;
    }
    // A sequence cut short by the end of the text gives a single '?' and ends the conversion.
    if (i + len > s.size()) {
      out += '?';
      break;
    }
    bool bad = false;
    for (std::size_t k = 1; k < len; ++k) {
      unsigned char cb = static_cast<unsigned char>(s[i + k]);
      if ((cb & 0xC0) != 0x80) bad = true;
      c = (c << 6) | (cb & 0x3F);
    }
    // After a bad sequence only the lead byte is skipped, so the bytes behind it are read afresh:
    // C3 41 gives "?A".
    i += bad ? 1 : len;
    if (bad) {
      out += '?';
      continue;
    }
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      out += static_cast<char>(c);
      continue;
    }
    // The table's zeros cannot match here, since c is at least 0x80; a character without a
    // Windows-1252 byte stays '?'.
    char mapped = '?';
    for (std::size_t k = 0; k < kHigh.size(); ++k)
      if (kHigh[k] == c) mapped = static_cast<char>(0x80 + k);
    out += mapped;
  }
  return out;
}

std::string TrimRight(std::string_view s) { return std::string(TrimmedRight(s)); }

std::string Trim(std::string_view s) { return std::string(Trimmed(s)); }

// The result is exactly width bytes: longer text is cut, shorter text filled with blanks.
std::string Padded(std::string_view s, std::size_t width) {
  std::string out(s.substr(0, std::min(s.size(), width)));
  out.resize(width, ' ');
  return out;
}

std::string UpperCase(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // bytes from 0x80 up can be as char.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string LowerCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string TextFileFault(std::string_view contents) {
  for (std::size_t i = 0; i < contents.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(contents[i]);
    // Byte 0x1A is let through as the old DOS end-of-file mark; the position reported counts from
    // 0.
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != 0x1a)
      return "it is not a text file: a byte " + std::to_string(c) + " at " + std::to_string(i);
  }
  return "";
}

// Tabs and line breaks count as foreign here, unlike in TextFileFault.
bool HoldsForeignBytes(std::string_view text) {
  for (const unsigned char b : text)
    if (b < 0x20 || b == 0x7F || (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80] == 0)) return true;
  return false;
}

std::string BlankedControls(std::string_view leagueText) {
  std::string out(leagueText);
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  return out;
}

std::string HtmlText(std::string_view leagueText) {
  const std::string utf8 = Cp1252ToUtf8(leagueText);
  std::string out;
  out.reserve(utf8.size());
  for (char c : utf8) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default:
        // Without the cast, UTF-8 bytes from 0x80 up could compare as negative and be blanked.
        out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        break;
    }
  }
  return out;
}

}  // namespace tolvane
