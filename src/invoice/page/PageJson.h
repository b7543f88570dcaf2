#pragma once

#include "invoice/page/PageModel.h"

#include <QJsonObject>
#include <QString>

#include <expected>

namespace invoice {

// The page model as JSON, for the people who write layout files: every element with its name,
// kind, geometry in twips, text, visibility, font, colours, border and alignment, and the grid
// with its box, columns and rows. A shop sees which names exist and where each element ends up.
QJsonObject PageJson(const PageModel& page);

// Writes PageJson(page) to `path`, replacing the file only once the whole text is written.
std::expected<void, QString> WritePageJson(const PageModel& page, const QString& path);

} // namespace invoice
