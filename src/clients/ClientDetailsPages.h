#pragma once

#include "services/store/StoreConnection.h"

#include <QString>

namespace clients {

// The read-only information pages about the client of the key box, shown in place of the name
// and address boxes: 1 observations, 2 address, 3 bank, 4 internet, 5 loyalty; 0 shows the boxes.
// Paging forward past the loyalty page counts on without changing what is shown, so as many
// back steps are needed before the pages change again.
class ClientDetailsPages {
 public:
  static constexpr int LastPage = 5;

  explicit ClientDetailsPages(services::StoreConnection data) : m_data(std::move(data)) {}

  int page() const { return m_page; }
  // True while a page replaces the client boxes.
  bool showsPage() const { return m_showsPage; }
  const QString& text() const { return m_text; }
  bool giftsVisible() const { return m_giftsVisible; }

  void forward(const QString& key);
  void back(const QString& key);
  void loyalty(const QString& key);
  // The gifts panel opens only over the loyalty page.
  void showGifts();
  void hideGifts() { m_giftsVisible = false; }

  // The text of page 1 to 5 for `key`: its title, and after two line breaks the client's data when
  // the client exists.
  QString pageText(int page, const QString& key) const;

 private:
  services::StoreConnection m_data;
  int m_page = 0;
  bool m_showsPage = false;
  QString m_text;
  bool m_giftsVisible = false;

  void show(int page, const QString& key);
};

} // namespace clients
