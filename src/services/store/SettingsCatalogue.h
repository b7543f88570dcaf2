#pragma once

#include "services/store/Setting.h"

// Every setting the tool reads, declared once: callers name the entry, never retype its group and
// variable. Groups and variables are the point-of-sale program's own texts (it reads the same
// rows).
namespace services::settings {

inline const QString GeneralGroup = QStringLiteral("PERSONALIZACIÓN GENERAL");
inline const QString LocalGroup = QStringLiteral("PERSONALIZACIÓN LOCAL");

// ---- Start-up and common procedures ----

// Empty: an empty entry passes the administrator gate.
inline const Setting AdministratorPassword{
    QStringLiteral("CLAVES"), QStringLiteral("ADMINISTRADOR"), SettingStore::Principal, {}, {}};
// Not read by the tool, but created with "False" like the point-of-sale program does.
inline const Setting AskWarehouse{GeneralGroup,
                                  QStringLiteral("PREGUNTAR ALMACÉN"),
                                  SettingStore::Principal,
                                  QStringLiteral("False"),
                                  {}};
// Currency decimals; an empty value is written back as "2" before it is used.
inline const Setting CurrencyDecimals{GeneralGroup,
                                      QStringLiteral("DECIMALES MONEDA"),
                                      SettingStore::Principal,
                                      {},
                                      QStringLiteral("2")};
// "0" to "3"; anything else means 0.
inline const Setting QuantityDecimals{GeneralGroup,
                                      QStringLiteral("NUMERO DECIMALES"),
                                      SettingStore::Principal,
                                      {},
                                      QStringLiteral("0")};
// Ticket text width in characters; empty or not a number: 30.
inline const Setting TicketTextWidth{GeneralGroup,
                                     QStringLiteral("ANCHO TEXTO TICKET"),
                                     SettingStore::Profile,
                                     {},
                                     QStringLiteral("30")};
// "S": the operator picks the printer from a list.
inline const Setting AskPrinter{
    GeneralGroup, QStringLiteral("PEDIR IMPRESORA"), SettingStore::Principal, {}, {}};
// "S" once the clients live in table Clientes; otherwise the pickers use ClientesOld.
inline const Setting ClientsMoved{
    QStringLiteral("TRASPASO CLIENTES"), QStringLiteral("HECHO"), SettingStore::Master, {}, {}};

// ---- Touch forms ----

// The text preset key F1 to F8 of the description form appends (name the key with withSuffix, "1"
// to "8"); this terminal's own.
inline const Setting DescriptionPreset{
    GeneralGroup, QStringLiteral("DESCRIP F"), SettingStore::Profile, {}, {}};
// The name of the client key ("NIF", "Teléfono", …); empty means the telephone, and the client form
// then stores "Teléfono".
inline const Setting ClientKeyName{
    GeneralGroup, QStringLiteral("CLAVE CLIENTE"), SettingStore::Principal, {}, {}};

// ---- Invoice loading and page ----

// Sale loading. "S"/"N" settle the tax breakdown of the page; empty asks the operator when
// prices include VAT.
inline const Setting TaxBreakdownA4A5{
    GeneralGroup, QStringLiteral("DESGLOSE IMP A4/A5"), SettingStore::Principal, {}, {}};
// "S": the sale's line amounts are stored without VAT and shown with it unless broken down.
inline const Setting PricesIncludeTax{
    GeneralGroup, QStringLiteral("PRECIOS IVA INCLUIDO"), SettingStore::Principal, {}, {}};
// The company block of the page: "TICKET 1" to "TICKET 4" (name the line with withSuffix).
inline const Setting CompanyLine{
    GeneralGroup, QStringLiteral("TICKET "), SettingStore::Principal, {}, {}};
// Written in capitals after the seller caption.
inline const Setting CommercialName{
    GeneralGroup, QStringLiteral("NOMBRE COMERCIAL"), SettingStore::Principal, {}, {}};
// "S": a row "units x unit price" under every line with units.
inline const Setting PriceDetailRows{
    GeneralGroup, QStringLiteral("DESGLOSAR PRECIO"), SettingStore::Principal, {}, {}};

// The page on screen. The shop's own captions: when set they replace the translated default as
// they are, in either language.
inline const Setting CaptionCode{
    GeneralGroup, QStringLiteral("A4/A5 Código"), SettingStore::Principal, {}, {}};
inline const Setting CaptionSale{
    GeneralGroup, QStringLiteral("A4/A5 Venta"), SettingStore::Principal, {}, {}};
inline const Setting CaptionDate{
    GeneralGroup, QStringLiteral("A4/A5 Fecha"), SettingStore::Principal, {}, {}};
inline const Setting CaptionClient{
    GeneralGroup, QStringLiteral("A4/A5 Cliente"), SettingStore::Principal, {}, {}};
inline const Setting CaptionSeller{
    GeneralGroup, QStringLiteral("A4/A5 Vendedor"), SettingStore::Principal, {}, {}};
inline const Setting CaptionUnits{
    GeneralGroup, QStringLiteral("A4/A5 Unidades"), SettingStore::Principal, {}, {}};
inline const Setting CaptionProductCode{
    GeneralGroup, QStringLiteral("A4/A5 Código de Producto"), SettingStore::Principal, {}, {}};
inline const Setting CaptionProduct{
    GeneralGroup, QStringLiteral("A4/A5 Producto"), SettingStore::Principal, {}, {}};
inline const Setting CaptionSubtotal{
    GeneralGroup, QStringLiteral("A4/A5 Subtotal"), SettingStore::Principal, {}, {}};
inline const Setting CaptionTaxRate{
    GeneralGroup, QStringLiteral("A4/A5 Imp (%)"), SettingStore::Principal, {}, {}};
inline const Setting CaptionTaxes{
    GeneralGroup, QStringLiteral("A4/A5 Impuestos"), SettingStore::Principal, {}, {}};
inline const Setting CaptionTotal{
    GeneralGroup, QStringLiteral("A4/A5 TOTAL"), SettingStore::Principal, {}, {}};
inline const Setting CaptionPaid{
    GeneralGroup, QStringLiteral("A4/A5 Pagado"), SettingStore::Principal, {}, {}};
inline const Setting CaptionChange{
    GeneralGroup, QStringLiteral("A4/A5 Cambio"), SettingStore::Principal, {}, {}};
inline const Setting CaptionPage{
    GeneralGroup, QStringLiteral("A4/A5 Página"), SettingStore::Principal, {}, {}};
inline const Setting CaptionCarriedForward{
    GeneralGroup, QStringLiteral("A4/A5 Suma y sigue"), SettingStore::Principal, {}, {}};
inline const Setting CaptionTaxIncluded{
    GeneralGroup, QStringLiteral("A4/A5 IMP INCL"), SettingStore::Principal, {}, {}};
inline const Setting CaptionTaxBase{
    GeneralGroup, QStringLiteral("A4/A5 Base"), SettingStore::Principal, {}, {}};
inline const Setting CaptionTaxBandRate{
    GeneralGroup, QStringLiteral("A4/A5 %Imp"), SettingStore::Principal, {}, {}};
inline const Setting CaptionTaxQuota{
    GeneralGroup, QStringLiteral("A4/A5 Cuota Imp"), SettingStore::Principal, {}, {}};
// Shown after the change amount.
inline const Setting CurrencyAbbreviation{
    GeneralGroup, QStringLiteral("ABREVIATURA MONEDA"), SettingStore::Principal, {}, {}};
// Foot of the page: the word before a payment name, the refund text and the closing texts.
inline const Setting PaymentWord{
    GeneralGroup, QStringLiteral("PAGO"), SettingStore::Principal, {}, {}};
inline const Setting RefundText{
    GeneralGroup, QStringLiteral("DEVOLUCION"), SettingStore::Principal, {}, {}};
inline const Setting PaymentDetailsText{
    GeneralGroup, QStringLiteral("DESPEDIDA DETALLES"), SettingStore::Principal, {}, {}};
inline const Setting ClosingText1{
    GeneralGroup, QStringLiteral("DESPEDIDA A4A5 1"), SettingStore::Principal, {}, {}};
inline const Setting ClosingText2{
    GeneralGroup, QStringLiteral("DESPEDIDA A4A5 2"), SettingStore::Principal, {}, {}};
// "N" prints the client block, or the company block, in regular type.
inline const Setting ClientBlockBold{
    GeneralGroup, QStringLiteral("DATOS CLIENTE NEGRITA"), SettingStore::Principal, {}, {}};
inline const Setting CompanyBlockBold{
    GeneralGroup, QStringLiteral("DATOS EMPRESA NEGRITA"), SettingStore::Principal, {}, {}};
// "S": the client of a sale cannot be changed from the invoice (its client button refuses).
inline const Setting ClientChangeForbidden{QStringLiteral("CONFIGURACIÓN GENERAL"),
                                           QStringLiteral("NO ALTERAR"),
                                           SettingStore::Principal,
                                           {},
                                           {}};
// The logo's printer driver when the data folder's logo file names none.
inline const Setting LogoPrinterDriver{
    GeneralGroup, QStringLiteral("IMPRESORA DRIVER LOGO"), SettingStore::Profile, {}, {}};
// How far the shop moved the lines grid down, in twips; replayed in whole 120-twip steps.
inline const Setting GridTopOffset{
    GeneralGroup, QStringLiteral("TOP GRID"), SettingStore::Profile, {}, {}};
// TicketBAI: the data sub-folder of the QR pictures, their printed size ("2" or "4" a third,
// "3" a half) and the caption of a provisional copy.
inline const Setting TicketBaiFolder{
    GeneralGroup, QStringLiteral("TBAI SUBCARPETA"), SettingStore::Principal, {}, {}};
inline const Setting TicketBaiQrSize{
    GeneralGroup, QStringLiteral("TBAI QR TAMANO A4A5"), SettingStore::Principal, {}, {}};
inline const Setting TicketBaiProvisionalCaption{
    GeneralGroup, QStringLiteral("TBAI EXE RESGUARDO"), SettingStore::Principal, {}, {}};

// ---- Document numbering ----

// The next document number the shop has set; empty or not a number counts as 1.
inline const Setting InvoiceCounter{
    QStringLiteral("CONTADORES"), QStringLiteral("FACTURAS2"), SettingStore::Principal, {}, {}};

// ---- Printing ----

// Paper and orientation: "S" settles the choice without asking. The A5 switch counts only when
// the A4 one is off, the landscape switch only when the portrait one is off.
inline const Setting PrintOnA4{
    GeneralGroup, QStringLiteral("IMPRIMIR EN A4"), SettingStore::Principal, {}, {}};
inline const Setting PrintOnA5{
    GeneralGroup, QStringLiteral("IMPRIMIR EN A5"), SettingStore::Principal, {}, {}};
inline const Setting PrintPortrait{
    GeneralGroup, QStringLiteral("IMPRIMIR A4/A5 VERTICAL"), SettingStore::Principal, {}, {}};
inline const Setting PrintLandscape{
    GeneralGroup, QStringLiteral("IMPRIMIR A4/A5 HORIZONTAL"), SettingStore::Principal, {}, {}};
// "S": this terminal's paper carries a printed letterhead, so the company block stays blank.
inline const Setting Letterhead{
    GeneralGroup, QStringLiteral("MEMBRETE FV"), SettingStore::Profile, {}, {}};
// A picture file printed as the invoice's logo.
inline const Setting LogoPictureA4{
    GeneralGroup, QStringLiteral("IMPRESORA DRIVER LOGO A4"), SettingStore::Profile, {}, {}};
// "S": Portuguese documents also print their duplicate and triplicate copies.
inline const Setting SecondTicket{
    GeneralGroup, QStringLiteral("SEGUNDO TICKET"), SettingStore::Profile, {}, {}};
// Boxes and frames of the printed page, each on with "S".
inline const Setting BiggerTotal{
    GeneralGroup, QStringLiteral("TOTAL MAS GRANDE"), SettingStore::Principal, {}, {}};
inline const Setting NoHeaderBoxes{
    GeneralGroup, QStringLiteral("CUADROS A4/A5 CAB"), SettingStore::Principal, {}, {}};
inline const Setting NoClientBoxes{
    GeneralGroup, QStringLiteral("CUADROS CLIENTE"), SettingStore::Principal, {}, {}};
inline const Setting NoCompanyBoxes{
    GeneralGroup, QStringLiteral("CUADROS EMPRESA"), SettingStore::Principal, {}, {}};
inline const Setting NoFootBoxes{
    GeneralGroup, QStringLiteral("CUADROS A4/A5 PIE"), SettingStore::Principal, {}, {}};
inline const Setting ClientFrame{
    GeneralGroup, QStringLiteral("RECUADROS UNICOS CLIENTE"), SettingStore::Principal, {}, {}};
inline const Setting ClientFrameBold{
    GeneralGroup, QStringLiteral("RECUADROS UNICOS NEGR CLI"), SettingStore::Principal, {}, {}};
inline const Setting CompanyFrame{
    GeneralGroup, QStringLiteral("RECUADROS UNICOS EMPRESA"), SettingStore::Principal, {}, {}};
inline const Setting CompanyFrameBold{
    GeneralGroup, QStringLiteral("RECUADROS UNICOS NEGR EMP"), SettingStore::Principal, {}, {}};
inline const Setting HeaderFrame{
    GeneralGroup, QStringLiteral("RECUADROS UNICOS"), SettingStore::Principal, {}, {}};
inline const Setting HeaderFrameBold{
    GeneralGroup, QStringLiteral("RECUADROS UNICOS NEGRITA"), SettingStore::Principal, {}, {}};

// ---- Touch query picker ----

// The caption of the client key column; empty: "Teléfono" (translated), written back so the shop's
// settings screen shows it.
inline const Setting ClientKeyCaption{
    GeneralGroup, QStringLiteral("CLAVE CLIENTE"), SettingStore::Principal, {}, {}};
// Captions of the second and third client columns; empty: "Libre 2", "Libre 3".
inline const Setting ClientDataCaption1{
    GeneralGroup, QStringLiteral("DATO CLIENTE 1"), SettingStore::Principal, {}, {}};
inline const Setting ClientDataCaption2{
    GeneralGroup, QStringLiteral("DATO CLIENTE 2"), SettingStore::Principal, {}, {}};
// The search column the operator last chose in a picker, per table ("CONSULTATACTIL Clientes";
// name the table with withSuffix).
inline const Setting PickerSearchColumn{
    LocalGroup, QStringLiteral("CONSULTATACTIL "), SettingStore::Profile, {}, {}};
// The client list's look on this terminal, stored back when the operator accepts a client.
inline const Setting ClientHeaderFontSize{
    LocalGroup, QStringLiteral("TAMAÑO LETRA CLIENTE HEAD"), SettingStore::Profile, {}, {}};
inline const Setting ClientDetailFontSize{
    LocalGroup, QStringLiteral("TAMAÑO LETRA CLIENTE DETALLES"), SettingStore::Profile, {}, {}};
// Row height in twips.
inline const Setting ClientRowHeight{
    LocalGroup, QStringLiteral("ALTO CLIENTE"), SettingStore::Profile, {}, {}};
// Width in twips of grid column n ("COLUMNAS CLIENTE 0"; name the column with withSuffix).
inline const Setting ClientColumnWidth{
    LocalGroup, QStringLiteral("COLUMNAS CLIENTE "), SettingStore::Profile, {}, {}};
// "TACHADO": the client key column is shown struck through ("NO TACHADO" otherwise).
inline const Setting ClientKeyStruck{
    LocalGroup, QStringLiteral("ID CLIENTE"), SettingStore::Profile, {}, {}};
// The grid header colour as hexadecimal blue-green-red, as the point-of-sale program writes it.
inline const Setting GridHeaderColour{
    QStringLiteral("Colores"), QStringLiteral("Cabecera"), SettingStore::Profile, {}, {}};
// The printers of this terminal, listed when the installed printers are not offered.
inline const Setting TicketPrinterDriver{
    GeneralGroup, QStringLiteral("IMPRESORA DRIVER TICKET"), SettingStore::Profile, {}, {}};
inline const Setting KitchenPrinterDriver{
    GeneralGroup, QStringLiteral("IMPRESORA DRIVER TICKET COCINA"), SettingStore::Profile, {}, {}};
inline const Setting KitchenPrinterDriver2{GeneralGroup,
                                           QStringLiteral("IMPRESORA DRIVER TICKET COCINA 2"),
                                           SettingStore::Profile,
                                           {},
                                           {}};
inline const Setting KitchenPrinterDriver3{GeneralGroup,
                                           QStringLiteral("IMPRESORA DRIVER TICKET COCINA 3"),
                                           SettingStore::Profile,
                                           {},
                                           {}};
inline const Setting KitchenName2{
    GeneralGroup, QStringLiteral("NOMBRE COCINA 2"), SettingStore::Profile, {}, {}};
inline const Setting KitchenName3{
    GeneralGroup, QStringLiteral("NOMBRE COCINA 3"), SettingStore::Profile, {}, {}};

} // namespace services::settings
