#pragma once

#include "invoice/load/SaleLine.h"

#include "services/RunSettings.h"
#include "services/money/Money.h"

#include <QString>

#include <vector>

namespace invoice {

// Where the sale's header and lines come from.
enum class SaleSource {
  Live,      // Facturas / FacturasLin
  Archived,  // FacturasOLD / FacturasOLDLin, one version of an edited sale
  Preticket, // Pretickets / PreticketsLin, a provisional bill
};

// The sale-header values the load keeps for the printing and fiscal work that runs later, under
// the names the point-of-sale program gives the columns. Texts unless noted; dates "dd/MM/yyyy",
// times "hh:mm:ss". A value the sale does not carry stays empty.
struct Sale {
  bool found = false; // false: no such sale, or the key mode asked for none
  SaleSource source = SaleSource::Live;
  // The version (archived) or pre-ticket code the header was read by.
  QString browsedNumber;

  QString Codigo;          // the sale's key
  QString CodigoDeFactura; // the fiscal document number; empty while the sale has none
  QString FechaDeFactura;
  QString HoraDeFactura;
  QString Fecha;
  QString Hora;
  QString codigoNC; // not empty (above 0) for a credit note
  QString RSA;
  QString RSAvd; // read only when the certification line is printed
  QString Serie;
  QString codigoT;
  QString SerieExterna; // Portuguese mode only
  QString CodigoExterno;
  QString TipoCobro;
  QString TipoCobroMixto;
  QString TipoCobroMixto2;
  services::Money CobroMixto;
  services::Money CobroMixto2;
  QString tarifa;
  QString Cliente4;
  QString Cliente5;
  QString Cuenta;
  QString ImpresaA4A5; // "S" once printed on a page printer

  bool taxBreakdown = false;  // the three tax bands are shown, amounts without VAT
  bool priceDetail = false;   // "DESGLOSAR PRECIO": a units × price row under each line
  bool vatAddedShown = false; // the grid shows the line amounts with their VAT added

  // The lines as stored, in order; the page's lines table holds what the grid shows.
  std::vector<SaleLine> lines;

  // The command line of the run, as the load read it again at its start.
  services::RunSettings run;
};

} // namespace invoice
