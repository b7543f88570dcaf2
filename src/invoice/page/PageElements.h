#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>

// Every element of the invoice page, named once. The loading, layout files, painting and printing
// address elements only through these names, so a misspelt name fails the build instead of
// missing an element at run time; the design page creates each of them.
namespace invoice::elements {

// A control array: members "name(0)" to "name(count - 1)".
struct ElementArray {
  QLatin1String name;
  int count;

  // The name of one member; the index must lie inside the array.
  QString operator()(int index) const;
  QStringList all() const;
};

// The header: title, document number, date and time.
inline constexpr QLatin1String Title{"lbl(1)"};
inline constexpr QLatin1String CodeCaption{"lbl(50)"};
inline constexpr QLatin1String Code{"txtCodigo"};
inline constexpr QLatin1String Series{"txtSerie"};
inline constexpr QLatin1String DateCaption{"lbl(8)"};
inline constexpr QLatin1String Date{"txtFecha"};
inline constexpr QLatin1String Time{"txtHora"};
inline constexpr QLatin1String CopyLine{"lblOriginalDuplicado"};
inline constexpr QLatin1String Version{"lblVersion"};

// The client block and the company block, each a caption over four lines with a lookup button
// beside each line; the seller who made the sale under the company block.
inline constexpr QLatin1String ClientCaption{"lbl(0)"};
inline constexpr ElementArray ClientLines{QLatin1String("txtCliente"), 4};
inline constexpr ElementArray ClientLookups{QLatin1String("cmdConsultaCliente"), 4};
inline constexpr QLatin1String SellerCaption{"lbl(2)"};
inline constexpr ElementArray SellerLines{QLatin1String("txtVendedor"), 4};
inline constexpr ElementArray SellerLookups{QLatin1String("cmdConsultaVendedor"), 4};
inline constexpr QLatin1String SellerCode{"lblCodigoVendedor"};
inline constexpr QLatin1String SellerName{"lblNombreVendedor"};

// The tax bands: base, rate and quota of up to three rates, under one caption.
inline constexpr QLatin1String TaxBandsCaption{"lbl(6)"};
inline constexpr int TaxBandCount = 3;
inline constexpr ElementArray TaxBases{QLatin1String("txtBase"), TaxBandCount};
inline constexpr ElementArray TaxRates{QLatin1String("txtPorcentajeIva"), TaxBandCount};
inline constexpr ElementArray TaxQuotas{QLatin1String("txtCuotaIVA"), TaxBandCount};
inline constexpr QLatin1String TaxIncluded{"lblImpuestosIncluidos"};

// The foot amounts, each with its caption and its currency sign.
inline constexpr QLatin1String VatCaption{"lbl(18)"};
inline constexpr QLatin1String Vat{"txtIva"};
inline constexpr QLatin1String VatCurrency{"lbl(17)"};
inline constexpr QLatin1String TotalCaption{"lbl(14)"};
inline constexpr QLatin1String Total{"txtTotal"};
inline constexpr QLatin1String TotalCurrency{"lbl(15)"};
inline constexpr QLatin1String PaidCaption{"lbl(19)"};
inline constexpr QLatin1String Paid{"txtAbonado"};
inline constexpr QLatin1String PaidCurrency{"lbl(4)"};
inline constexpr QLatin1String ChangeCaption{"lbl(22)"};
inline constexpr QLatin1String Change{"txtCambio"};
inline constexpr QLatin1String ChangeCurrency{"lbl(3)"};
inline constexpr QLatin1String FootCaption{"lbl(5)"};

// The foot: page number, carried-forward line, the shop's closing texts, signature and pictures.
// The page number and the carried-forward line are arrays: the printing adds a member per sheet.
inline constexpr ElementArray PageNumbers{QLatin1String("lblPagina"), 1};
inline constexpr ElementArray CarriedForwards{QLatin1String("lblSumaSigue"), 1};
inline constexpr QLatin1String PageNumber{"lblPagina(0)"};
inline constexpr QLatin1String CarriedForward{"lblSumaSigue(0)"};
inline constexpr QLatin1String PaymentDetails{"txtDespedidaDetalles"};
inline constexpr QLatin1String Closing1{"txtDespedida1"};
inline constexpr QLatin1String Closing2{"txtDespedida2"};
inline constexpr QLatin1String Closing3{"txtDespedida3"};
inline constexpr QLatin1String Signature{"lblFirma"};
inline constexpr QLatin1String Qr{"picBitmapQR"};
inline constexpr QLatin1String LogoBox{"picLogo"};
inline constexpr QLatin1String LogoImage{"imageLogo"};

// What only the layout files and the frames show.
inline constexpr ElementArray FreeLabels{QLatin1String("lblLibre"), 15};
inline constexpr ElementArray FreeLines{QLatin1String("LineLibre"), 20};
inline constexpr int FrameLineCount = 12;
// A frame line, numbered from 1: "Line1" to "Line12".
QString FrameLine(int number);

// The screen's buttons, never printed.
inline constexpr QLatin1String Print{"cmdImprimir"};
inline constexpr QLatin1String PrintTicket{"cmdImprimirT"};
inline constexpr QLatin1String Close{"cmdCerrar"};
// Row navigation: first, back, on, last are members 3, 0, 1, 2.
inline constexpr ElementArray Navigators{QLatin1String("cmdNavegadorUsuario"), 4};
// The grid boundary's buttons: down above the grid, up at its foot.
inline constexpr QLatin1String BoundaryDown{"Button1"};
inline constexpr QLatin1String BoundaryUp{"Button2"};

// The layout files spell the rate boxes and the VAT total in capitals; the page does not.
inline constexpr QLatin1String TaxRatesInLayoutFiles{"txtPorcentajeIVA"};
inline constexpr QLatin1String VatInLayoutFiles{"txtIVA"};

// The boxes whose figures line up on their decimal places: the tax bands and the foot amounts.
QStringList AmountBoxes();
// The tax bands' boxes: bases, then rates, then quotas.
QStringList TaxBandBoxes();
// What the A4 sheet moves down with the foot: the tax bands, the amounts, their captions and signs.
QStringList FootBlock();
// What moves with the grid boundary: the client and company blocks with their captions and
// buttons, the number, date and time, the seller, and the boundary's own upper button. The title,
// the version label and the series box stay; the copy line moves only in Portuguese mode, where it
// stands inside the header.
QStringList HeaderBlock(bool portugueseMode);

} // namespace invoice::elements
