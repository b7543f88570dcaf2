#pragma once

#include <QString>

#include <array>

namespace pickers {

// One of the picker's three columns as its caller describes it.
struct PickerColumn {
  QString titulo; // caption, already translated by the caller
  QString campo;  // store column, optionally preceded by "DISTINCT "
  bool visible = true;
  int tipo = 3; // 4 marks a count column, shown right-aligned
};

// What the caller of the touch query picker sets before showing it.
struct PickerProperties {
  std::array<PickerColumn, 3> columns;
  int columnaBusqueda = 0;  // search column entry chosen when the picker opens
  QString titulo;           // shown after "Consulta de" in the window title
  QString tabla;            // the source table, or "Impresoras" for the printer list
  QString origen;           // "QBX" main store, "PROFILE" terminal store, else the data store
  int columnaResultado = 0; // which of the three columns answers the caller
  QString texto;            // the initial search text; on accept, the chosen value
  bool listaFija = true;    // cleared when the printer list comes from the installed printers
};

} // namespace pickers
