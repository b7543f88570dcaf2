#pragma once

#include "services/RunSettings.h"
#include "services/store/StoreConnection.h"

#include <QString>

#include <optional>

class QWidget;

namespace description {

// The text of preset key 1 to 8 from this terminal's settings ("DESCRIP F1" … "DESCRIP F8"); a
// missing row is added empty, an unreadable one appends nothing.
QString ReadDescriptionPreset(const services::StoreConnection& profile, int key);

// Opens the description form in concept mode on `text` and waits for the operator. Accepted: the
// text as the picker takes it back into its search box, apostrophes removed. Cancelled or closed:
// nothing.
std::optional<QString> RunConceptEntry(const QString& text, const services::RunSettings& run,
                                       const services::StoreConnection& profile,
                                       QWidget* parent = nullptr);

} // namespace description
