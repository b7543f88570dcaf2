#include "invoice/layout/LayoutFileTargets.h"

#include "invoice/page/PageModel.h"

namespace invoice {

namespace {

constexpr int FreeLabelCount = 15;
constexpr int FreeLineCount = 20;

LayoutTarget single(const char* name) {
  return {QLatin1String(name), QLatin1String(name)};
}

// A member of a control array: "lbl_1" in the file, "lbl(1)" on the page.
LayoutTarget member(const char* array, int index) {
  return {QLatin1String(array) + QLatin1Char('_') + QString::number(index),
          ArrayElementName(QLatin1String(array), index)};
}

std::vector<LayoutTarget> members(const char* array, int count) {
  std::vector<LayoutTarget> targets;
  for (int index = 0; index < count; ++index) {
    targets.push_back(member(array, index));
  }
  return targets;
}

std::vector<LayoutTarget> headerTargets() {
  LayoutTarget seller = member("lbl", 2);
  seller.sellerCaption = true;
  return {member("lbl", 1),
          member("lbl", 50),
          single("txtCodigo"),
          single("lblOriginalDuplicado"),
          member("lbl", 8),
          single("txtFecha"),
          single("txtHora"),
          member("lbl", 0),
          member("txtCliente", 0),
          member("txtCliente", 1),
          member("txtCliente", 2),
          member("txtCliente", 3),
          seller,
          member("txtVendedor", 0),
          member("txtVendedor", 1),
          member("txtVendedor", 2),
          member("txtVendedor", 3),
          single("lblCodigoVendedor"),
          single("lblNombreVendedor")};
}

std::vector<LayoutTarget> footerTargets() {
  std::vector<LayoutTarget> targets = {single("txtDespedidaDetalles"),
                                       single("txtDespedida1"),
                                       single("txtDespedida2"),
                                       single("txtDespedida3"),
                                       member("lblPagina", 0),
                                       member("lblSumaSigue", 0),
                                       member("lbl", 5),
                                       member("lbl", 6)};
  for (int band = 0; band < 3; ++band) {
    targets.push_back(member("txtBase", band));
  }
  // The files spell the rate boxes and the VAT total in capitals; the page's controls do not.
  for (int band = 0; band < 3; ++band) {
    LayoutTarget rate = member("txtPorcentajeIVA", band);
    rate.element = ArrayElementName(QStringLiteral("txtPorcentajeIva"), band);
    targets.push_back(rate);
  }
  for (int band = 0; band < 3; ++band) {
    targets.push_back(member("txtCuotaIVA", band));
  }
  for (const int index : {18, 14, 19, 22, 17, 15, 4, 3}) {
    targets.push_back(member("lbl", index));
  }
  targets.push_back({QStringLiteral("txtIVA"), QStringLiteral("txtIva")});
  for (const char* name : {"txtTotal", "txtAbonado", "txtCambio"}) {
    targets.push_back(single(name));
  }
  return targets;
}

} // namespace

const std::vector<LayoutTarget>& HeaderLayoutTargets() {
  static const std::vector<LayoutTarget> targets = headerTargets();
  return targets;
}

const std::vector<LayoutTarget>& FreeLabelTargets() {
  static const std::vector<LayoutTarget> targets = members("lblLibre", FreeLabelCount);
  return targets;
}

const std::vector<LayoutTarget>& FreeLineTargets() {
  static const std::vector<LayoutTarget> targets = members("LineLibre", FreeLineCount);
  return targets;
}

const std::vector<LayoutTarget>& FooterLayoutTargets() {
  static const std::vector<LayoutTarget> targets = footerTargets();
  return targets;
}

} // namespace invoice
