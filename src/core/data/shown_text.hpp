#pragma once
// League texts as files made for people show them (saved reports, the website), and names
// that no league file should hold.

#include <string>
#include <string_view>

namespace tolvane {

// Whether a stored name holds a byte no name holds: a control character (a zero byte inside
// the text among them) or a byte Windows-1252 leaves undefined. A file whose names do is
// damaged, most often written over by something else.
bool HoldsForeignBytes(std::string_view text);

// A league text as a file written for people shows it: a control character (a zero byte of
// an unwritten record, a line break or an escape inside a name) as a blank, the rest as it
// is (Windows-1252).
std::string BlankedControls(std::string_view leagueText);
// The same text for an HTML page: UTF-8 (the page says so), the five characters & < > " '
// as entities, so a name can never become markup, and a control character as a blank.
std::string HtmlText(std::string_view leagueText);

}  // namespace tolvane
