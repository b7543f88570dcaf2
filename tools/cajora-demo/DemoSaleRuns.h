#pragma once

#include <QString>

#include <vector>

namespace demo {

// One demo sale as the point-of-sale program would start the tool on it.
struct DemoSaleRun {
  // Base name of its PDF in the demo folder.
  QString name;
  // The fields argument of the tool.
  QString fields;
  // One line on what the sale shows.
  QString shows;
  // A text that the printed sheets (or, when browsing, the page) show.
  QString proof;
  // False in the browsing modes: there the print button pages on to the next document.
  bool printsSheet = true;
};

// Every demo sale, one for each mode of the page, in the order a new user should look at them.
std::vector<DemoSaleRun> DemoSaleRuns();

} // namespace demo
