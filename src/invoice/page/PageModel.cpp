/*
 * Keeps the page's elements in a vector in drawing order, with a hash from each name to its
 * position, so a lookup by name costs one hash probe. add keeps the two in step, find and at read
 * through the hash, and at falls back to a blank hidden element for a name the page lacks.
 */
#include "invoice/page/PageModel.h"

#include <QtGlobal>

namespace invoice {

PageElement& PageModel::add(PageElement element) {
  const auto existing = m_index.constFind(element.name);
  if (existing != m_index.cend()) {
    // Replacing in place keeps the old position, so the drawing order does not change.
    m_elements[existing.value()] = std::move(element);
    return m_elements[existing.value()];
  }
  // The new position is the vector's size before the push: a page of 3 elements files the fourth
  // under index 3.
  m_index.insert(element.name, m_elements.size());
  m_elements.push_back(std::move(element));
  return m_elements.back();
}

PageElement* PageModel::find(const QString& name) {
  const auto found = m_index.constFind(name);
  return found == m_index.cend() ? nullptr : &m_elements[found.value()];
}

const PageElement* PageModel::find(const QString& name) const {
  const auto found = m_index.constFind(name);
  return found == m_index.cend() ? nullptr : &m_elements[found.value()];
}

PageElement& PageModel::at(const QString& name) {
  if (PageElement* element = find(name)) {
    return *element;
  }
  Q_ASSERT_X(false, "PageModel::at", qPrintable(QStringLiteral("no page element ") + name));
  m_missing = PageElement{};
  m_missing.name = name;
  m_missing.visible = false;
  return m_missing;
}

const PageElement& PageModel::at(const QString& name) const {
  return const_cast<PageModel&>(*this).at(name);
}

QString ArrayElementName(const QString& array, int index) {
  return array + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

} // namespace invoice
