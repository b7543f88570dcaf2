-- Tables of the shop's store as this tool uses them, for the embedded (SQLite) store.
-- The point-of-sale product owns these tables; this file serves the demo shop and the tests only.
-- Dates are ISO texts (YYYY-MM-DD, or YYYY-MM-DD HH:MM:SS), times HH:MM:SS, amounts numbers.
-- Each "-- store:" line starts the tables of one store file.

-- store: qbx
CREATE TABLE Config (Grupo TEXT, Variable TEXT, Valor TEXT);

CREATE TABLE Facturas (
  Codigo INTEGER PRIMARY KEY,
  Serie TEXT, Fecha TEXT, hora TEXT, FechaDeFactura TEXT, HoraDeFactura TEXT,
  CodigoDeFactura INTEGER, codigoNC TEXT, codigoT TEXT, CodigoTD TEXT, RSA TEXT, RSAvd TEXT,
  SerieExterna TEXT, CodigoExterno TEXT,
  TipoCobro TEXT, TipoCobroMixto TEXT, TipoCobroMixto2 TEXT, CobroMixto NUMERIC, CobroMixto2 NUMERIC,
  Vendedor TEXT, Total NUMERIC, Abonado NUMERIC, CuotaIva NUMERIC,
  Iva1 NUMERIC, Iva2 NUMERIC, Iva3 NUMERIC, Base1 NUMERIC, Base2 NUMERIC, Base3 NUMERIC,
  CuotaIva1 NUMERIC, CuotaIva2 NUMERIC, CuotaIva3 NUMERIC,
  Cliente1 TEXT, Cliente2 TEXT, Cliente3 TEXT, Cliente4 TEXT, Cliente5 TEXT,
  Cuenta TEXT, tarifa TEXT, Impresa TEXT, ImpresaA4A5 TEXT, Pretickets TEXT, TicketBai3 TEXT,
  TicketBai1 TEXT
);

CREATE TABLE FacturasLin (
  CodigoFactura INTEGER, Serie TEXT, Linea INTEGER, Unidades NUMERIC, CodigoProducto TEXT,
  Producto TEXT, Subtotal NUMERIC, IvaAplicado NUMERIC
);

CREATE TABLE FacturasOLD (
  Codigo INTEGER, Version INTEGER,
  Serie TEXT, Fecha TEXT, hora TEXT, FechaDeFactura TEXT, HoraDeFactura TEXT,
  CodigoDeFactura INTEGER, codigoNC TEXT, codigoT TEXT, CodigoTD TEXT, RSA TEXT, RSAvd TEXT,
  SerieExterna TEXT, CodigoExterno TEXT,
  TipoCobro TEXT, TipoCobroMixto TEXT, TipoCobroMixto2 TEXT, CobroMixto NUMERIC, CobroMixto2 NUMERIC,
  Vendedor TEXT, Total NUMERIC, Abonado NUMERIC, CuotaIva NUMERIC,
  Iva1 NUMERIC, Iva2 NUMERIC, Iva3 NUMERIC, Base1 NUMERIC, Base2 NUMERIC, Base3 NUMERIC,
  CuotaIva1 NUMERIC, CuotaIva2 NUMERIC, CuotaIva3 NUMERIC,
  Cliente1 TEXT, Cliente2 TEXT, Cliente3 TEXT, Cliente4 TEXT, Cliente5 TEXT,
  Cuenta TEXT, tarifa TEXT, Impresa TEXT, ImpresaA4A5 TEXT, Pretickets TEXT, TicketBai3 TEXT
);

CREATE TABLE FacturasOLDLin (
  CodigoFactura INTEGER, Version INTEGER, Serie TEXT, Linea INTEGER, Unidades NUMERIC,
  CodigoProducto TEXT, Producto TEXT, Subtotal NUMERIC, IvaAplicado NUMERIC
);

CREATE TABLE Pretickets (
  Codigo INTEGER PRIMARY KEY,
  Serie TEXT, Fecha TEXT, hora TEXT, FechaDeFactura TEXT, HoraDeFactura TEXT,
  CodigoDeFactura INTEGER, codigoNC TEXT, codigoT TEXT, CodigoTD TEXT, RSA TEXT, RSAvd TEXT,
  SerieExterna TEXT, CodigoExterno TEXT,
  TipoCobro TEXT, TipoCobroMixto TEXT, TipoCobroMixto2 TEXT, CobroMixto NUMERIC, CobroMixto2 NUMERIC,
  Vendedor TEXT, Total NUMERIC, Abonado NUMERIC, CuotaIva NUMERIC,
  Iva1 NUMERIC, Iva2 NUMERIC, Iva3 NUMERIC, Base1 NUMERIC, Base2 NUMERIC, Base3 NUMERIC,
  CuotaIva1 NUMERIC, CuotaIva2 NUMERIC, CuotaIva3 NUMERIC,
  Cliente1 TEXT, Cliente2 TEXT, Cliente3 TEXT, Cliente4 TEXT, Cliente5 TEXT,
  Cuenta TEXT, tarifa TEXT, Impresa TEXT, ImpresaA4A5 TEXT, Pretickets TEXT, TicketBai3 TEXT
);

CREATE TABLE PreticketsLin (
  CodigoPreticket INTEGER, Serie TEXT, Linea INTEGER, Unidades NUMERIC, CodigoProducto TEXT,
  Producto TEXT, Subtotal NUMERIC, IvaAplicado NUMERIC
);

CREATE TABLE ClientesOld (Cliente1 TEXT, Cliente2 TEXT, Cliente3 TEXT, Cliente4 TEXT);
CREATE TABLE Usuarios (Codigo TEXT, Nombre TEXT);
CREATE TABLE Pagos (Codigo TEXT, Nombre TEXT);
CREATE TABLE TarifasLin ("Artículo" TEXT, Tarifa TEXT, Precio NUMERIC);

-- store: data
CREATE TABLE "Artículos" ("Artículo" TEXT, "Descripción" TEXT, PVPGralSinIVAEu NUMERIC);

CREATE TABLE Clientes (
  Cliente INTEGER PRIMARY KEY,
  Libre1 TEXT, Libre2 TEXT, Libre3 TEXT, Libre4 TEXT, Libre5 TEXT,
  Observaciones TEXT, Tarifa TEXT,
  "Dirección" TEXT, "Población" TEXT, CP TEXT, Provincia TEXT, "Teléfono" TEXT, Fax TEXT,
  BancoNombre TEXT, CCCBanco TEXT, CCCAgencia TEXT, CCCControl TEXT, CCCCuenta TEXT,
  BancoAgencia TEXT, "Denominación" TEXT, email TEXT, FechaInicioFidelizacion TEXT
);

-- store: profile
CREATE TABLE Config (Grupo TEXT, Variable TEXT, Valor TEXT);

-- store: master
CREATE TABLE Config (Grupo TEXT, Variable TEXT, Valor TEXT);
