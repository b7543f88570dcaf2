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

// ---- Invoice loading and page ----

// ---- Printing ----

} // namespace services::settings
