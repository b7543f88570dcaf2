/*
 * Builds the picker's set-up for the printer list or the client list from the shop's
 * configuration, then runs the picker and returns the operator's choice. PickerPropertiesFor
 * chooses the set-up by kind and adds the search column remembered for its table in the profile
 * store. Consultar loads and activates a controller on that set-up and hands it to a presenter. It
 * then writes the search column in use back under the same profile key.
 */
#include "pickers/QueryLauncher.h"

#include "pickers/PickerController.h"
#include "pickers/PickerPresenter.h"
#include "services/RunSettings.h"
#include "services/money/Conversions.h"
#include "services/store/ConfigStore.h"
#include "services/store/SettingsCatalogue.h"
#include "services/store/Store.h"
#include "services/text/GeneralTranslation.h"

namespace pickers {

namespace settings = services::settings;

namespace {

const QString PrintersKind = QStringLiteral("Impresoras");
const QString ClientsKind = QStringLiteral("Clientes");
// The printer list reads better a little smaller than the picker's usual rows.
constexpr int PrinterFontReduction = 8;

// The Total column starts hidden and as a count column. Only the exact stored value "S" switches
// to the installed printers: the first column then takes the printer caption and the second is
// hidden, which leaves one visible column.
PickerProperties PrinterProperties(const PickerContext& context,
                                   const std::optional<QString>& callerBoxText) {
  const bool portuguese = context.run.portugueseMode;
  auto general = [portuguese](const QString& text) {
    return services::TraducirGeneral(text, portuguese);
  };
  PickerProperties properties;
  properties.tabla = PrintersKind;
  properties.titulo = general(QStringLiteral("Impresoras"));
  properties.texto = callerBoxText.value_or(QString());
  properties.columns = {{
      {general(QStringLiteral("Tipo")), QStringLiteral("Tipo"), true, 3},
      {general(QStringLiteral("Impresora")), QStringLiteral("Impresora"), true, 3},
      {general(QStringLiteral("Total")), QStringLiteral("Total"), false, 4},
  }};
  if (services::GetConfigValue(context.store.principal(), settings::AskPrinter) ==
      QStringLiteral("S")) {
    // The installed printers: one column, the device name.
    properties.listaFija = false;
    properties.columns[0].titulo = general(QStringLiteral("Impresora"));
    properties.columns[1].visible = false;
  }
  return properties;
}

// Portuguese runs always use "NC" and never read the store. Otherwise an empty stored caption is
// replaced by the Spanish word for telephone, which is written back to the principal store so
// later calls find a value.
QString ClientKeyCaption(const PickerContext& context) {
  if (context.run.portugueseMode) {
    return QStringLiteral("NC");
  }
  const services::StoreConnection& principal = context.store.principal();
  const QString caption = services::GetConfigValue(principal, settings::ClientKeyCaption);
  if (!caption.isEmpty()) {
    return caption;
  }
  const QString telephone = services::TraducirGeneral(QStringLiteral("Teléfono"), false);
  services::SetConfigValue(principal, settings::ClientKeyCaption, telephone);
  return telephone;
}

PickerProperties ClientProperties(const PickerContext& context,
                                  const std::optional<QString>& callerBoxText) {
  const bool portuguese = context.run.portugueseMode;
  const QString libre = services::TraducirGeneral(QStringLiteral("Libre"), portuguese);
  // The layout is chosen from the master store, while the captions below are read from the
  // principal store.
  const bool moved = services::GetConfigValue(context.store.master(), settings::ClientsMoved) ==
                     QStringLiteral("S");
  PickerProperties properties;
  properties.titulo = QStringLiteral("Cliente");
  const QString keyCaption = ClientKeyCaption(context);
  if (moved) {
    const services::StoreConnection& principal = context.store.principal();
    // When a stored caption is empty, the translated "Libre" followed by the column number (" 2"
    // or " 3") is used instead.
    const QString data1 = services::GetConfigValue(principal, settings::ClientDataCaption1);
    const QString data2 = services::GetConfigValue(principal, settings::ClientDataCaption2);
    properties.tabla = QStringLiteral("Clientes");
    properties.columns = {{
        {keyCaption, QStringLiteral("Libre1"), true, 3},
        {data1.isEmpty() ? libre + QStringLiteral(" 2") : data1, QStringLiteral("Libre2"), true, 3},
        {data2.isEmpty() ? libre + QStringLiteral(" 3") : data2, QStringLiteral("Libre3"), true, 3},
    }};
  } else {
    properties.tabla = QStringLiteral("ClientesOld");
    // Only this layout starts from the caller box's text; the moved layout leaves the search text
    // empty.
    properties.texto = callerBoxText.value_or(QString());
    properties.columns = {{
        {keyCaption, QStringLiteral("Cliente1"), true, 3},
        {libre + QStringLiteral(" 2"), QStringLiteral("Cliente2"), true, 3},
        {libre + QStringLiteral(" 3"), QStringLiteral("Cliente3"), true, 3},
    }};
  }
  return properties;
}

} // namespace

std::optional<PickerProperties> PickerPropertiesFor(const PickerContext& context,
                                                    const QString& kind,
                                                    const std::optional<QString>& callerBoxText,
                                                    const QString& origen) {
  std::optional<PickerProperties> properties;
  // Kinds must match exactly, case included; any other kind gets no set-up.
  if (kind == PrintersKind) {
    properties = PrinterProperties(context, callerBoxText);
  } else if (kind == ClientsKind) {
    properties = ClientProperties(context, callerBoxText);
  } else {
    return std::nullopt;
  }
  properties->origen = origen;
  properties->columnaResultado = 0;
  // The key is suffixed with the table name, so the two client layouts ("Clientes" and
  // "ClientesOld") each remember their own search column.
  const QString remembered = services::GetConfigValue(
      context.store.profile(), settings::PickerSearchColumn.withSuffix(properties->tabla));
  // When nothing is stored, the first entry (0) is used; a stored "2" opens on the third entry.
  properties->columnaBusqueda =
      remembered.isEmpty()
          ? 0
          : services::ConvertValue(remembered, services::ColumnType::Integer).toInt();
  return properties;
}

std::optional<QString> Consultar(const PickerContext& context, PickerPresenter& presenter,
                                 const QString& kind, const std::optional<QString>& callerBoxText,
                                 const QString& origen) {
  auto properties = PickerPropertiesFor(context, kind, callerBoxText, origen);
  if (!properties) {
    return std::nullopt;
  }
  PickerController picker(context, *properties);
  picker.formLoad();
  // The reduction comes after formLoad, so it lowers the size formLoad left in place: a detail
  // size of 20 becomes 12.
  if (kind == PrintersKind) {
    picker.look().detailFontSize -= PrinterFontReduction;
  }
  picker.formActivate();
  presenter.present(picker);
  std::optional<QString> result;
  // The tag is read only after present returns, once the operator has accepted or cancelled; only
  // "1" yields a value.
  if (picker.tag() == QStringLiteral("1")) {
    result = picker.texto();
  }
  // The search column is written back whether the operator accepted or cancelled, so the next
  // picker on this table opens on it.
  services::SetConfigValue(context.store.profile(),
                           settings::PickerSearchColumn.withSuffix(properties->tabla),
                           QString::number(picker.searchColumn()));
  return result;
}

} // namespace pickers
