#pragma once

#include "pickers/PickerContext.h"
#include "pickers/PickerProperties.h"

#include <QString>

#include <optional>

namespace pickers {

class PickerPresenter;

// The picker set-up for one kind of query: "Impresoras" or "Clientes"; nothing for any other.
// Reads the captions the shop set (and writes the client key caption back when it was empty).
std::optional<PickerProperties> PickerPropertiesFor(const PickerContext& context,
                                                    const QString& kind,
                                                    const std::optional<QString>& callerBoxText,
                                                    const QString& origen);

// Opens the touch picker for a kind of query ("Clientes" or "Impresoras"; any other shows
// nothing) on the store `origen` names, starting from the caller box's text when one is given,
// with the search column last used for that kind. The chosen value, or nothing when the operator
// cancelled.
std::optional<QString> Consultar(const PickerContext& context, PickerPresenter& presenter,
                                 const QString& kind, const std::optional<QString>& callerBoxText,
                                 const QString& origen);

} // namespace pickers
