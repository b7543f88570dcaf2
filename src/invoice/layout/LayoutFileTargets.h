#pragma once

#include <QString>

#include <vector>

namespace invoice {

// One element a layout file may restyle: the prefix of its variables ("lbl_1", "txtIVA") and the
// page element it stands for ("lbl(1)", "txtIva").
struct LayoutTarget {
  QString variable;
  QString element;
  // The seller caption: "Sin texto vendedor" strips the word "Vendedor " from it instead of
  // replacing it, so a shop can keep the commercial name alone.
  bool sellerCaption = false;
};

// In the order the files apply them.
const std::vector<LayoutTarget>& HeaderLayoutTargets(); // A4A5personalizadaC.txt
const std::vector<LayoutTarget>& FreeLabelTargets();    // A4A5personalizadaD.txt, lblLibre_0..14
const std::vector<LayoutTarget>& FreeLineTargets();     // A4A5personalizadaD.txt, LineLibre_0..19
const std::vector<LayoutTarget>& FooterLayoutTargets(); // A4A5personalizadaP.txt

} // namespace invoice
