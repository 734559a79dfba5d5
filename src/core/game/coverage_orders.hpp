#pragma once
// The man-coverage pairing (AssignPassCoverage) takes the order of a line-up's last sort
// again when the line-up brings the same keys.

namespace tolvane {

// Drops the orders kept from earlier sorts, so the next pairings sort from scratch (a
// test compares the two).
void ForgetCoverageOrders();

}  // namespace tolvane
