#pragma once

namespace tolvane::ui {

// What this machine is in a head-to-head game's link: nothing, the host of an accepted
// call, or a client whose call was accepted.
enum class InternetRole { None, Host, Client };

}  // namespace tolvane::ui
